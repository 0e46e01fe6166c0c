#include "platform/linux/posix_file_system.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

#include "base/errors.h"
#include "platform/wildcard.h"

namespace orvanel {

namespace fs = std::filesystem;

namespace {

bool sameNoCase(const std::string& a, const std::string& b) {
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// The entry of `folder` named `name` without regard to case, or `name` itself.
std::string entryNamed(const fs::path& folder, const std::string& name) {
  std::error_code error;
  if (fs::exists(folder / name, error) || name == "." || name == "..") return name;
  std::vector<std::string> matches;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    const std::string candidate = entry.path().filename().string();
    if (sameNoCase(candidate, name)) matches.push_back(candidate);
  }
  if (matches.empty()) return name;
  return *std::min_element(matches.begin(), matches.end());
}

}  // namespace

fs::path PosixFileSystem::onDisk(const std::string& path) {
  std::string slashed = path;
  std::replace(slashed.begin(), slashed.end(), '\\', '/');
  fs::path resolved = slashed.starts_with('/') ? fs::path("/") : fs::path(".");
  std::size_t from = 0;
  while (from <= slashed.size()) {
    const std::size_t to = std::min(slashed.find('/', from), slashed.size());
    const std::string part = slashed.substr(from, to - from);
    if (!part.empty()) resolved /= entryNamed(resolved, part);
    from = to + 1;
  }
  return slashed.starts_with('/') ? resolved : resolved.lexically_normal();
}

bool PosixFileSystem::DirectoryExists(const std::string& path) const {
  std::error_code error;
  return !path.empty() && fs::is_directory(onDisk(path), error);
}

bool PosixFileSystem::FileExists(const std::string& path) const {
  std::error_code error;
  return !path.empty() && fs::is_regular_file(onDisk(path), error);
}

std::optional<std::vector<std::uint8_t>> PosixFileSystem::readFile(const std::string& path,
                                                                   std::size_t maxBytes) const {
  const fs::path file = onDisk(path);
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return std::nullopt;
  const auto size = fs::file_size(file, error);
  if (error || size > maxBytes) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  // A file that changes size while we read it is taken as it was when sized.
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
  return bytes;
}

std::optional<std::uint64_t> PosixFileSystem::readFilePart(const std::string& path, std::uint64_t offset,
                                                           std::span<std::uint8_t> into) const {
  const fs::path file = onDisk(path);
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return std::nullopt;
  const auto size = fs::file_size(file, error);
  if (error) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  const std::uint64_t available = offset < size ? size - offset : 0;
  const auto count = static_cast<std::streamsize>(std::min<std::uint64_t>(into.size(), available));
  if (count > 0 && !(in.seekg(static_cast<std::streamoff>(offset)) && in.read(reinterpret_cast<char*>(into.data()), count))) {
    return std::nullopt;
  }
  return size;
}

std::vector<std::string> PosixFileSystem::listFiles(const std::string& folder, const std::string& pattern) const {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(onDisk(folder), error)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file(error) && MatchesWildcard(name, pattern)) names.push_back(name);
  }
  return names;
}

void PosixFileSystem::writeAtomically(const std::string& path, std::span<const std::uint8_t>) {
  throw FileWriteError("Unable to write to " + path);
}

bool PosixFileSystem::copyFile(const std::string&, const std::string&, bool) { return false; }
bool PosixFileSystem::renameFile(const std::string&, const std::string&) { return false; }
bool PosixFileSystem::deleteFile(const std::string&) { return false; }

}  // namespace orvanel
