/*
 * Answers questions about files and reads, lists and changes them through the ANSI Windows
 * functions, with no state kept between calls. Both reads take the size from the open handle and
 * give a result only when the wanted bytes arrived in full; the handle is closed on either
 * outcome. Failed reads come back as nullopt and a failed search as an empty list, while atomic
 * writing is handed on to writeFileAtomically.
 */
#include "platform/win32/win32_file_system.h"

#include <windows.h>

#include <algorithm>

#include "base/replace_file.h"

namespace orvanel {

namespace {

// INVALID_FILE_ATTRIBUTES has all its bits set, the directory bit too, so it is ruled out first;
// otherwise a missing path would pass for a folder.
bool hasAttributes(const std::string& path, bool directory) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) == directory;
}

// An empty folder stays empty, so a search in it means the current directory; a separator added
// there would mean the root of the drive.
std::string withSeparator(const std::string& folder) {
  if (folder.empty() || folder.back() == '\\' || folder.back() == '/') return folder;
  return folder + "\\";
}

// Sharing for writing lets the file be opened while another program still has it open to write,
// such as a log.
HANDLE openForReading(const std::string& path) {
  return CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

bool Win32FileSystem::DirectoryExists(const std::string& path) const { return hasAttributes(path, true); }

bool Win32FileSystem::FileExists(const std::string& path) const { return hasAttributes(path, false); }

std::optional<std::vector<std::uint8_t>> Win32FileSystem::readFile(const std::string& path,
                                                                   std::size_t maxBytes) const {
  HANDLE file = openForReading(path);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  std::optional<std::vector<std::uint8_t>> result;
  LARGE_INTEGER size{};
  // The limit is checked before the buffer is made, so a file that is too large costs no memory;
  // one of exactly maxBytes is still read.
  if (GetFileSizeEx(file, &size) && static_cast<unsigned long long>(size.QuadPart) <= maxBytes) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size.QuadPart));
    DWORD read = 0;
    // A file that changes size while we read it is taken as it was when sized.
    if (bytes.empty() || (ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) &&
                          read == bytes.size())) {
      result = std::move(bytes);
    }
  }
  CloseHandle(file);
  return result;
}

std::optional<std::uint64_t> Win32FileSystem::readFilePart(const std::string& path, std::uint64_t offset,
                                                           std::span<std::uint8_t> into) const {
  HANDLE file = openForReading(path);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  std::optional<std::uint64_t> result;
  LARGE_INTEGER size{};
  if (GetFileSizeEx(file, &size)) {
    const auto fileSize = static_cast<std::uint64_t>(size.QuadPart);
    // In a file of 100 bytes, offset 90 with room for 16 leaves 10 to read, and the last 6 bytes
    // of the span stay untouched. An offset at or past the end gives 0 instead of wrapping around.
    const std::uint64_t available = offset < fileSize ? fileSize - offset : 0;
    const auto count = static_cast<DWORD>(std::min<std::uint64_t>({into.size(), available, MAXDWORD}));
    LARGE_INTEGER at{};
    at.QuadPart = static_cast<LONGLONG>(offset);
    DWORD read = 0;
    if (count == 0 || (SetFilePointerEx(file, at, nullptr, FILE_BEGIN) &&
                       ReadFile(file, into.data(), count, &read, nullptr) && read == count)) {
      // This is the size of the whole file, not the count read, and it is also given when there
      // was nothing to read at that offset.
      result = fileSize;
    }
  }
  CloseHandle(file);
  return result;
}

std::vector<std::string> Win32FileSystem::listFiles(const std::string& folder, const std::string& pattern) const {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found{};
  HANDLE search = FindFirstFileA((withSeparator(folder) + pattern).c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) names.emplace_back(found.cFileName);
  } while (FindNextFileA(search, &found));
  FindClose(search);
  return names;
}

void Win32FileSystem::writeAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
  writeFileAtomically(path, bytes);
}

bool Win32FileSystem::copyFile(const std::string& from, const std::string& to, bool failIfExists) {
  return CopyFileA(from.c_str(), to.c_str(), failIfExists ? TRUE : FALSE) != 0;
}

bool Win32FileSystem::renameFile(const std::string& from, const std::string& to) {
  // MoveFileA refuses when the target exists, so a rename does not replace a file.
  return MoveFileA(from.c_str(), to.c_str()) != 0;
}

bool Win32FileSystem::deleteFile(const std::string& path) { return DeleteFileA(path.c_str()) != 0; }

// Each folder on the way down is made in turn; those that are there already, and the
// drive or share at the top, refuse quietly.
bool Win32FileSystem::createFolder(const std::string& path) {
  // The search starts at 1 so that a leading separator does not yield an empty path. For C:\a\b
  // the loop tries C: and C:\a, and the call after it makes the full path.
  for (std::size_t cut = path.find_first_of("\\/", 1); cut != std::string::npos;
       cut = path.find_first_of("\\/", cut + 1)) {
    CreateDirectoryA(path.substr(0, cut).c_str(), nullptr);
  }
  CreateDirectoryA(path.c_str(), nullptr);
  // CreateDirectoryA fails for a folder that is already there as well, so success is judged by
  // whether the folder exists now.
  return DirectoryExists(path);
}

}  // namespace orvanel
