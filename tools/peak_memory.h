// The process's resident memory as Linux reports it in /proc/self/status: now (VmRSS)
// and at its peak (VmHWM), in bytes; 0 where the file or the line is missing.
#pragma once

#include <cstdint>

namespace orvanel {

std::int64_t ResidentBytes();
std::int64_t PeakResidentBytes();

}  // namespace orvanel
