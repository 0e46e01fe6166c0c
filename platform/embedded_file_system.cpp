/*
 * Serves a table of built-in files as a read-only folder. The constructor turns each relative path
 * into a normalised key, and each lookup normalises the asked path the same way, strips the
 * folder's key from it and compares the remainder with those keys. Folders are not stored but
 * inferred from the files' keys. The entries only view the file bytes; reading copies them out.
 */
#include "platform/embedded_file_system.h"

#include <algorithm>

#include "base/errors.h"
#include "platform/path_key.h"
#include "platform/wildcard.h"

namespace orvanel {

namespace {

// The folder part of a relative key: "ships" for "ships\a.shp", empty for "a.shp".
std::string_view parentOf(std::string_view key) {
  const auto cut = key.rfind('\\');
  return cut == std::string_view::npos ? std::string_view() : key.substr(0, cut);
}

}  // namespace

// The parameter has been moved from by the time the key is made, so the key is taken from the
// member folder_, which must stay declared before folderKey_.
EmbeddedFileSystem::EmbeddedFileSystem(std::string folder, std::span<const EmbeddedFile> files)
    : folder_(std::move(folder)), folderKey_(PathKey(folder_)) {
  entries_.reserve(files.size());
  for (const EmbeddedFile& file : files) {
    // The name is cut from the original path, not the key, so listings show it as it was built in.
    // A path without a separator is all name.
    const auto slash = file.path.find_last_of("\\/");
    entries_.push_back({PathKey(file.path),
                        std::string(slash == std::string_view::npos ? file.path : file.path.substr(slash + 1)),
                        file.bytes});
  }
}

bool EmbeddedFileSystem::contains(const std::string& path) const {
  return PathInside(PathKey(path), folderKey_).has_value();
}

const EmbeddedFileSystem::Entry* EmbeddedFileSystem::find(const std::string& path) const {
  const std::string key = PathKey(path);
  const auto inside = PathInside(key, folderKey_);
  if (!inside) return nullptr;
  // A linear search; if two files share a key, the first in the table is found.
  const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.key == *inside; });
  return found == entries_.end() ? nullptr : &*found;
}

bool EmbeddedFileSystem::DirectoryExists(const std::string& path) const {
  const std::string key = PathKey(path);
  const auto inside = PathInside(key, folderKey_);
  if (!inside) return false;
  // The root exists even when the table is empty.
  if (inside->empty()) return true;
  // A folder exists when a file lies somewhere under it.
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
    // An empty remainder means the path is the file itself, which does not make it a folder. With
    // "ships\a.shp" built in, "ships" exists as a folder but "ships\a.shp" does not.
    const auto below = PathInside(e.key, *inside);
    return below && !below->empty();
  });
}

bool EmbeddedFileSystem::FileExists(const std::string& path) const { return find(path) != nullptr; }

std::optional<std::vector<std::uint8_t>> EmbeddedFileSystem::readFile(const std::string& path,
                                                                      std::size_t maxBytes) const {
  const Entry* entry = find(path);
  // A file of exactly maxBytes is still read. A larger one gives the same empty result as a
  // missing one, never a truncated copy.
  if (entry == nullptr || entry->bytes.size() > maxBytes) return std::nullopt;
  return std::vector<std::uint8_t>(entry->bytes.begin(), entry->bytes.end());
}

std::optional<std::uint64_t> EmbeddedFileSystem::readFilePart(const std::string& path, std::uint64_t offset,
                                                              std::span<std::uint8_t> into) const {
  const Entry* entry = find(path);
  if (entry == nullptr) return std::nullopt;
  // Views the stored characters as unsigned bytes without copying the whole file; only the part
  // asked for is copied.
  const std::span file(reinterpret_cast<const std::uint8_t*>(entry->bytes.data()), entry->bytes.size());
  return CopyFilePart(file, offset, into);
}

std::vector<std::string> EmbeddedFileSystem::listFiles(const std::string& folder, const std::string& pattern) const {
  std::vector<std::string> names;
  const std::string key = PathKey(folder);
  const auto inside = PathInside(key, folderKey_);
  if (!inside) return names;
  for (const Entry& entry : entries_) {
    // The parent must be equal, so files in deeper folders are left out: listing the root, whose
    // remainder is empty, skips "ships\a.shp". Names come in table order.
    if (parentOf(entry.key) == *inside && MatchesWildcard(entry.name, pattern)) names.push_back(entry.name);
  }
  return names;
}

void EmbeddedFileSystem::writeAtomically(const std::string& path, std::span<const std::uint8_t>) {
  throw FileWriteError("Unable to write to " + path);
}

// Fails whatever the paths, even when the source is a built-in file and the target lies elsewhere.
bool EmbeddedFileSystem::copyFile(const std::string&, const std::string&, bool) { return false; }

bool EmbeddedFileSystem::renameFile(const std::string&, const std::string&) { return false; }

bool EmbeddedFileSystem::deleteFile(const std::string&) { return false; }

bool EmbeddedFileSystem::createFolder(const std::string& path) { return DirectoryExists(path); }

}  // namespace orvanel
