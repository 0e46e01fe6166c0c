#include "app/x11/hack_settings.h"

#include "settings/out_of_the_box.h"
#include "settings/reg_unit.h"

namespace orvanel {

namespace {

// The scene adds its own separator to the folder it reads from the settings.
std::string withoutSlash(std::string folder) {
  while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  return folder;
}

// Every ship and planet of the folder, in name order, as a user without settings gets them;
// nothing when the folder holds no ship file.
std::optional<OutOfTheBoxSettings> everything(const FileSystem& files, const std::string& folder) {
  return ChooseOutOfTheBoxFleet(files, {withoutSlash(folder) + "/"});
}

}  // namespace

FleetChoice ChooseFleet(const HackOptions& options, const FileSystem& files,
                        const std::vector<std::string>& outOfTheBox) {
  if (options.fleet) {
    const std::string folder = withoutSlash(*options.fleet);
    if (!files.DirectoryExists(folder)) return {"", "the fleet folder " + *options.fleet + " does not exist"};
    if (!files.DirectoryExists(folder + "/Ships"))
      return {"", "the fleet folder " + *options.fleet + " has no Ships folder"};
    return {folder, ""};
  }
  std::vector<std::string> folders;
  for (const std::string& candidate : outOfTheBox) folders.push_back(withoutSlash(candidate) + "/");
  if (const auto chosen = ChooseOutOfTheBoxFleet(files, folders)) return {withoutSlash(chosen->shipDir), ""};
  return {"", "no fleet: give one with -fleet"};
}

void PlantHackSettings(Registry& registry, const FileSystem& files, const HackOptions& options,
                       const std::string& fleetFolder) {
  const auto all = everything(files, fleetFolder);
  WriteShipDir(registry, fleetFolder);
  WriteShipList(registry, options.ships ? *options.ships : all ? all->ships : std::vector<std::string>{});
  WritePlanetList(registry, options.planets ? *options.planets : all ? all->planets : std::vector<std::string>{});
  WriteAllowSame(registry, options.twoSame);
  WriteSoundsOn(registry, options.sounds);
  WriteBackground(registry, options.backdrop);
  WriteSize(registry, options.size);
}

}  // namespace orvanel
