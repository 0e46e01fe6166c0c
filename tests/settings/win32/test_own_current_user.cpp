// Every Windows test program works on a current user's key of its own
// (tests/support/win32/own_current_user.h). Checked with the functions the program and
// the tests call on HKEY_CURRENT_USER, against the user's real hive (RegOpenCurrentUser,
// which the redirection does not reach): writes land in the test's own key, a deleted
// tree goes from there only, and the user's keys stay as they were. The key is the
// process's: a key whose process has ended goes when the next test program starts.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win32/win32_registry.h"
#include "settings/reg_unit.h"
#include "tests/support/win32/own_current_user.h"

namespace orvanel::test {
namespace {

std::string stringIn(HKEY root, const std::string& key, const char* name) {
  char text[MAX_PATH] = {};
  DWORD size = sizeof text;
  if (RegGetValueA(root, key.c_str(), name, RRF_RT_REG_SZ, nullptr, text, &size) != ERROR_SUCCESS) return "(none)";
  return text;
}

TEST(OwnCurrentUser, TheRegistryFunctionsOfProgramAndTestsStayInTheTestsOwnKey) {
  HKEY user = nullptr;
  ASSERT_EQ(RegOpenCurrentUser(KEY_ALL_ACCESS, &user), ERROR_SUCCESS);
  // A mark in the user's own vendor key, which the registry tests delete whole in theirs.
  const std::string mark = "Software\\Kestwick\\Mark " + std::to_string(GetCurrentProcessId());
  ASSERT_EQ(RegSetKeyValueA(user, mark.c_str(), "Kept", REG_SZ, "yes", 4), ERROR_SUCCESS);

  Win32Registry registry;
  WriteShipDir(registry, "C:\\Own");
  std::string dir;
  EXPECT_TRUE(ReadShipDir(registry, dir));
  EXPECT_EQ(dir, "C:\\Own\\");
  EXPECT_EQ(stringIn(user, OwnCurrentUserKey() + "\\" + kSettingsKey, "Ship Dir"), "C:\\Own");
  EXPECT_NE(stringIn(user, kSettingsKey, "Ship Dir"), "C:\\Own");

  EXPECT_EQ(RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Kestwick"), ERROR_SUCCESS);
  EXPECT_EQ(stringIn(user, OwnCurrentUserKey() + "\\" + kSettingsKey, "Ship Dir"), "(none)");
  EXPECT_EQ(stringIn(user, mark, "Kept"), "yes");

  RegDeleteKeyA(user, mark.c_str());
  RegCloseKey(user);
}

bool keyExists(HKEY root, const std::string& key) {
  HKEY opened = nullptr;
  if (RegOpenKeyExA(root, key.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) return false;
  RegCloseKey(opened);
  return true;
}

std::string programPath() {
  char path[MAX_PATH] = {};
  return std::string(path, GetModuleFileNameA(nullptr, path, MAX_PATH));
}

TEST(OwnCurrentUser, TheKeyOfAnEndedTestProcessIsRemovedAndTheKeysOfRunningOnesStay) {
  HKEY user = nullptr;
  ASSERT_EQ(RegOpenCurrentUser(KEY_ALL_ACCESS, &user), ERROR_SUCCESS);
  const std::string path = programPath();
  const std::string program = path.substr(path.find_last_of('\\') + 1);
  EXPECT_EQ(OwnCurrentUserKey(), std::string(kTestsRegistryKey) + "\\" + ProcessKeyName(program, GetCurrentProcessId()));

  // A second run of this program, held before its first instruction.
  std::string commandLine = "\"" + path + "\" --gtest_list_tests";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION other{};
  ASSERT_TRUE(CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr, nullptr,
                             &startup, &other));
  const std::string keys = std::string(kTestsRegistryKey) + "\\";
  const std::vector<std::pair<std::string, bool>> cases = {
      {ProcessKeyName(program, other.dwProcessId), true},
      {ProcessKeyName("another_tests.exe", other.dwProcessId), false},  // its id, given to another program
      {program, false},                                                   // named before keys had ids
  };
  for (const auto& [name, _] : cases) {
    HKEY made = nullptr;
    ASSERT_EQ(RegCreateKeyA(user, (keys + name + "\\Software").c_str(), &made), ERROR_SUCCESS);
    RegCloseKey(made);
  }
  RemoveKeysLeftBehind();
  for (const auto& [name, kept] : cases) EXPECT_EQ(keyExists(user, keys + name), kept) << name;
  EXPECT_TRUE(keyExists(user, OwnCurrentUserKey()));

  TerminateProcess(other.hProcess, 0);
  WaitForSingleObject(other.hProcess, INFINITE);
  CloseHandle(other.hThread);
  CloseHandle(other.hProcess);
  RemoveKeysLeftBehind();
  EXPECT_FALSE(keyExists(user, keys + ProcessKeyName(program, other.dwProcessId)));
  EXPECT_TRUE(keyExists(user, OwnCurrentUserKey()));
  RegCloseKey(user);
}

}  // namespace
}  // namespace orvanel::test
