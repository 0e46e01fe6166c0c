// Every Windows test program works on a current user's key of its own
// (tests/support/win32/own_current_user.h). Checked with the functions the program and
// the tests call on HKEY_CURRENT_USER, against the user's real hive (RegOpenCurrentUser,
// which the redirection does not reach): writes land in the test's own key, a deleted
// tree goes from there only, and the user's keys stay as they were.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace orvanel::test
