// ProgramHelp: the one help file of the configuration dialogs. The properties dialog
// points it into the chosen folder whenever a folder check finds the folder; until then
// the program has no help file and every Help button does nothing.
#pragma once

#include <string>
#include <utility>

#include "config/config_services.h"

namespace orvanel {

inline constexpr int kFilenameHelpTopic = 90;
inline constexpr int kShipFileHelpTopic = 100;
inline constexpr int kShipsPageHelpTopic = 130;
inline constexpr int kPlanetsPageHelpTopic = 140;

class ProgramHelp {
 public:
  explicit ProgramHelp(ConfigServices& services) : services_(services) {}

  void setFile(std::string path) { file_ = std::move(path); }
  const std::string& file() const { return file_; }

  void show(int topic) const {
    if (!file_.empty()) services_.showHelp(file_, topic);
  }

 private:
  ConfigServices& services_;
  std::string file_;
};

}  // namespace orvanel
