// RunSoak: battle after battle over random fleets (see RandomFleet), headless, to find
// crashes, leaks and trails that only show after hours of scene time.
//
// Each fleet plays for `ticksPerFleet` ticks on the next screen size of the list, with
// a random backdrop kind (now and then a stored value out of range), random "Allow Same"
// and "Sounds On", a random desktop picture and now and then a key that pauses the scene
// for a few ticks. Between battles the screen must equal the backdrop; every tick that
// breaks this counts as a trail. After each fleet `progress` hears how far the run is.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "bitmaps/bitmap.h"

namespace orvanel {

struct SoakOptions {
  std::int64_t ticks = 0;
  std::int64_t ticksPerFleet = 20000;
  std::vector<Point> screenSizes;
  std::uint64_t seed = 1;
  std::filesystem::path sampleFleet;  // a sound fleet to mix in, e.g. fleet/
  std::filesystem::path art;          // the effect pictures, e.g. resources/art/
};

struct SoakProgress {
  std::int64_t ticks = 0;       // run so far
  std::int64_t fleets = 0;      // played so far
  std::int64_t battles = 0;     // begun so far
  std::int64_t recoveries = 0;  // ticks that failed and were recovered from
  std::int64_t trails = 0;      // ticks between battles whose screen was not the backdrop
  Point lastScreenSize;
};

SoakProgress RunSoak(const SoakOptions& options, const std::function<void(const SoakProgress&)>& progress = {});

}  // namespace orvanel
