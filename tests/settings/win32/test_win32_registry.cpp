// The settings store over the real registry (run under Wine): the shared cases run on
// it, and the byte-level details only the real registry has are checked here: the
// terminating zero of written strings, strings stored without one, zero-length
// strings, long values and numbers of the wrong size. Every test starts and ends with
// HKCU\Software\Kestwick removed, so no test depends on another's leftovers; HKCU is the
// test program's own key (tests/support/win32/own_current_user.h), never the user's.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/errors.h"
#include "platform/win32/win32_registry.h"
#include "settings/reg_unit.h"
#include "tests/settings/registry_bench.h"

namespace orvanel {

namespace {

// Tests here work from both ends: a value is either planted raw and read through the settings
// functions, or written through those functions and looked up raw. plantRaw and readRaw talk to
// the registry API directly, so the code under test has no part in setting up or checking.
// Win32Bench wraps them for the shared cases, which get it from makeRegistryBench, and
// Win32RegistryTest owns one for the cases below. The bench removes the vendor key when it is
// built and again when it is destroyed, so stored data lives no longer than its bench.
constexpr const char* kVendorKey = "Software\\Kestwick";

struct RawValue {
  DWORD type = REG_NONE;
  std::string bytes;
};

// The status is dropped because the key is often not there, as before a first test, and that is no
// failure here.
void removeVendorKey() { RegDeleteTreeA(HKEY_CURRENT_USER, kVendorKey); }

// Stores the bytes exactly as given and creates the key path if needed. No terminating zero is
// added: "a.shp" goes in as 5 bytes and an empty string as a value of length zero, so callers that
// want the zero must append it.
void plantRaw(const std::string& path, const std::string& name, DWORD type, const std::string& bytes) {
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                            nullptr, &key, nullptr),
            ERROR_SUCCESS);
  LONG status = RegSetValueExA(key, name.c_str(), 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                               static_cast<DWORD>(bytes.size()));
  // The key is closed before the status is checked, because a failing ASSERT_EQ returns at once
  // and would leave the handle open.
  RegCloseKey(key);
  ASSERT_EQ(status, ERROR_SUCCESS);
}

