#include "settings/reg_unit.h"

#include <memory>
#include <optional>

#include "base/errors.h"
#include "base/registry.h"

namespace orvanel {

namespace {

constexpr const char* kShipDirValue = "Ship Dir";
constexpr const char* kAllowSameValue = "Allow Same";
constexpr const char* kSoundsOnValue = "Sounds On";
constexpr const char* kBackgroundValue = "Background";

std::string listValueName(const char* prefix, std::size_t position) {
  return prefix + std::to_string(position);
}

bool exists(const RegistryKey& key, const std::string& name) {
  return key.valueType(name) != RegistryValueType::Missing;
}

// A list ends at its first missing position; whatever lies behind a gap is not part of it.
bool readList(Registry& registry, const char* keyPath, const char* prefix, std::vector<std::string>& list) {
  try {
    auto key = registry.openKey(keyPath, false);
    if (!key) return false;
    for (std::size_t position = 1;; ++position) {
      std::string name = listValueName(prefix, position);
      if (!exists(*key, name)) return true;
      list.push_back(key->readString(name));
    }
  } catch (const RegistryError&) {
    return false;
  }
}

// A write that cannot reach its key has failed as surely as one whose value is refused,
// and is reported the same way.
std::unique_ptr<RegistryKey> keyForWriting(Registry& registry, const char* keyPath) {
  auto key = registry.openKey(keyPath, true);
  if (!key) throw RegistryError(std::string("The settings key ") + keyPath + " cannot be opened or created.");
  return key;
}

// Stale entries of a longer list are deleted first so that the stored list ends right
// after the new last entry.
void writeList(Registry& registry, const char* keyPath, const char* prefix, const std::vector<std::string>& list) {
  auto key = keyForWriting(registry, keyPath);
  for (std::size_t position = list.size() + 1;; ++position) {
    std::string name = listValueName(prefix, position);
    if (!exists(*key, name)) break;
    key->deleteValue(name);
  }
  for (std::size_t position = 1; position <= list.size(); ++position) {
    key->writeString(listValueName(prefix, position), list[position - 1]);
  }
}

// A value of another type raises RegistryError; the key closes while the error
// unwinds, before it reaches the caller.
std::optional<std::int32_t> readSetting(Registry& registry, const char* name) {
  auto key = registry.openKey(kSettingsKey, false);
  if (!key || !exists(*key, name)) return std::nullopt;
  return key->readInteger(name);
}

void writeSetting(Registry& registry, const char* name, std::int32_t value) {
  keyForWriting(registry, kSettingsKey)->writeInteger(name, value);
}

bool readFlag(Registry& registry, const char* name, bool& flag) {
  auto stored = readSetting(registry, name);
  if (stored) flag = *stored != 0;
  return stored.has_value();
}

}  // namespace

bool ReadShipList(Registry& registry, std::vector<std::string>& list) {
  return readList(registry, kShipFilesKey, "Ship", list);
}

void WriteShipList(Registry& registry, const std::vector<std::string>& list) {
  writeList(registry, kShipFilesKey, "Ship", list);
}

bool ReadPlanetList(Registry& registry, std::vector<std::string>& list) {
  return readList(registry, kPlanetsKey, "Planet", list);
}

void WritePlanetList(Registry& registry, const std::vector<std::string>& list) {
  writeList(registry, kPlanetsKey, "Planet", list);
}

bool ReadShipDir(Registry& registry, std::string& dir) {
  try {
    auto key = registry.openKey(kSettingsKey, false);
    if (!key || !exists(*key, kShipDirValue)) return false;
    std::string stored = key->readString(kShipDirValue);
    if (stored.empty()) return false;
    if (stored.back() != '\\') stored += '\\';
    dir = std::move(stored);
    return true;
  } catch (const RegistryError&) {
    return false;
  }
}

void WriteShipDir(Registry& registry, const std::string& dir) {
  keyForWriting(registry, kSettingsKey)->writeString(kShipDirValue, dir);
}

bool ReadAllowSame(Registry& registry, bool& flag) { return readFlag(registry, kAllowSameValue, flag); }

void WriteAllowSame(Registry& registry, bool flag) { writeSetting(registry, kAllowSameValue, flag ? 1 : 0); }

bool ReadSoundsOn(Registry& registry, bool& flag) { return readFlag(registry, kSoundsOnValue, flag); }

void WriteSoundsOn(Registry& registry, bool flag) { writeSetting(registry, kSoundsOnValue, flag ? 1 : 0); }

bool ReadBackground(Registry& registry, std::int32_t& kind) {
  auto stored = readSetting(registry, kBackgroundValue);
  if (stored) kind = *stored;
  return stored.has_value();
}

void WriteBackground(Registry& registry, std::int32_t kind) { writeSetting(registry, kBackgroundValue, kind); }

}  // namespace orvanel
