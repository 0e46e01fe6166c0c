// EmbeddedFileSystem: files built into the program (cmake/embedded_files.cmake), seen as
// one read-only folder on a path of its own, through the same FileSystem as the disk.
//
// Its paths are the folder's path followed by each file's relative path ("Ships/A.shp"
// is <folder>\Ships\A.shp); the folders between them exist. Names compare as the rest
// of FileSystem compares them: without regard to ASCII case, "/" and "\" alike. A path
// outside the folder is simply absent. Nothing can be written: writeAtomically throws
// FileWriteError, copying into it, renaming and deleting fail, and no folder is made
// (createFolder is true only for one it has).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_system.h"

namespace orvanel {

struct EmbeddedFile {
  std::string_view path;   // relative to the folder, "/"-separated
  std::string_view bytes;  // the whole file
};

class EmbeddedFileSystem : public FileSystem {
 public:
  // `files` must outlive this file system (the generated tables live for the program).
  EmbeddedFileSystem(std::string folder, std::span<const EmbeddedFile> files);

  const std::string& folder() const { return folder_; }
  // Whether `path` is the folder or lies inside it, whether or not a file is there.
  bool contains(const std::string& path) const;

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

 private:
  struct Entry {
    std::string key;  // PathKey of the relative path
    std::string name;  // the file's name, without folder, as built in
    std::string_view bytes;
  };
  // The entry at `path`, or null.
  const Entry* find(const std::string& path) const;

  std::string folder_;
  std::string folderKey_;
  std::vector<Entry> entries_;
};

}  // namespace orvanel