std::optional<RawValue> readRaw(const std::string& path, const std::string& name) {
  RawValue value;
  DWORD size = 0;
  // With no buffer this call only reports the size needed. RRF_NOEXPAND keeps text such as
  // %WINDIR% as it is stored.
  if (RegGetValueA(HKEY_CURRENT_USER, path.c_str(), name.c_str(), RRF_RT_ANY | RRF_NOEXPAND, &value.type, nullptr,
                   &size) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  value.bytes.assign(size, '\0');
  if (RegGetValueA(HKEY_CURRENT_USER, path.c_str(), name.c_str(), RRF_RT_ANY | RRF_NOEXPAND, &value.type,
                   value.bytes.data(), &size) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  // The second call sets size to the bytes it really delivered, which may be fewer than the first
  // call asked room for, so the spare zeros are cut off.
  value.bytes.resize(size);
  return value;
}

class Win32Bench : public test::RegistryBench {
 public:
  Win32Bench() { removeVendorKey(); }
  ~Win32Bench() override { removeVendorKey(); }

  Registry& registry() override { return registry_; }

  void plantKey(const std::string& path) override {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                              KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(key);
  }

  // The string types get their terminating zero here, since value.text does not carry one. A
  // number is stored as its bytes in memory, and a type without a case of its own becomes
  // REG_BINARY.
  void plant(const std::string& path, const std::string& name, const MemoryValue& value) override {
    switch (value.type) {
      case RegistryValueType::String: return plantRaw(path, name, REG_SZ, value.text + '\0');
      case RegistryValueType::ExpandString: return plantRaw(path, name, REG_EXPAND_SZ, value.text + '\0');
      case RegistryValueType::DWord: {
        const auto number = static_cast<DWORD>(value.number);
        return plantRaw(path, name, REG_DWORD, std::string(reinterpret_cast<const char*>(&number), sizeof number));
      }
      default: return plantRaw(path, name, REG_BINARY, value.text);
    }
  }

  // The reverse of plant. At most one trailing zero is dropped from a string, so any further zeros
  // stay visible to the test. A REG_DWORD that is not four bytes long is returned as binary
  // instead of being forced into a number.
  std::optional<MemoryValue> stored(const std::string& path, const std::string& name) override {
    auto raw = readRaw(path, name);
    if (!raw) return std::nullopt;
    std::string text = raw->bytes;
    if (raw->type == REG_SZ || raw->type == REG_EXPAND_SZ) {
      if (!text.empty() && text.back() == '\0') text.pop_back();
      return raw->type == REG_SZ ? MemoryValue::string(text) : MemoryValue::expandString(text);
    }
    if (raw->type == REG_DWORD && text.size() == sizeof(DWORD)) {
      DWORD number = 0;
      text.copy(reinterpret_cast<char*>(&number), sizeof number);
      return MemoryValue::dword(static_cast<std::int32_t>(number));
    }
    return MemoryValue::binary(text);
  }

  bool hasKey(const std::string& path) override {
    HKEY key = nullptr;
    // Opens without creating, so that asking about a key never brings it into being.
    if (RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    RegCloseKey(key);
    return true;
  }

 private:
  Win32Registry registry_;
};

}  // namespace

namespace test {
std::unique_ptr<RegistryBench> makeRegistryBench() { return std::make_unique<Win32Bench>(); }
}  // namespace test

namespace {

using Strings = std::vector<std::string>;

class Win32RegistryTest : public ::testing::Test {
 protected:
  Win32Bench bench;
  // Members are built in the order of declaration, so bench has to stay above the reference taken
  // from it.
  Registry& registry = bench.registry();
};

TEST_F(Win32RegistryTest, StringsAreWrittenAsRegSzWithTheirTerminatingZero) {
  WriteShipDir(registry, "C:\\Fleet");
  WriteShipList(registry, {"a.shp", ""});
  struct Expected {
    const char* key;
    const char* name;
    std::string bytes;
  };
  // The lengths are spelled out because a string built from a plain literal stops at the first
  // zero. "C:\Fleet" has 8 characters, so 9 bytes include the terminator.
  const Expected expected[] = {{kSettingsKey, "Ship Dir", std::string("C:\\Fleet\0", 9)},
                               {kShipFilesKey, "Ship1", std::string("a.shp\0", 6)},
                               {kShipFilesKey, "Ship2", std::string("\0", 1)}};
  for (const auto& e : expected) {
    SCOPED_TRACE(e.name);
    auto raw = readRaw(e.key, e.name);
    ASSERT_TRUE(raw);
    EXPECT_EQ(raw->type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(raw->bytes, e.bytes);
  }
}

TEST_F(Win32RegistryTest, StringsStoredWithoutTerminatorOrEmptyReadRight) {
  plantRaw(kSettingsKey, "Ship Dir", REG_SZ, "C:\\Fleet");
  plantRaw(kShipFilesKey, "Ship1", REG_SZ, "a.shp");
  plantRaw(kShipFilesKey, "Ship2", REG_SZ, "");
  plantRaw(kShipFilesKey, "Ship3", REG_EXPAND_SZ, "%WINDIR%");
  std::string dir;
  Strings ships;
  EXPECT_TRUE(ReadShipDir(registry, dir));
  EXPECT_TRUE(ReadShipList(registry, ships));
  // The closing backslash is added by the reader; the stored value has none.
  EXPECT_EQ(dir, "C:\\Fleet\\");
  // An empty entry keeps its place and does not end the list, and the expandable string comes back
  // unexpanded.
  EXPECT_EQ(ships, (Strings{"a.shp", "", "%WINDIR%"}));

  // An empty folder name counts as no setting, although the value exists.
  plantRaw(kSettingsKey, "Ship Dir", REG_SZ, "");
  EXPECT_FALSE(ReadShipDir(registry, dir));
}

TEST_F(Win32RegistryTest, LongStringsRoundTrip) {
  const std::string longName(20000, 'x');
  WriteShipList(registry, {longName});
  Strings ships;
  EXPECT_TRUE(ReadShipList(registry, ships));
  EXPECT_EQ(ships, Strings{longName});
}

TEST_F(Win32RegistryTest, NumbersOfTheWrongSizeRaise) {
  // Both would make sensible small numbers, 1 and 2, yet neither is converted: two bytes are too
  // few, and a REG_QWORD is the wrong type.
  plantRaw(kSettingsKey, "Allow Same", REG_DWORD, std::string("\1\0", 2));
  plantRaw(kSettingsKey, "Background", REG_QWORD, std::string("\2\0\0\0\0\0\0\0", 8));
  bool flag = false;
  std::int32_t kind = 0;
  EXPECT_THROW(ReadAllowSame(registry, flag), RegistryError);
  EXPECT_THROW(ReadBackground(registry, kind), RegistryError);
}

// A volatile key takes only volatile subkeys, so the lasting settings keys cannot be
// created below one: a write that cannot reach its key raises, like a refused value.
TEST_F(Win32RegistryTest, AWriteWhoseKeyCannotBeCreatedRaises) {
  const auto makeVolatile = [](const char* path) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, path, 0, nullptr, REG_OPTION_VOLATILE, KEY_ALL_ACCESS, nullptr, &key,
                              nullptr),
              ERROR_SUCCESS);
    RegCloseKey(key);
  };
  makeVolatile(kSettingsKey);  // the lists' subkeys cannot be created
  // The settings key itself exists, so a value directly in it can still be written.
  EXPECT_NO_THROW(WriteSoundsOn(registry, false));
  EXPECT_THROW(WriteShipList(registry, {"a.shp"}), RegistryError);
  // Even an empty list raises, because its key has to be created before there is anything to leave
  // out.
  EXPECT_THROW(WritePlanetList(registry, {}), RegistryError);
  EXPECT_FALSE(bench.hasKey(kShipFilesKey));

  // An existing key stays as volatile or lasting as it was created, so the second half must start
  // from nothing.
  removeVendorKey();
  makeVolatile(kVendorKey);  // nor the settings key itself
  EXPECT_THROW(WriteShipDir(registry, "C:\\Fleet"), RegistryError);
  EXPECT_THROW(WriteBackground(registry, 1), RegistryError);
  EXPECT_FALSE(bench.hasKey(kSettingsKey));
}

TEST_F(Win32RegistryTest, KeysAreOpenedOrCreatedAsAsked) {
  EXPECT_EQ(registry.openKey(kShipFilesKey, false), nullptr);
  {
    auto key = registry.openKey(kShipFilesKey, true);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->valueType("Ship1"), RegistryValueType::Missing);
    EXPECT_NO_THROW(key->deleteValue("Ship1"));
    // A missing value may be deleted without complaint, but reading it is an error.
    EXPECT_THROW(key->readString("Ship1"), RegistryError);
  }
  // Creating the list's key also created the settings key above it.
  EXPECT_NE(registry.openKey(kSettingsKey, false), nullptr);
}

}  // namespace
}  // namespace orvanel
