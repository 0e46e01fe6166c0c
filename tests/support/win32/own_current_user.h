// Every Windows test program runs with a current user's registry of its own:
// HKEY_CURRENT_USER is redirected, for the test process only, to
// HKCU\<kTestsRegistryKey>\<program> <process id>, made before the first test and removed
// after the last. Named after the process, not only the program: the pixel tests run one
// program several times at once. A test that clears or rewrites the screen saver's
// settings key works on its own copy, so the tests never touch the settings of whoever
// runs them, on Windows or in a Wine prefix. The redirection covers every registry
// function of the process (RegOverridePredefKey); the program's own keys are checked in
// test_own_current_user.cpp.
//
// A program that ends before its last test (a crash, a timeout) leaves its key behind;
// the next test program to start removes every key whose process has gone.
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

// The name of a test process's key under kTestsRegistryKey: "<program> <process id>".
std::string ProcessKeyName(const std::string& program, DWORD processId);

// Removes, from the user's own hive, the keys under kTestsRegistryKey whose process no
// longer runs their program.
void RemoveKeysLeftBehind();

}  // namespace orvanel::test
