// RegistryBench: what the settings-store tests need around a Registry, so that one set
// of cases runs against the in-memory registry natively and against the real registry
// under Wine. A bench starts with no settings key at all and leaves none behind.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/registry.h"
#include "settings/memory_registry.h"

namespace orvanel::test {

class RegistryBench {
 public:
  virtual ~RegistryBench() = default;
  virtual Registry& registry() = 0;
  virtual void plantKey(const std::string& path) = 0;
  // Stores the value with its parents; strings as the registry's own writers store them.
  virtual void plant(const std::string& path, const std::string& name, const MemoryValue& value) = 0;
  // Strings come back without their terminating zero.
  virtual std::optional<MemoryValue> stored(const std::string& path, const std::string& name) = 0;
  virtual bool hasKey(const std::string& path) = 0;
};

// Each test executable links exactly one definition: the registry it tests.
std::unique_ptr<RegistryBench> makeRegistryBench();

}  // namespace orvanel::test
