#include "base/replace_file.h"

#include <cstdio>

namespace orvanel {

// POSIX rename replaces an existing target in one step.
bool replaceFile(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace orvanel
