// Out of the box: what a user who has no settings key at all gets, as if chosen in the
// dialog. The fleet is the first of the offered fleet folders whose "Ships\" folder
// holds a ship file (the installed sample fleet, then the one built into the program),
// with every ship and planet of it taking part, sounds on, the star field and two ships
// the same off.
//
// OutOfTheBoxRegistry is the user's registry with that rule in it: while the user has
// no settings key, the settings' keys read as those choices; once the key exists, even
// empty or unusable, everything reads as stored, error texts and all. Writes always go
// to the user's registry, so OK in the dialog stores what the dialog showed (in the
// user's own copy of the fleet: config/own_fleet.h). Keys are matched as RegUnit names
// them (kSettingsKey, kShipFilesKey, kPlanetsKey).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/registry.h"

namespace orvanel {

class FileSystem;

struct OutOfTheBoxSettings {
  std::string shipDir;               // the fleet's folder, ending with "\"
  std::vector<std::string> ships;    // every "*.shp" of its "Ships\", in name order
  std::vector<std::string> planets;  // every "*.bmp" of its "Planets\", in name order
};

// The first of `fleetFolders` (each ending with "\"; empty ones are skipped) whose
// "Ships\" folder holds a ship file; nothing when none does.
std::optional<OutOfTheBoxSettings> ChooseOutOfTheBoxFleet(const FileSystem& files,
                                                          const std::vector<std::string>& fleetFolders);

// The program's folder in a data folder: "Orvanel Screen Saver\" in it. The installer
// puts the sample fleet there in the all-users data folder (ProgramData), and a user's
// own fleet lies there in the user's application data. Empty when the data folder is
// unknown (empty).
std::string ProgramFolderIn(const std::string& dataFolder);

class OutOfTheBoxRegistry : public Registry {
 public:
  // `user` and `files` must outlive it. The fleet is chosen when first needed.
  OutOfTheBoxRegistry(Registry& user, const FileSystem& files, std::vector<std::string> fleetFolders);

  std::unique_ptr<RegistryKey> openKey(const std::string& path, bool create) override;

  // Whether the user has a settings key, even an empty or unusable one.
  bool userHasSettings();
  // The fleet folders it offers, as given.
  const std::vector<std::string>& fleetFolders() const { return fleetFolders_; }

 private:
  const std::optional<OutOfTheBoxSettings>& chosen();

  Registry& user_;
  const FileSystem& files_;
  std::vector<std::string> fleetFolders_;
  bool chose_ = false;
  std::optional<OutOfTheBoxSettings> chosen_;
};

}  // namespace orvanel
