// The hack's settings: what xscreensaver passes on the command line becomes the scene's
// settings, planted in an in-memory registry that the scene reads as on Windows.
//
// The fleet folder is the one given, else the first of the out-of-the-box fleets (the
// installed one, then the one built into the program) that has ships. Without ship or planet
// lists, every ship file ("*.shp") of the folder's Ships/ and every picture ("*.bmp")
// of its Planets/ takes part, in name order.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/x11/hack_options.h"
#include "base/file_system.h"
#include "base/registry.h"

namespace orvanel {

// The fleet folder the hack shows, or the sentence that says why there is none.
struct FleetChoice {
  std::string folder;
  std::string problem;
};
FleetChoice ChooseFleet(const HackOptions& options, const FileSystem& files,
                        const std::vector<std::string>& outOfTheBox);

void PlantHackSettings(Registry& registry, const FileSystem& files, const HackOptions& options,
                       const std::string& fleetFolder);

}  // namespace orvanel
