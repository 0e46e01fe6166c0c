// RunSoak: battle after battle over random fleets (see RandomFleet), headless, to find
// crashes, leaks and trails that only show after hours of scene time.
//
// Fleet N plays for `ticksPerFleet` ticks on screen size N of the list (round robin), with
// a random backdrop kind (now and then a stored value out of range), random "Allow Same"
// and "Sounds On", a random desktop picture and now and then a key that pauses the scene
// for a few ticks. Between battles the screen must equal the backdrop; every tick that
// breaks this counts as a trail. After each fleet `progress` hears how far the run is.
//
// Fleet N draws everything from its own generator, seeded from the run's seed and N, so
// a fault found hours into a run replays alone: firstFleet = N, ticks = ticksPerFleet.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "bitmaps/bitmap.h"
#include "scene/scene_state.h"

namespace orvanel {

struct SoakOptions {
  std::int64_t ticks = 0;
  std::int64_t ticksPerFleet = 20000;
  std::vector<Point> screenSizes;
  std::uint64_t seed = 1;
  std::int64_t firstFleet = 0;
  std::filesystem::path sampleFleet;  // a sound fleet to mix in, e.g. fleet/
  std::filesystem::path art;          // the effect pictures, e.g. resources/art/
};

// Where a fleet first left a trail.
struct TrailSpot {
  std::int64_t tick = 0;  // of the fleet's battle, counted from 1
  TSceneState state = ssShip1Enters;
};

struct SoakProgress {
  std::int64_t ticks = 0;       // run so far
  std::int64_t fleets = 0;      // played so far
  std::int64_t lastFleet = 0;   // the number of the fleet just played
  std::int64_t battles = 0;     // begun so far
  std::int64_t recoveries = 0;  // ticks that failed and were recovered from
  std::int64_t trails = 0;      // ticks between battles whose screen was not the backdrop
  Point lastScreenSize;
  std::optional<TrailSpot> lastFleetTrail;  // the first trail of the fleet just played
};

SoakProgress RunSoak(const SoakOptions& options, const std::function<void(const SoakProgress&)>& progress = {});

}  // namespace orvanel
