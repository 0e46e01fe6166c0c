/*
 * Carries out file operations on a Linux disk for callers that use Windows paths. Except for the
 * folder test, each operation starts from onDisk, which splits a path at either separator and lets
 * entryNamed match each part against the folder found so far. Reading and testing then go through
 * std::filesystem with an error_code, so an ordinary failure becomes false, nullopt or an empty
 * list. Writing and copying hand the resolved path to writeFileAtomically. No state is kept
 * between calls, so each call looks at the disk afresh.
 */
#include "platform/linux/posix_file_system.h"

#include <fcntl.h>
#include <stdio.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <limits>

#include "base/errors.h"
#include "base/replace_file.h"
#include "platform/wildcard.h"

namespace orvanel {

namespace fs = std::filesystem;

namespace {

// The characters are taken as unsigned char because tolower is undefined for the negative values a
// plain char can hold.
bool sameNoCase(const std::string& a, const std::string& b) {
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// The entry of `folder` named `name` without regard to case, or `name` itself.
std::string entryNamed(const fs::path& folder, const std::string& name) {
  std::error_code error;
  // The exact spelling wins here without listing the folder. "." and ".." are kept as they stand,
  // since a directory listing leaves them out.
  if (fs::exists(folder / name, error) || name == "." || name == "..") return name;
  std::vector<std::string> matches;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    const std::string candidate = entry.path().filename().string();
    if (sameNoCase(candidate, name)) matches.push_back(candidate);
  }
  // A name found nowhere keeps the caller's spelling, which is what lets a new file or folder be
  // created under it. A folder that cannot be opened ends here too.
  if (matches.empty()) return name;
  // Directory order is unspecified, so the smallest name is taken to keep the choice stable:
  // "KESTREL.bmp" comes before "Kestrel.bmp".
  return *std::min_element(matches.begin(), matches.end());
}

// The last part of a Windows path.
std::string bareName(const std::string& path) {
  const std::size_t cut = path.find_last_of("\\/");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

}  // namespace

fs::path PosixFileSystem::onDisk(const std::string& path) {
  std::string slashed = path;
  std::replace(slashed.begin(), slashed.end(), '\\', '/');
  // A relative path starts at "." so that entryNamed has a folder to list for the first part;
  // lexically_normal takes the "./" off again at the end.
  fs::path resolved = slashed.starts_with('/') ? fs::path("/") : fs::path(".");
  std::size_t from = 0;
  // For "Ships\kestrel.bmp" the parts are 0 to 5 and 6 to 17, and from = 18 ends the loop. Doubled
  // or trailing separators give empty parts, which are skipped.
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
  // An empty path would resolve to ".", which is a folder, so it has to be ruled out first.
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
  // The limit is checked before the buffer is allocated, so an oversized file costs no memory. An
  // empty file passes and gives an empty vector, not nullopt.
  if (error || size > maxBytes) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  // A file that changes size while we read it is taken as it was when sized.
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
  return bytes;
}

// Returns the size of the whole file, not the number of bytes copied. With 100 bytes on disk,
// offset 90 and room for 16, it fills 10 bytes, leaves the other 6 as they were and returns 100.
std::optional<std::uint64_t> PosixFileSystem::readFilePart(const std::string& path, std::uint64_t offset,
                                                           std::span<std::uint8_t> into) const {
  const fs::path file = onDisk(path);
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return std::nullopt;
  const auto size = fs::file_size(file, error);
  if (error) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  // The sizes are unsigned, so an offset past the end must not be subtracted; it counts as nothing
  // available, and the call still succeeds with the size.
  const std::uint64_t available = offset < size ? size - offset : 0;
  const auto count = static_cast<std::streamsize>(std::min<std::uint64_t>(into.size(), available));
  if (count > 0 && !(in.seekg(static_cast<std::streamoff>(offset)) && in.read(reinterpret_cast<char*>(into.data()), count))) {
    return std::nullopt;
  }
  return size;
}

// Gives bare names as the disk spells them, in no particular order; folders are left out.
std::vector<std::string> PosixFileSystem::listFiles(const std::string& folder, const std::string& pattern) const {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(onDisk(folder), error)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file(error) && MatchesWildcard(name, pattern)) names.push_back(name);
  }
  return names;
}

// The message names the file as the caller does.
void PosixFileSystem::writeAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
  try {
    writeFileAtomically(onDisk(path).string(), bytes);
  } catch (const FileWriteError&) {
    throw FileWriteError("Unable to write to " + path);
  }
}

bool PosixFileSystem::copyFile(const std::string& from, const std::string& to, bool failIfExists) {
  if (failIfExists && FileExists(to)) return false;
  // The whole source is held in memory before the target is touched, so a failed read leaves the
  // target as it was.
  const auto bytes = readFile(from, std::numeric_limits<std::size_t>::max());
  if (!bytes) return false;
  try {
    writeFileAtomically(onDisk(to).string(), *bytes);
  } catch (const FileWriteError&) {
    return false;
  }
  return true;
}

// A name that differs from the file's own only in case renames the file itself.
bool PosixFileSystem::renameFile(const std::string& from, const std::string& to) {
  const fs::path source = onDisk(from);
  const fs::path found = onDisk(to);
  std::error_code error;
  // When `to` differs from `from` only in case, both resolve to the same entry, so found == source
  // must not count as a name already taken.
  if (!fs::is_regular_file(source, error) || (found != source && fs::exists(found, error))) return false;
  // `found` carries the disk's spelling, so the last part is put back as the caller wrote it.
  // Renaming kestrel.bmp to Kestrel.bmp would otherwise target kestrel.bmp itself.
  const fs::path target = found.parent_path() / bareName(to);
  // RENAME_NOREPLACE makes the kernel refuse an existing target, even one that appeared after the
  // check above.
  return renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0;
}

bool PosixFileSystem::deleteFile(const std::string& path) {
  const fs::path file = onDisk(path);
  std::error_code error;
  // fs::remove would also delete an empty folder, hence the test for a regular file.
  return fs::is_regular_file(file, error) && fs::remove(file, error);
}

bool PosixFileSystem::createFolder(const std::string& path) {
  const fs::path folder = onDisk(path);
  std::error_code error;
  fs::create_directories(folder, error);
  // create_directories returns false for a folder that is already there, so success is judged by
  // whether the folder now exists.
  return fs::is_directory(folder, error);
}

}  // namespace orvanel
