// PosixFileSystem: FileSystem over the disk of a POSIX system, taking the Windows paths
// the core builds ("/usr/share/orvanel/fleet/Ships\Kestrel.shp").
//
// "\" separates folders as "/" does, and a name that is not on the disk as written is
// looked for without regard to ASCII case, folder by folder, as Windows would find it:
// a ship file written on Windows names "kestrel.BMP" for "Kestrel.bmp". Where two names
// differ only in case, the one written exactly wins, else the first in name order.
// Writes follow the Windows file functions: a write or a copy replaces its target in one
// step (base/replace_file) and refuses a read-only one, a rename never replaces another
// file, and a folder is made with those above it. The hack itself only reads; the
// dialog's rules run over it on a real folder in the tests.
#pragma once

#include <filesystem>
#include <optional>

#include "base/file_system.h"

namespace orvanel {

class PosixFileSystem : public FileSystem {
 public:
  bool DirectoryExists(const std::string& path) const override;
  bool FileExists(const std::string& path) const override;
  std::optional<std::vector<std::uint8_t>> readFile(const std::string& path, std::size_t maxBytes) const override;
  std::optional<std::uint64_t> readFilePart(const std::string& path, std::uint64_t offset,
                                            std::span<std::uint8_t> into) const override;
  std::vector<std::string> listFiles(const std::string& folder, const std::string& pattern) const override;
  void writeAtomically(const std::string& path, std::span<const std::uint8_t> bytes) override;
  bool copyFile(const std::string& from, const std::string& to, bool failIfExists) override;
  bool renameFile(const std::string& from, const std::string& to) override;
  bool deleteFile(const std::string& path) override;
  bool createFolder(const std::string& path) override;

  // The path on the disk that `path` names, each part found as described above.
  static std::filesystem::path onDisk(const std::string& path);
};

}  // namespace orvanel
