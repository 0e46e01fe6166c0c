/*
 * Shares out the monitors between scenes and black covers. The main monitor is placed first, then
 * the others in listed order, each only if it overlaps nothing already placed.
 */
#include "platform/monitor_plan.h"

#include <algorithm>

#include "base/errors.h"
#include "settings/reg_unit.h"

namespace orvanel {

MonitorPlan PlanMonitors(std::span<const MonitorArea> monitors, std::int32_t otherMonitors) {
  MonitorPlan plan;
  if (monitors.empty()) return plan;
  const auto primary = std::find_if(monitors.begin(), monitors.end(), [](const MonitorArea& m) { return m.primary; });
  const MonitorArea& main = primary != monitors.end() ? *primary : monitors.front();
  plan.scenes.push_back({main.bounds, 0, true});

  std::vector<Rect> taken{main.bounds};
  for (const MonitorArea& monitor : monitors) {
    // `main` refers into the same span, so comparing addresses skips that one entry and not
    // another with equal bounds.
    if (&monitor == &main || monitor.bounds.empty()) continue;
    const bool overlaps = std::any_of(taken.begin(), taken.end(),
                                      [&](const Rect& other) { return !IntersectRect(other, monitor.bounds).empty(); });
    if (overlaps) continue;
    taken.push_back(monitor.bounds);
    if (otherMonitors == omOwnBattles) {
      // The count before the push is the stream number: the main scene has 0, the next gets 1.
      // Skipped monitors use up no number.
      plan.scenes.push_back({monitor.bounds, static_cast<std::uint32_t>(plan.scenes.size()), false});
    } else {
      plan.black.push_back(monitor.bounds);
    }
  }
  return plan;
}

std::int32_t StoredOtherMonitors(Registry& registry) {
  std::int32_t shown = DefaultNumber(Setting::OtherMonitors);
  try {
    ReadOtherMonitors(registry, shown);
  } catch (const RegistryError&) {
    return omBlack;
  }
  // An unknown stored value is folded into omBlack here, so callers meet only two values.
  return shown == omOwnBattles ? omOwnBattles : omBlack;
}

}  // namespace orvanel
