// RandomFleet: a fleet as a careless or hostile ship pack might bring it, for soak runs.
//
// It mixes ships of a sound fleet (copied from `sample`, usually the sample fleet) with
// made-up ones: pictures of odd sizes (1 pixel, taller than any screen, wider than half
// of it), broken pictures (cut short, noise, headers that promise huge sizes, empty or
// unreadable files, missing), ship files with extreme values (negative and huge widths
// and shield hits, points far outside the picture), garbage ship files and list entries
// that name no file. The same generator state gives the same fleet.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "platform/headless/memory_file_system.h"

namespace orvanel {

struct RandomFleet {
  MemoryFileSystem files;  // planted under `folder`
  std::string folder;
  std::vector<std::string> ships;    // the ship list setting
  std::vector<std::string> planets;  // the planet list setting
};

RandomFleet MakeRandomFleet(std::mt19937_64& random, const MemoryFileSystem& sample, const std::string& sampleFolder);

}  // namespace orvanel
