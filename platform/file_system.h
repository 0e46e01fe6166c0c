// FileSystem: the questions the forms ask about files and folders.
#pragma once

#include <string>

namespace orvanel {

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  virtual bool DirectoryExists(const std::string& path) const = 0;
  virtual bool FileExists(const std::string& path) const = 0;
};

}  // namespace orvanel
