/*
 * Works out which monitors need a black cover and opens or closes those windows as a group. The
 * covered_ flag makes repeated calls harmless and lets covering start again after uncover().
 */
#include "platform/monitor_cover.h"

#include <algorithm>

namespace orvanel {

namespace {

// Position decides only when no monitor in the list is marked.
bool isPrimary(const Monitor& m, bool anyMarked) {
  return anyMarked ? m.primary : m.bounds.Left == 0 && m.bounds.Top == 0;
}

}  // namespace

std::vector<Rect> MonitorsToCover(const std::vector<Monitor>& monitors) {
  const bool anyMarked = std::any_of(monitors.begin(), monitors.end(), [](const Monitor& m) { return m.primary; });
  std::vector<Rect> shown;  // the primary's rectangle first, then each cover
  // Collected before the main loop, since a clone may be listed ahead of the primary it repeats.
  for (const Monitor& m : monitors)
    if (isPrimary(m, anyMarked)) shown.push_back(m.bounds);
  std::vector<Rect> covers;
  for (const Monitor& m : monitors) {
    if (isPrimary(m, anyMarked) || m.bounds.empty()) continue;
    if (std::find(shown.begin(), shown.end(), m.bounds) != shown.end()) continue;
    shown.push_back(m.bounds);
    covers.push_back(m.bounds);
  }
  return covers;
}

void MonitorCover::cover() {
  if (covered_) return;
  covered_ = true;
  for (const Rect& bounds : MonitorsToCover(screens_.monitors())) windows_.open(bounds);
}

void MonitorCover::uncover() {
  if (!covered_) return;
  covered_ = false;
  windows_.closeAll();
}

}  // namespace orvanel
