// Every Windows test program runs with a current user's registry of its own:
// HKEY_CURRENT_USER is redirected, for the test process only, to
// HKCU\<kTestsRegistryKey>\<program>, emptied before the first test and removed after
// the last. A test that clears or rewrites the screen saver's settings key works on its
// own copy, so the tests never touch the settings of whoever runs them, on Windows or in
// a Wine prefix. The redirection covers every registry function of the process
// (RegOverridePredefKey); the program's own keys are checked in test_own_current_user.cpp.
//
// Linked into every Windows test by orvanel_test; nothing to call.
#pragma once

#include <windows.h>

#include <string>

namespace orvanel::test {

inline constexpr const char* kTestsRegistryKey = "Software\\Orvanel Screen Saver Tests";

// The real key that stands for HKEY_CURRENT_USER in this test program, relative to the
// user's own hive (RegOpenCurrentUser).
std::string OwnCurrentUserKey();

}  // namespace orvanel::test
