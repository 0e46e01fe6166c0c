#include "base/replace_file.h"

#include <windows.h>

namespace orvanel {

bool replaceFile(const std::string& from, const std::string& to) {
  return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}

}  // namespace orvanel
