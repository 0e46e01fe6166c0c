// MountedFileSystem: the disk, with built-in files standing at their folder. A path
// inside the EmbeddedFileSystem's folder goes to it, every other path to the disk, so
// that a form reads the built-in files as it reads any folder. A copy or rename from
// one side to the other fails, as one into the read-only built-in folder does.
#pragma once

#include "base/file_system.h"
#include "platform/embedded_file_system.h"

namespace orvanel {

class MountedFileSystem : public FileSystem {
 public:
  // Both must outlive this file system.
  MountedFileSystem(FileSystem& disk, EmbeddedFileSystem& builtIn) : disk_(disk), builtIn_(builtIn) {}

  bool DirectoryExists(const std::string& path) const override { return side(path).DirectoryExists(path); }
  bool FileExists(const std::string& path) const override { return side(path).FileExists(path); }
  std::optional<std::vector<std::uint8_t>> readFile(const std::string& path, std::size_t maxBytes) const override {
    return side(path).readFile(path, maxBytes);
  }
  std::optional<std::uint64_t> readFilePart(const std::string& path, std::uint64_t offset,
                                            std::span<std::uint8_t> into) const override {
    return side(path).readFilePart(path, offset, into);
  }
  std::vector<std::string> listFiles(const std::string& folder, const std::string& pattern) const override {
    return side(folder).listFiles(folder, pattern);
  }
  void writeAtomically(const std::string& path, std::span<const std::uint8_t> bytes) override {
    side(path).writeAtomically(path, bytes);
  }
  bool copyFile(const std::string& from, const std::string& to, bool failIfExists) override {
    return sameSide(from, to) && side(to).copyFile(from, to, failIfExists);
  }
  bool renameFile(const std::string& from, const std::string& to) override {
    return sameSide(from, to) && side(to).renameFile(from, to);
  }
  bool deleteFile(const std::string& path) override { return side(path).deleteFile(path); }
  bool createFolder(const std::string& path) override { return side(path).createFolder(path); }

 private:
  FileSystem& side(const std::string& path) const {
    return builtIn_.contains(path) ? static_cast<FileSystem&>(builtIn_) : disk_;
  }
  bool sameSide(const std::string& a, const std::string& b) const { return builtIn_.contains(a) == builtIn_.contains(b); }

  FileSystem& disk_;
  EmbeddedFileSystem& builtIn_;
};

}  // namespace orvanel
