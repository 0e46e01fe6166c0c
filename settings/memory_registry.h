// MemoryRegistry: a Registry kept in memory: the settings the Linux hack takes from its
// command line, and the registry of tests and headless runs.
//
// A tree of keys with typed values. Like the real registry, key and value names match
// without regard to ASCII case, keys are created with their missing parents, and an
// open key stays usable until it is closed. Tests plant values of any type through
// setValue (REG_SZ, REG_EXPAND_SZ, REG_DWORD or raw REG_BINARY data), inspect what was
// written through value/valueNames/hasKey, and can make the registry misbehave:
// refuse to open or create keys, or fail every value write and delete with
// RegistryError. openKeyCount tells whether every opened key was closed again.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/registry.h"

namespace orvanel {

// One stored value: `text` holds the string (or the raw bytes of an Other value),
// `number` the REG_DWORD.
struct MemoryValue {
  RegistryValueType type = RegistryValueType::Missing;
  std::string text;
  std::int32_t number = 0;

  static MemoryValue string(std::string text);
  static MemoryValue expandString(std::string text);
  static MemoryValue dword(std::int32_t number);
  static MemoryValue binary(std::string bytes);

  friend bool operator==(const MemoryValue&, const MemoryValue&) = default;
};

class MemoryRegistry : public Registry {
 public:
  MemoryRegistry();
  ~MemoryRegistry() override;

  std::unique_ptr<RegistryKey> openKey(const std::string& path, bool create) override;

  // Planting and inspecting; setValue creates the key with its parents.
  void createKey(const std::string& path);
  void setValue(const std::string& path, const std::string& name, MemoryValue value);
  bool hasKey(const std::string& path) const;
  std::optional<MemoryValue> value(const std::string& path, const std::string& name) const;
  // The names of the key's values, in case-insensitive order; empty when no key.
  std::vector<std::string> valueNames(const std::string& path) const;

  // Misbehaviour on demand.
  void refuseKeys(bool refuse) { refuseKeys_ = refuse; }
  void failValueWrites(bool fail) { failValueWrites_ = fail; }

  int openKeyCount() const { return openKeys_; }

 private:
  struct Node;
  class OpenKey;
  Node* find(const std::string& path) const;
  Node& create(const std::string& path);

  std::unique_ptr<Node> root_;
  bool refuseKeys_ = false;
  bool failValueWrites_ = false;
  int openKeys_ = 0;
};

}  // namespace orvanel
