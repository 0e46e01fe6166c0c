// FileSystem: everything the forms do with files and folders, so that a scene or a
// dialog can run over an in-memory folder (broken files included) as well as the disk.
//
// Paths are Windows paths ("\" or "/" separators); names compare without regard to
// ASCII case, as Windows compares them. Nothing here throws except writeAtomically.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace orvanel {

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  virtual bool DirectoryExists(const std::string& path) const = 0;
  virtual bool FileExists(const std::string& path) const = 0;

  // The whole file, or nothing when it is missing, cannot be read, or holds more than
  // maxBytes (files are outside input: a reader never loads more than it can use).
  virtual std::optional<std::vector<std::uint8_t>> readFile(const std::string& path,
                                                            std::size_t maxBytes) const = 0;
  // Reads into `into` the file's bytes from `offset` on, as many as fit and the file
  // holds, and gives the file's size, from which the caller knows how many were read;
  // nothing when the file is missing or cannot be read. For a reader that needs a
  // file's header and some rows of it, or that reads straight into memory of its own.
  virtual std::optional<std::uint64_t> readFilePart(const std::string& path, std::uint64_t offset,
                                                    std::span<std::uint8_t> into) const = 0;
  // The names (without folder) of the files in `folder` that match `pattern` ("*.shp",
  // "*.bmp": "*" and "?" as the system's file search matches them), in no set order.
  // Empty when the folder is missing.
  virtual std::vector<std::string> listFiles(const std::string& folder, const std::string& pattern) const = 0;
  // Writes `bytes` to a temporary file beside `path` and moves it over `path` in one
  // step, so a reader sees the old file or the new one, never half of one. Throws
  // FileWriteError("Unable to write to <path>") and leaves the old file when it fails.
  virtual void writeAtomically(const std::string& path, std::span<const std::uint8_t> bytes) = 0;

  // The dialogs' file commands. Each is false when it fails and then changes nothing.
  // copyFile refuses to replace an existing `to` when failIfExists is set.
  virtual bool copyFile(const std::string& from, const std::string& to, bool failIfExists) = 0;
  virtual bool renameFile(const std::string& from, const std::string& to) = 0;
  virtual bool deleteFile(const std::string& path) = 0;
  // Makes the folder `path` and every missing folder above it; true when it is there
  // afterwards (made now or before).
  virtual bool createFolder(const std::string& path) = 0;
};

// readFilePart for a file held whole in memory: copies what fits from `offset` on and
// gives the file's size.
inline std::uint64_t CopyFilePart(std::span<const std::uint8_t> file, std::uint64_t offset,
                                  std::span<std::uint8_t> into) {
  const auto from = static_cast<std::size_t>(std::min<std::uint64_t>(offset, file.size()));
  const std::size_t count = std::min(into.size(), file.size() - from);
  std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(from), count, into.begin());
  return file.size();
}

}  // namespace orvanel
