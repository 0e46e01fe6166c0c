/*
 * Keeps a file tree in three containers keyed by PathKey: a set of folders, a set of read-only
 * marks and a map of files. The planting calls go through put or addDirectory and check no
 * permission, while the FileSystem operations test writable or the read-only marks first and then
 * store through the same helpers. Whatever reaches a container or a private path helper must
 * already be a key, or lookups will miss it.
 */
#include "platform/headless/memory_file_system.h"

#include "base/errors.h"
#include "platform/path_key.h"
#include "platform/wildcard.h"

namespace orvanel {

// Gives an empty string for a path without a separator, which is what ends the climb in
// createFolder.
std::string MemoryFileSystem::parentOf(const std::string& normalizedPath) {
  auto cut = normalizedPath.rfind('\\');
  return cut == std::string::npos ? std::string() : normalizedPath.substr(0, cut);
}

void MemoryFileSystem::addParents(const std::string& normalizedPath) {
  // For c:\a\b.txt this inserts c:\a and then c:. The test for cut > 0 matters, since cut - 1
  // would wrap at zero and the search would start again from the end.
  for (auto cut = normalizedPath.rfind('\\'); cut != std::string::npos && cut > 0;
       cut = normalizedPath.rfind('\\', cut - 1)) {
    directories_.insert(normalizedPath.substr(0, cut));
  }
}

bool MemoryFileSystem::writable(const std::string& normalizedPath) const {
  const std::string parent = parentOf(normalizedPath);
  // Only the immediate parent's read-only mark counts, not one further up. An existing file
  // passes, so it can be overwritten, but a folder of the same name blocks the write.
  return directories_.contains(parent) && !readOnly_.contains(parent) && !directories_.contains(normalizedPath);
}

void MemoryFileSystem::put(const std::string& path, std::vector<std::uint8_t> bytes, bool readable) {
  std::string key = PathKey(path);
  auto slash = path.find_last_of("\\/");
  // Replaces any file under the same key, its listed name included, so the latest spelling is the
  // one listFiles shows.
  files_[key] = File{slash == std::string::npos ? path : path.substr(slash + 1), std::move(bytes), readable};
  addParents(key);
}

void MemoryFileSystem::addDirectory(const std::string& path) {
  std::string key = PathKey(path);
  directories_.insert(key);
  addParents(key);
}

void MemoryFileSystem::addFile(const std::string& path, std::vector<std::uint8_t> bytes) {
  put(path, std::move(bytes), true);
}

void MemoryFileSystem::addFile(const std::string& path, const std::string& text) {
  addFile(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

void MemoryFileSystem::addUnreadableFile(const std::string& path) { put(path, {}, false); }

void MemoryFileSystem::setReadOnly(const std::string& folder, bool readOnly) {
  if (readOnly) {
    readOnly_.insert(PathKey(folder));
  } else {
    readOnly_.erase(PathKey(folder));
  }
}

std::vector<std::uint8_t> MemoryFileSystem::bytesOf(const std::string& path) const {
  auto found = files_.find(PathKey(path));
  return found == files_.end() ? std::vector<std::uint8_t>{} : found->second.bytes;
}

bool MemoryFileSystem::DirectoryExists(const std::string& path) const {
  return directories_.contains(PathKey(path));
}

bool MemoryFileSystem::FileExists(const std::string& path) const { return files_.contains(PathKey(path)); }

std::optional<std::vector<std::uint8_t>> MemoryFileSystem::readFile(const std::string& path,
                                                                    std::size_t maxBytes) const {
  auto found = files_.find(PathKey(path));
  // A file over the limit is refused whole rather than cut short, and adds nothing to bytesRead_;
  // one of exactly maxBytes is read.
  if (found == files_.end() || !found->second.readable || found->second.bytes.size() > maxBytes) {
    return std::nullopt;
  }
  bytesRead_ += found->second.bytes.size();
  return found->second.bytes;
}

std::optional<std::uint64_t> MemoryFileSystem::readFilePart(const std::string& path, std::uint64_t offset,
                                                            std::span<std::uint8_t> into) const {
  auto found = files_.find(PathKey(path));
  if (found == files_.end() || !found->second.readable) return std::nullopt;
  const std::vector<std::uint8_t>& bytes = found->second.bytes;
  // The inner min keeps the unsigned subtraction from wrapping when offset lies past the end. With
  // 10 bytes and room for 4, offset 8 counts 2 and offset 12 counts 0.
  bytesRead_ += std::min<std::uint64_t>(into.size(), bytes.size() - std::min<std::uint64_t>(offset, bytes.size()));
  return CopyFilePart(bytes, offset, into);
}

std::vector<std::string> MemoryFileSystem::listFiles(const std::string& folder, const std::string& pattern) const {
  const std::string parent = PathKey(folder);
  std::vector<std::string> names;
  for (const auto& [key, file] : files_) {
    // Takes direct children only, in key order, and lists unreadable files too.
    if (parentOf(key) == parent && MatchesWildcard(file.name, pattern)) names.push_back(file.name);
  }
  return names;
}

void MemoryFileSystem::writeAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
  if (!writable(PathKey(path))) throw FileWriteError("Unable to write to " + path);
  put(path, std::vector<std::uint8_t>(bytes.begin(), bytes.end()), true);
}

bool MemoryFileSystem::copyFile(const std::string& from, const std::string& to, bool failIfExists) {
  auto source = files_.find(PathKey(from));
  const std::string target = PathKey(to);
  if (source == files_.end() || !source->second.readable || !writable(target)) return false;
  if (failIfExists && files_.contains(target)) return false;
  // put takes the bytes by value, so they are copied before the entry is replaced, even when a
  // file is copied onto itself.
  put(to, source->second.bytes, true);
  return true;
}

bool MemoryFileSystem::renameFile(const std::string& from, const std::string& to) {
  const std::string source = PathKey(from);
  const std::string target = PathKey(to);
  auto found = files_.find(source);
  if (found == files_.end() || readOnly_.contains(parentOf(source)) || !writable(target)) return false;
  // Windows renames a file onto itself in another letter case; it refuses any other
  // existing target.
  if (target != source && files_.contains(target)) return false;
  // The old entry must go before put: in a change of letter case both keys are equal, and erasing
  // afterwards would remove the renamed file.
  File file = std::move(found->second);
  files_.erase(found);
  put(to, std::move(file.bytes), file.readable);
  return true;
}

bool MemoryFileSystem::deleteFile(const std::string& path) {
  const std::string key = PathKey(path);
  if (readOnly_.contains(parentOf(key))) return false;
  return files_.erase(key) > 0;
}

// The nearest folder that is there already must take new entries.
bool MemoryFileSystem::createFolder(const std::string& path) {
  const std::string key = PathKey(path);
  std::string above = key;
  // Climbs to the nearest existing folder; a file met on the way, the path itself included, makes
  // creation fail.
  while (!above.empty() && !directories_.contains(above)) {
    if (files_.contains(above)) return false;
    above = parentOf(above);
  }
  if (above == key) return true;
  if (readOnly_.contains(above)) return false;
  addDirectory(path);
  return true;
}

}  // namespace orvanel
