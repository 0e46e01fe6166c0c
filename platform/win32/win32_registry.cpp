/*
 * Opens keys below HKEY_CURRENT_USER and reads, writes and deletes their values. A key that cannot
 * be opened comes back as null, whereas an open key reports its failures by throwing RegistryError
 * with the value's name and the key's path. The typed readers get type and bytes together from
 * readRaw() and check the type before they use the bytes; both writers go through write().
 */
#include "platform/win32/win32_registry.h"

#include <windows.h>

#include <algorithm>
#include <type_traits>
#include <vector>

#include "base/errors.h"

namespace orvanel {

namespace {

struct KeyCloser {
  void operator()(HKEY handle) const { RegCloseKey(handle); }
};
using UniqueKey = std::unique_ptr<std::remove_pointer_t<HKEY>, KeyCloser>;

struct RawValue {
  DWORD type = REG_NONE;
  std::vector<BYTE> data;
};

RegistryValueType classify(DWORD type) {
  switch (type) {
    case REG_SZ: return RegistryValueType::String;
    case REG_EXPAND_SZ: return RegistryValueType::ExpandString;
    case REG_DWORD: return RegistryValueType::DWord;
    default: return RegistryValueType::Other;
  }
}

class Win32RegistryKey : public RegistryKey {
 public:
  Win32RegistryKey(UniqueKey handle, std::string path) : handle_(std::move(handle)), path_(std::move(path)) {}

  RegistryValueType valueType(const std::string& name) const override {
    DWORD type = REG_NONE;
    // With no buffer and no size asked for, only the type is fetched, however long the value is.
    LONG status = RegQueryValueExA(handle_.get(), name.c_str(), nullptr, &type, nullptr, nullptr);
    if (status == ERROR_FILE_NOT_FOUND) return RegistryValueType::Missing;
    if (status != ERROR_SUCCESS) fail(name, "cannot be read");
    return classify(type);
  }

  std::string readString(const std::string& name) const override {
    RawValue value = readRaw(name);
    if (value.type != REG_SZ && value.type != REG_EXPAND_SZ) fail(name, "is not text");
    // The stored bytes may or may not end with a zero; text ends at the first one.
    auto end = std::find(value.data.begin(), value.data.end(), BYTE{0});
    return std::string(value.data.begin(), end);
  }

  std::int32_t readInteger(const std::string& name) const override {
    RawValue value = readRaw(name);
    // The registry does not hold a REG_DWORD to four bytes, so the length is checked too; a longer
    // value would be copied past the end of number.
    if (value.type != REG_DWORD || value.data.size() != sizeof(DWORD)) fail(name, "is not a number");
    DWORD number = 0;
    std::copy(value.data.begin(), value.data.end(), reinterpret_cast<BYTE*>(&number));
    // Undoes the cast in writeInteger: -1 is stored as 0xFFFFFFFF and comes back as -1.
    return static_cast<std::int32_t>(number);
  }

  void writeString(const std::string& name, const std::string& value) override {
    // The terminating zero is counted in the stored size, so a text of MAXDWORD bytes would need
    // one more than a DWORD holds and wrap to 0.
    if (value.size() >= MAXDWORD) fail(name, "cannot be written");
    const auto* bytes = reinterpret_cast<const BYTE*>(value.c_str());
    write(name, REG_SZ, bytes, static_cast<DWORD>(value.size() + 1));
  }

  void writeInteger(const std::string& name, std::int32_t value) override {
    const auto number = static_cast<DWORD>(value);
    write(name, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number);
  }

  void deleteValue(const std::string& name) override {
    LONG status = RegDeleteValueA(handle_.get(), name.c_str());
    if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND) fail(name, "cannot be deleted");
  }

 private:
  // Being noreturn, it lets readRaw end in a call to it without returning a value.
  [[noreturn]] void fail(const std::string& name, const char* problem) const {
    throw RegistryError("The registry value \"" + name + "\" in HKEY_CURRENT_USER\\" + path_ + " " + problem + ".");
  }

  // Another process may make the value longer between asking for its size and
  // reading it; then the size is asked again.
  RawValue readRaw(const std::string& name) const {
    RawValue value;
    DWORD size = 0;
    // Without a buffer this call only reports the size needed.
    LONG status = RegQueryValueExA(handle_.get(), name.c_str(), nullptr, &value.type, nullptr, &size);
    while (status == ERROR_SUCCESS) {
      value.data.assign(size, 0);
      // The type is fetched again with the data, so that both belong to the same state of the
      // value even if it was replaced since the first call.
      status = RegQueryValueExA(handle_.get(), name.c_str(), nullptr, &value.type, value.data.data(), &size);
      if (status == ERROR_SUCCESS) {
        // The value may have become shorter meanwhile; size now holds the number of bytes really
        // stored.
        value.data.resize(size);
        return value;
      }
      // On ERROR_MORE_DATA the call has put the larger size into size, so the next round allocates
      // enough. Any other error ends the loop and is thrown below.
      if (status == ERROR_MORE_DATA) status = ERROR_SUCCESS;
    }
    fail(name, "cannot be read");
  }

  void write(const std::string& name, DWORD type, const BYTE* data, DWORD size) {
    if (RegSetValueExA(handle_.get(), name.c_str(), 0, type, data, size) != ERROR_SUCCESS) {
      fail(name, "cannot be written");
    }
  }

  UniqueKey handle_;
  // Kept only for the error messages.
  std::string path_;
};

}  // namespace

std::unique_ptr<RegistryKey> Win32Registry::openKey(const std::string& path, bool create) {
  HKEY handle = nullptr;
  LONG status = create ? RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                         KEY_ALL_ACCESS, nullptr, &handle, nullptr)
                       : RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_ALL_ACCESS, &handle);
  if (status != ERROR_SUCCESS) return nullptr;
  // Owned before the key object is made, so the handle is closed even if that allocation throws.
  UniqueKey owned(handle);
  return std::make_unique<Win32RegistryKey>(std::move(owned), path);
}

}  // namespace orvanel
