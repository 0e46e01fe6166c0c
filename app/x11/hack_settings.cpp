#include "app/x11/hack_settings.h"

#include <algorithm>

#include "settings/reg_unit.h"

namespace orvanel {

namespace {

// The scene adds its own separator to the folder it reads from the settings.
std::string withoutSlash(std::string folder) {
  while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  return folder;
}

std::vector<std::string> everyFile(const FileSystem& files, const std::string& folder, const std::string& pattern) {
  std::vector<std::string> names = files.listFiles(folder, pattern);
  std::sort(names.begin(), names.end());
  return names;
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
  for (const std::string& candidate : outOfTheBox) {
    const std::string folder = withoutSlash(candidate);
    if (!files.listFiles(folder + "/Ships", "*.shp").empty()) return {folder, ""};
  }
  return {"", "no fleet: give one with -fleet"};
}

void PlantHackSettings(Registry& registry, const FileSystem& files, const HackOptions& options,
                       const std::string& fleetFolder) {
  WriteShipDir(registry, fleetFolder);
  WriteShipList(registry, options.ships ? *options.ships : everyFile(files, fleetFolder + "/Ships", "*.shp"));
  WritePlanetList(registry, options.planets ? *options.planets : everyFile(files, fleetFolder + "/Planets", "*.bmp"));
  WriteAllowSame(registry, options.twoSame);
  WriteSoundsOn(registry, options.sounds);
  WriteBackground(registry, options.backdrop);
}

}  // namespace orvanel
