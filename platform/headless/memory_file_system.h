// MemoryFileSystem: a FileSystem of planted folders and files, for tests and headless
// runs. Paths compare as Windows compares them: without regard to ASCII case, with "/"
// and "\" alike and a trailing separator ignored. Planting a file or a folder plants
// its parent folders too.
#pragma once

#include <set>
#include <string>

#include "platform/file_system.h"

namespace orvanel {

class MemoryFileSystem : public FileSystem {
 public:
  void addDirectory(const std::string& path);
  void addFile(const std::string& path);

  bool DirectoryExists(const std::string& path) const override;
  bool FileExists(const std::string& path) const override;

 private:
  static std::string normalized(const std::string& path);
  void addParents(const std::string& normalizedPath);

  std::set<std::string> directories_;
  std::set<std::string> files_;
};

}  // namespace orvanel
