// Shared by the resource tests: where the committed art and fleet lie.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace orvanel::testing {

inline std::filesystem::path SourceDir() {
  const char* dir = std::getenv("ORVANEL_SOURCE_DIR");
  return dir ? dir : ".";
}

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace orvanel::testing
