// The all-users data folder, in which the installer puts the sample fleet, as the
// program finds it: the system's ProgramData, a folder that exists, as an ANSI path.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/win32/all_users_data_folder.h"

namespace orvanel {
namespace {

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

TEST(AllUsersDataFolder, IsTheSystemsProgramDataFolder) {
  char expected[MAX_PATH] = {};
  ASSERT_GT(GetEnvironmentVariableA("ProgramData", expected, MAX_PATH), 0u);
  const std::string folder = AllUsersDataFolder();
  EXPECT_EQ(lower(folder), lower(expected));
  ASSERT_FALSE(folder.empty());
  EXPECT_NE(folder.back(), '\\');
  const DWORD attributes = GetFileAttributesA(folder.c_str());
  EXPECT_TRUE(attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY));
}

}  // namespace
}  // namespace orvanel
