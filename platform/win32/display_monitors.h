// The monitors of the desktop as the system lists them, in its order.
#pragma once

#include <vector>

#include "platform/monitor_plan.h"

namespace orvanel {

std::vector<MonitorArea> DisplayMonitors();

}  // namespace orvanel
