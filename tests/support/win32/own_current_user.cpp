#include "tests/support/win32/own_current_user.h"

#include <gtest/gtest.h>

namespace orvanel::test {

namespace {

std::string ProgramName() {
  char path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  const std::string full(path, length);
  return full.substr(full.find_last_of("\\/") + 1);
}

class OwnCurrentUser : public testing::Environment {
 public:
  void SetUp() override {
    // A key a crashed run left behind is emptied: each run starts from nothing.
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

std::string OwnCurrentUserKey() { return std::string(kTestsRegistryKey) + "\\" + ProgramName(); }

}  // namespace orvanel::test
