// The known folders that hold fleets, as the program finds them: the system's
// ProgramData and the user's application data, folders that exist, as ANSI paths.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/win32/known_folders.h"

namespace orvanel {
namespace {

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

TEST(KnownFolders, AreTheSystemsProgramDataAndTheUsersApplicationData) {
  const struct {
    const char* variable;
    std::string folder;
  } cases[] = {{"ProgramData", AllUsersDataFolder()}, {"APPDATA", UserDataFolder()}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.variable);
    char expected[MAX_PATH] = {};
    ASSERT_GT(GetEnvironmentVariableA(c.variable, expected, MAX_PATH), 0u);
    EXPECT_EQ(lower(c.folder), lower(expected));
    ASSERT_FALSE(c.folder.empty());
    EXPECT_NE(c.folder.back(), '\\');
    const DWORD attributes = GetFileAttributesA(c.folder.c_str());
    EXPECT_TRUE(attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY));
  }
}

}  // namespace
}  // namespace orvanel
