#include "platform/win32/known_folders.h"

#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

namespace orvanel {

namespace {

std::string knownFolder(const KNOWNFOLDERID& id) {
  PWSTR wide = nullptr;
  std::string folder;
  if (SUCCEEDED(SHGetKnownFolderPath(id, 0, nullptr, &wide))) {
    // A UTF-8 code page holds every character, and takes neither the flag nor the check.
    const bool utf8 = GetACP() == CP_UTF8;
    const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
    BOOL lossy = FALSE;
    const int size = WideCharToMultiByte(CP_ACP, flags, wide, -1, nullptr, 0, nullptr, utf8 ? nullptr : &lossy);
    if (size > 1 && !lossy) {
      folder.resize(static_cast<std::size_t>(size));
      WideCharToMultiByte(CP_ACP, flags, wide, -1, folder.data(), size, nullptr, nullptr);
      folder.pop_back();  // the terminating zero
    }
  }
  CoTaskMemFree(wide);  // also when the call failed, as its contract asks
  while (!folder.empty() && folder.back() == '\\') folder.pop_back();
  return folder;
}

}  // namespace

std::string AllUsersDataFolder() { return knownFolder(FOLDERID_ProgramData); }

// The roaming one: a user's fleet goes with the user's settings, which roam too.
std::string UserDataFolder() { return knownFolder(FOLDERID_RoamingAppData); }

}  // namespace orvanel
