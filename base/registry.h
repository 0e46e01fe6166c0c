// Registry: the small window on the current user's registry that the settings store
// needs. win32/win32_registry implements it over the real API; memory_registry keeps
// a tree in memory for tests and headless runs.
//
// Paths are relative to HKEY_CURRENT_USER, components separated by "\". Strings are
// ANSI byte strings. Every failure to read or write a value as asked raises
// RegistryError; a key that does not exist is not an error but an empty result.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace orvanel {

enum class RegistryValueType { Missing, String, ExpandString, DWord, Other };

// An open key. Destroying it closes the key.
class RegistryKey {
 public:
  virtual ~RegistryKey() = default;
  virtual RegistryValueType valueType(const std::string& name) const = 0;
  // REG_SZ or REG_EXPAND_SZ, unexpanded; anything else raises RegistryError.
  virtual std::string readString(const std::string& name) const = 0;
  // REG_DWORD only; anything else raises RegistryError.
  virtual std::int32_t readInteger(const std::string& name) const = 0;
  virtual void writeString(const std::string& name, const std::string& value) = 0;
  virtual void writeInteger(const std::string& name, std::int32_t value) = 0;
  virtual void deleteValue(const std::string& name) = 0;
};

class Registry {
 public:
  virtual ~Registry() = default;
  // Opens the key for full access; with `create`, creates it and its missing parents.
  // Returns null when the key does not exist (and is not to be created) or cannot be
  // opened or created.
  virtual std::unique_ptr<RegistryKey> openKey(const std::string& path, bool create) = 0;
};

}  // namespace orvanel
