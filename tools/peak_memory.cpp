/*
 * Scans Linux's status text for one named field and converts its kilobytes to bytes.
 */
#include "tools/peak_memory.h"

#include <fstream>
#include <string>

namespace orvanel {

namespace {

std::int64_t statusKilobytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string name;
  std::int64_t value = 0;
  while (status >> name) {
    if (name == field + ":" && status >> value) return value;
    // Skips the rest of the line, so the next word read is a field name.
    status.ignore(1 << 12, '\n');
  }
  return 0;
}

}  // namespace

std::int64_t ResidentBytes() { return statusKilobytes("VmRSS") * 1024; }
std::int64_t PeakResidentBytes() { return statusKilobytes("VmHWM") * 1024; }

}  // namespace orvanel
