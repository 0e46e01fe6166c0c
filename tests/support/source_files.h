// The repository's own files, for tests that read them: CTest gives every test the
// source folder in ORVANEL_SOURCE_DIR.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace orvanel::test {

inline std::filesystem::path SourceDir() {
  const char* dir = std::getenv("ORVANEL_SOURCE_DIR");
  return dir ? dir : ".";
}

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace orvanel::test
