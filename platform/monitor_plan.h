// Which monitor shows what while the full-screen scene runs.
//
// The main monitor (the system's primary one; the first listed when none says so) runs
// the main scene: random stream 0, and the only one heard. With omOwnBattles every other
// monitor runs a scene of its own at its own size, on a stream of its own, silent; with
// omBlack (and any value that is not omOwnBattles) each is covered black. A monitor that
// overlaps one already given a scene or a cover (a mirrored display reported twice) gets
// nothing: it already shows that one's picture, and a topmost window over it would hide
// the battle.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/geometry.h"
#include "settings/settings_table.h"

namespace orvanel {

class Registry;

struct MonitorArea {
  Rect bounds;  // in the virtual screen's pixels
  bool primary = false;
};

struct MonitorScene {
  Rect bounds;
  std::uint32_t stream = 0;  // the scene's random stream (platform/random_generator.h)
  bool sounds = false;       // the scene is heard
  friend bool operator==(const MonitorScene&, const MonitorScene&) = default;
};

struct MonitorPlan {
  std::vector<MonitorScene> scenes;  // the main monitor's first
  std::vector<Rect> black;
};

MonitorPlan PlanMonitors(std::span<const MonitorArea> monitors, std::int32_t otherMonitors);

// The stored "Other Monitors" setting; anything missing, unreadable or unknown is black.
std::int32_t StoredOtherMonitors(Registry& registry);

}  // namespace orvanel
