// Win32FileSystem: FileSystem over GetFileAttributesA.
#pragma once

#include "platform/file_system.h"

namespace orvanel {

class Win32FileSystem : public FileSystem {
 public:
  bool DirectoryExists(const std::string& path) const override;
  bool FileExists(const std::string& path) const override;
};

}  // namespace orvanel
