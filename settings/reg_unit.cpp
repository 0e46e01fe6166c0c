/*
 * Each operation finds its setting's row in the settings table, opens the key that row names in
 * the given Registry, and reads or writes the values under the row's name. The operations by type
 * (folder, list, flag, number) do the work, and the functions named after one setting just pass it
 * on to them. Reads test that a value exists before reading it; writes go through keyForWriting,
 * which creates a missing key or throws.
 */
#include "settings/reg_unit.h"

#include <memory>
#include <optional>

#include "base/errors.h"
#include "base/registry.h"

namespace orvanel {

namespace {

// The check comes before any registry access, so passing a Flag setting to WriteList, say, fails
// here and leaves the registry as it was.
const SettingRow& rowOf(Setting setting, SettingType type) {
  const SettingRow& row = SettingOf(setting);
  ORVANEL_ASSERT(row.type == type, "RegUnit");
  return row;
}

std::string listValueName(const SettingRow& list, std::size_t position) {
  return list.name + std::to_string(position);
}

bool exists(const RegistryKey& key, const std::string& name) {
  return key.valueType(name) != RegistryValueType::Missing;
}

// A write that cannot reach its key has failed as surely as one whose value is refused,
// and is reported the same way.
std::unique_ptr<RegistryKey> keyForWriting(Registry& registry, const char* keyPath) {
  auto key = registry.openKey(keyPath, true);
  if (!key) throw RegistryError(std::string("The settings key ") + keyPath + " cannot be opened or created.");
  return key;
}

// A value of another type raises RegistryError; the key closes while the error
// unwinds, before it reaches the caller.
std::optional<std::int32_t> readInteger(Registry& registry, const SettingRow& row) {
  // Passing false keeps a mere read from creating the key: OutOfTheBoxRegistry takes a settings
  // key that exists, even empty, as a user who has settings.
  auto key = registry.openKey(row.key, false);
  if (!key || !exists(*key, row.name)) return std::nullopt;
  return key->readInteger(row.name);
}

void writeInteger(Registry& registry, const SettingRow& row, std::int32_t value) {
  keyForWriting(registry, row.key)->writeInteger(row.name, value);
}

}  // namespace

// `dir` is assigned last, once the value has been read and found not empty, so a false result
// leaves the caller's text alone.
bool ReadFolder(Registry& registry, Setting setting, std::string& dir) {
  const SettingRow& row = rowOf(setting, SettingType::Folder);
  try {
    auto key = registry.openKey(row.key, false);
    if (!key || !exists(*key, row.name)) return false;
    std::string stored = key->readString(row.name);
    if (stored.empty()) return false;
    // "C:\Fleet" becomes "C:\Fleet\", and "C:\Fleet\" stays as it is. The empty string has been
    // turned away above, so back() has a character to look at.
    if (stored.back() != '\\') stored += '\\';
    dir = std::move(stored);
    return true;
  } catch (const RegistryError&) {
    return false;
  }
}

void WriteFolder(Registry& registry, Setting setting, const std::string& dir) {
  const SettingRow& row = rowOf(setting, SettingType::Folder);
  keyForWriting(registry, row.key)->writeString(row.name, dir);
}

// A list ends at its first missing position; whatever lies behind a gap is not part of it.
bool ReadList(Registry& registry, Setting setting, std::vector<std::string>& list) {
  const SettingRow& row = rowOf(setting, SettingType::List);
  try {
    auto key = registry.openKey(row.key, false);
    // A missing key gives false, but a key without a first entry gives true with nothing appended,
    // so an empty stored list differs from an absent one.
    if (!key) return false;
    for (std::size_t position = 1;; ++position) {
      std::string name = listValueName(row, position);
      if (!exists(*key, name)) return true;
      list.push_back(key->readString(name));
    }
  } catch (const RegistryError&) {
    return false;
  }
}

// Stale entries of a longer list are deleted first so that the stored list ends right
// after the new last entry.
void WriteList(Registry& registry, Setting setting, const std::vector<std::string>& list) {
  const SettingRow& row = rowOf(setting, SettingType::List);
  auto key = keyForWriting(registry, row.key);
  // Writing 2 entries over a stored 5 deletes entries 3, 4 and 5 and stops at the missing 6. An
  // entry behind an older gap can stay, but no read gets past the gap to reach it.
  for (std::size_t position = list.size() + 1;; ++position) {
    std::string name = listValueName(row, position);
    if (!exists(*key, name)) break;
    key->deleteValue(name);
  }
  // An empty list writes nothing here; the loop above has then begun at 1 and left no first entry
  // to read.
  for (std::size_t position = 1; position <= list.size(); ++position) {
    key->writeString(listValueName(row, position), list[position - 1]);
  }
}

// `flag` changes only when a value is stored, so a caller can set it to the default beforehand.
bool ReadFlag(Registry& registry, Setting setting, bool& flag) {
  auto stored = readInteger(registry, rowOf(setting, SettingType::Flag));
  if (stored) flag = *stored != 0;
  return stored.has_value();
}

void WriteFlag(Registry& registry, Setting setting, bool flag) {
  writeInteger(registry, rowOf(setting, SettingType::Flag), flag ? 1 : 0);
}

// The number is passed on as stored, without a check against the row's `choices`; a caller that
// needs that range has to test for it.
bool ReadNumber(Registry& registry, Setting setting, std::int32_t& number) {
  auto stored = readInteger(registry, rowOf(setting, SettingType::Number));
  if (stored) number = *stored;
  return stored.has_value();
}

void WriteNumber(Registry& registry, Setting setting, std::int32_t number) {
  writeInteger(registry, rowOf(setting, SettingType::Number), number);
}

bool ReadShipList(Registry& registry, std::vector<std::string>& list) {
  return ReadList(registry, Setting::ShipFiles, list);
}

void WriteShipList(Registry& registry, const std::vector<std::string>& list) {
  WriteList(registry, Setting::ShipFiles, list);
}

bool ReadPlanetList(Registry& registry, std::vector<std::string>& list) {
  return ReadList(registry, Setting::Planets, list);
}

void WritePlanetList(Registry& registry, const std::vector<std::string>& list) {
  WriteList(registry, Setting::Planets, list);
}

bool ReadShipDir(Registry& registry, std::string& dir) { return ReadFolder(registry, Setting::ShipDir, dir); }

void WriteShipDir(Registry& registry, const std::string& dir) { WriteFolder(registry, Setting::ShipDir, dir); }

bool ReadAllowSame(Registry& registry, bool& flag) { return ReadFlag(registry, Setting::AllowSame, flag); }

void WriteAllowSame(Registry& registry, bool flag) { WriteFlag(registry, Setting::AllowSame, flag); }

bool ReadSoundsOn(Registry& registry, bool& flag) { return ReadFlag(registry, Setting::SoundsOn, flag); }

void WriteSoundsOn(Registry& registry, bool flag) { WriteFlag(registry, Setting::SoundsOn, flag); }

bool ReadBackground(Registry& registry, std::int32_t& kind) { return ReadNumber(registry, Setting::Background, kind); }

void WriteBackground(Registry& registry, std::int32_t kind) { WriteNumber(registry, Setting::Background, kind); }

bool ReadSize(Registry& registry, std::int32_t& size) { return ReadNumber(registry, Setting::Size, size); }

void WriteSize(Registry& registry, std::int32_t size) { WriteNumber(registry, Setting::Size, size); }

bool ReadOtherMonitors(Registry& registry, std::int32_t& shown) {
  return ReadNumber(registry, Setting::OtherMonitors, shown);
}

}  // namespace orvanel
