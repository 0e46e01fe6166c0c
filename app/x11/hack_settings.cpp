#include "app/x11/hack_settings.h"

#include <algorithm>

#include "settings/reg_unit.h"

namespace orvanel {

namespace {

std::string withSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

std::vector<std::string> everyFile(const FileSystem& files, const std::string& folder, const std::string& pattern) {
  std::vector<std::string> names = files.listFiles(folder, pattern);
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

FleetChoice ChooseFleet(const HackOptions& options, const FileSystem& files, const std::string& installedFleet) {
  if (options.fleet) {
    const std::string folder = withSlash(*options.fleet);
    if (!files.DirectoryExists(folder)) return {"", "the fleet folder " + *options.fleet + " does not exist"};
    if (!files.DirectoryExists(folder + "Ships"))
      return {"", "the fleet folder " + *options.fleet + " has no Ships folder"};
    return {folder, ""};
  }
  const std::string installed = withSlash(installedFleet);
  if (files.DirectoryExists(installed + "Ships")) return {installed, ""};
  return {"", "no fleet: give one with -fleet (" + installed + " holds none)"};
}

void PlantHackSettings(Registry& registry, const FileSystem& files, const HackOptions& options,
                       const std::string& fleetFolder) {
  WriteShipDir(registry, fleetFolder);
  WriteShipList(registry, options.ships ? *options.ships : everyFile(files, fleetFolder + "Ships", "*.shp"));
  WritePlanetList(registry, options.planets ? *options.planets : everyFile(files, fleetFolder + "Planets", "*.bmp"));
  WriteAllowSame(registry, options.twoSame);
  WriteSoundsOn(registry, options.sounds);
  WriteBackground(registry, options.backdrop);
}

}  // namespace orvanel
