#include "tests/support/win32/own_current_user.h"

#include <gtest/gtest.h>

#include <charconv>
#include <vector>

namespace orvanel::test {

namespace {

std::string FileName(const std::string& path) { return path.substr(path.find_last_of("\\/") + 1); }

std::string ProgramName() {
  char path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  return FileName(std::string(path, length));
}

// Whether the process runs the program still: its id alone may have been given to
// another process since.
bool StillRunning(DWORD processId, const std::string& program) {
  const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, processId);
  if (process == nullptr) return GetLastError() == ERROR_ACCESS_DENIED;
  char path[MAX_PATH] = {};
  DWORD length = MAX_PATH;
  const bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT &&
                       QueryFullProcessImageNameA(process, 0, path, &length) &&
                       lstrcmpiA(FileName(std::string(path, length)).c_str(), program.c_str()) == 0;
  CloseHandle(process);
  return running;
}

// A key named as ProcessKeyName names it, whose process has gone; any other name under
// the tests' key is left over from an older naming, and as good as gone.
bool LeftBehind(const std::string& name) {
  const auto space = name.rfind(' ');
  if (space == std::string::npos) return true;
  DWORD processId = 0;
  const char* digits = name.data() + space + 1;
  const auto [end, error] = std::from_chars(digits, name.data() + name.size(), processId);
  if (error != std::errc() || end != name.data() + name.size()) return true;
  return !StillRunning(processId, name.substr(0, space));
}

std::vector<std::string> SubkeyNames(HKEY key) {
  std::vector<std::string> names;
  char name[256];
  for (DWORD index = 0;; ++index) {
    DWORD length = sizeof name;
    if (RegEnumKeyExA(key, index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    names.emplace_back(name, length);
  }
  return names;
}

class OwnCurrentUser : public testing::Environment {
 public:
  void SetUp() override {
    RemoveKeysLeftBehind();
    // An ended process of this program and this id may have left its key.
    RegDeleteTreeA(HKEY_CURRENT_USER, OwnCurrentUserKey().c_str());
    HKEY own = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, OwnCurrentUserKey().c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                              KEY_ALL_ACCESS, nullptr, &own, nullptr),
              ERROR_SUCCESS);
    const LONG status = RegOverridePredefKey(HKEY_CURRENT_USER, own);
    RegCloseKey(own);
    // Without the redirection no test may run: it would work on the user's own settings.
    ASSERT_EQ(status, ERROR_SUCCESS) << "HKEY_CURRENT_USER could not be redirected";
  }

  void TearDown() override {
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    RegDeleteTreeA(HKEY_CURRENT_USER, OwnCurrentUserKey().c_str());
    // Refused while another test program's key is still in it, as it should be.
    RegDeleteKeyA(HKEY_CURRENT_USER, kTestsRegistryKey);
  }
};

[[maybe_unused]] testing::Environment* const kOwnCurrentUser = testing::AddGlobalTestEnvironment(new OwnCurrentUser);

}  // namespace

std::string ProcessKeyName(const std::string& program, DWORD processId) {
  return program + " " + std::to_string(processId);
}

std::string OwnCurrentUserKey() {
  return std::string(kTestsRegistryKey) + "\\" + ProcessKeyName(ProgramName(), GetCurrentProcessId());
}

void RemoveKeysLeftBehind() {
  HKEY user = nullptr;
  if (RegOpenCurrentUser(KEY_ALL_ACCESS, &user) != ERROR_SUCCESS) return;
  HKEY tests = nullptr;
  if (RegOpenKeyExA(user, kTestsRegistryKey, 0, KEY_ALL_ACCESS, &tests) == ERROR_SUCCESS) {
    for (const std::string& name : SubkeyNames(tests))
      if (LeftBehind(name)) RegDeleteTreeA(tests, name.c_str());
    RegCloseKey(tests);
  }
  RegCloseKey(user);
}

}  // namespace orvanel::test
