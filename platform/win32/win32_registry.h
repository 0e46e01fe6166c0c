// Win32Registry: the Registry over the real registry of the current user
// (HKEY_CURRENT_USER), through the ANSI API with full access. Each open key owns its
// handle and closes it when destroyed, so no handle outlives the key object, also when
// an error unwinds through the caller.
//
// Strings come back without their terminating zero and end at the first zero byte, so
// a REG_SZ stored without a terminator reads right as well; strings are written as
// REG_SZ including the terminating zero. Deleting a value that is already gone counts
// as done.
#pragma once

#include <memory>
#include <string>

#include "base/registry.h"

namespace orvanel {

class Win32Registry : public Registry {
 public:
  std::unique_ptr<RegistryKey> openKey(const std::string& path, bool create) override;
};

}  // namespace orvanel
