/*
 * Matches a folder text to the offered fleet folders, tells when the own folder is to be used in
 * place of one, and copies a fleet into it. Folders are compared by PathKey, not as written.
 * Subfolder names are appended directly, so folder_ and the source folder must end with a
 * separator.
 */
#include "config/own_fleet.h"

#include "base/errors.h"
#include "base/file_system.h"
#include "bitmaps/bmp_codec.h"
#include "platform/path_key.h"
#include "settings/out_of_the_box.h"

namespace orvanel {

OwnFleet::OwnFleet(OutOfTheBoxRegistry& settings, FileSystem& files, std::string folder)
    : settings_(settings), files_(files), folder_(std::move(folder)) {}

std::optional<std::string> OwnFleet::offeredFolder(std::string_view text) const {
  if (text.empty()) return std::nullopt;
  const std::string key = PathKey(text);
  for (const std::string& offered : settings_.fleetFolders()) {
    // The result is the spelling from the settings, not the caller's.
    if (!offered.empty() && PathKey(offered) == key) return offered;
  }
  return std::nullopt;
}

std::optional<std::string> OwnFleet::keptIn(const std::string& folder) {
  // Nothing is returned without an own folder, when the folder is already the own one, or when it
  // is not among those offered.
  if (folder_.empty() || PathKey(folder) == PathKey(folder_) || !offeredFolder(folder)) return std::nullopt;
  if (settings_.userHasSettings()) return std::nullopt;
  return folder_;
}

// No file of a fleet that the program can use is larger than the largest picture it
// reads.
std::optional<std::string> OwnFleet::copy(const std::string& from) {
  for (const char* subfolder : {"Ships\\", "Planets\\"}) {
    const std::string source = from + subfolder;
    const std::string target = folder_ + subfolder;
    if (!files_.createFolder(target)) return "Couldn't make the folder " + target;
    for (const std::string& name : files_.listFiles(source, "*")) {
      // A file already there is kept, so a copy that stopped at an error can be run again and goes
      // on with the files still absent.
      if (files_.FileExists(target + name)) continue;
      const auto bytes = files_.readFile(source + name, kMaxUserPictureFileBytes);
      if (!bytes) return "Couldn't read " + source + name;
      try {
        files_.writeAtomically(target + name, *bytes);
      } catch (const FileWriteError& error) {
        return error.what();
      }
    }
  }
  return std::nullopt;
}

}  // namespace orvanel
