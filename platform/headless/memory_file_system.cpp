#include "platform/headless/memory_file_system.h"

#include <cctype>

namespace orvanel {

std::string MemoryFileSystem::normalized(const std::string& path) {
  std::string result;
  result.reserve(path.size());
  for (char c : path) {
    result += c == '/' ? '\\' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  while (!result.empty() && result.back() == '\\') result.pop_back();
  return result;
}

void MemoryFileSystem::addParents(const std::string& normalizedPath) {
  for (auto cut = normalizedPath.rfind('\\'); cut != std::string::npos && cut > 0;
       cut = normalizedPath.rfind('\\', cut - 1)) {
    directories_.insert(normalizedPath.substr(0, cut));
  }
}

void MemoryFileSystem::addDirectory(const std::string& path) {
  std::string key = normalized(path);
  directories_.insert(key);
  addParents(key);
}

void MemoryFileSystem::addFile(const std::string& path) {
  std::string key = normalized(path);
  files_.insert(key);
  addParents(key);
}

bool MemoryFileSystem::DirectoryExists(const std::string& path) const {
  return directories_.contains(normalized(path));
}

bool MemoryFileSystem::FileExists(const std::string& path) const { return files_.contains(normalized(path)); }

}  // namespace orvanel
