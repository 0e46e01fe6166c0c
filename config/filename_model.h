// FilenameModel: the file name prompt ("Enter name for ship file"). FilenameEdit is the
// text of its edit box; it keeps the text of the last use until the next use sets it.
// The Win32 prompt shows FilenameEdit, writes back what the user types, and closes with
// OK or Cancel; the checks of the name are its caller's.
#pragma once

#include <string>

#include "config/config_services.h"
#include "config/program_help.h"

namespace orvanel {

class FilenameModel {
 public:
  FilenameModel(ConfigServices& services, const ProgramHelp& help);

  std::string FilenameEdit;

  // Shows the prompt with the tidied Proposal; the tidied name confirmed with OK, or
  // empty when the user cancelled (or cleared the box).
  std::string AskShipFileName(const std::string& Proposal);
  void HelpBtnClick();  // help topic 90

 private:
  ConfigServices& services_;
  const ProgramHelp& help_;
};

}  // namespace orvanel
