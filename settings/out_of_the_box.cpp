/*
 * Gives a user without a settings key working settings, taken from the first listed folder that
 * holds ship files. OutOfTheBoxRegistry stands in front of the user's registry and decides at each
 * openKey whether to answer from that choice or pass the call on. Its answers are read-only keys
 * built in memory for each call, so the user's registry is not changed by them. The result of the
 * folder search is kept, but the user's key is looked up again each time, so the user's own
 * settings take over once it exists.
 */
#include "settings/out_of_the_box.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string_view>
#include <variant>

#include "base/errors.h"
#include "base/file_system.h"
#include "settings/reg_unit.h"
#include "settings/settings_table.h"

namespace orvanel {

namespace {

// Sorting makes the numbering in listKey independent of the listing's order. The comparison is by
// character code, so "B.shp" comes before "a.shp".
std::vector<std::string> sortedFiles(const FileSystem& files, const std::string& folder, const char* pattern) {
  std::vector<std::string> names = files.listFiles(folder, pattern);
  std::sort(names.begin(), names.end());
  return names;
}

// One key of the chosen settings, as the settings store reads it. Nothing can be
// written to it: writes open the user's own key.
class ChosenKey : public RegistryKey {
 public:
  using Value = std::variant<std::string, std::int32_t>;

  void set(std::string name, Value value) { values_.insert_or_assign(std::move(name), std::move(value)); }

  RegistryValueType valueType(const std::string& name) const override {
    const auto found = values_.find(name);
    if (found == values_.end()) return RegistryValueType::Missing;
    return std::holds_alternative<std::string>(found->second) ? RegistryValueType::String : RegistryValueType::DWord;
  }
  std::string readString(const std::string& name) const override { return read<std::string>(name); }
  std::int32_t readInteger(const std::string& name) const override { return read<std::int32_t>(name); }
  void writeString(const std::string& name, const std::string&) override { refuse(name); }
  void writeInteger(const std::string& name, std::int32_t) override { refuse(name); }
  void deleteValue(const std::string& name) override { refuse(name); }

 private:
  // A missing name and a value of the other type throw the same error; nothing is converted.
  template <typename T>
  T read(const std::string& name) const {
    const auto found = values_.find(name);
    if (found == values_.end() || !std::holds_alternative<T>(found->second)) {
      throw RegistryError("The setting " + name + " cannot be read as asked");
    }
    return std::get<T>(found->second);
  }
  [[noreturn]] static void refuse(const std::string& name) {
    throw RegistryError("The setting " + name + " cannot be written here");
  }

  std::map<std::string, Value> values_;
};

// Numbers start at 1: prefix "P" with two names gives P1 and P2. No names give a key without
// values, not a null pointer.
std::unique_ptr<RegistryKey> listKey(const char* prefix, const std::vector<std::string>& names) {
  auto key = std::make_unique<ChosenKey>();
  for (std::size_t i = 0; i < names.size(); ++i) key->set(prefix + std::to_string(i + 1), names[i]);
  return key;
}

}  // namespace

// The order of the folders is their priority, and each must end in a separator. A folder with
// ships but no planets is still chosen, with an empty planet list.
std::optional<OutOfTheBoxSettings> ChooseOutOfTheBoxFleet(const FileSystem& files,
                                                          const std::vector<std::string>& fleetFolders) {
  for (const std::string& folder : fleetFolders) {
    if (folder.empty()) continue;
    std::vector<std::string> ships = sortedFiles(files, folder + "Ships\\", "*.shp");
    if (ships.empty()) continue;
    return OutOfTheBoxSettings{folder, std::move(ships), sortedFiles(files, folder + "Planets\\", "*.bmp")};
  }
  return std::nullopt;
}

// "D:\Data" and "D:\Data\" give the same result. An empty folder stays empty, which
// ChooseOutOfTheBoxFleet skips.
std::string ProgramFolderIn(const std::string& dataFolder) {
  if (dataFolder.empty()) return {};
  const bool separated = dataFolder.back() == '\\';
  return dataFolder + (separated ? "" : "\\") + "Orvanel Screen Saver\\";
}

OutOfTheBoxRegistry::OutOfTheBoxRegistry(Registry& user, const FileSystem& files, std::vector<std::string> fleetFolders)
    : user_(user), files_(files), fleetFolders_(std::move(fleetFolders)) {}

const std::optional<OutOfTheBoxSettings>& OutOfTheBoxRegistry::chosen() {
  // A flag of its own, because an empty chosen_ is also a valid result and must not start the
  // search again.
  if (!chose_) {
    chosen_ = ChooseOutOfTheBoxFleet(files_, fleetFolders_);
    chose_ = true;
  }
  return chosen_;
}

// Opened without creating: creating the key here would itself end the offer.
bool OutOfTheBoxRegistry::userHasSettings() { return user_.openKey(kSettingsKey, false) != nullptr; }

std::unique_ptr<RegistryKey> OutOfTheBoxRegistry::openKey(const std::string& path, bool create) {
  // In the test below chosen() stands last, so the folders are searched only for a read of these
  // keys by a user without settings.
  const bool settingsKey = path == kSettingsKey || path == kShipFilesKey || path == kPlanetsKey;
  // Writes, other keys, a user who has a settings key, and no fleet to offer: the
  // user's registry as it is.
  if (create || !settingsKey || userHasSettings() || !chosen()) return user_.openKey(path, create);
  const OutOfTheBoxSettings& settings = *chosen();
  if (path == kShipFilesKey) return listKey(SettingOf(Setting::ShipFiles).name, settings.ships);
  if (path == kPlanetsKey) return listKey(SettingOf(Setting::Planets).name, settings.planets);
  // The fleet's folder, and every other setting as a reader's default gives it.
  auto key = std::make_unique<ChosenKey>();
  for (const SettingRow& row : kSettings) {
    if (std::string_view(row.key) != kSettingsKey) continue;
    // Each row of type Folder under this key gets the fleet's folder, so another such row added to
    // the table would get it too.
    if (row.type == SettingType::Folder) key->set(row.name, settings.shipDir);
    else key->set(row.name, row.fallback);
  }
  return key;
}

}  // namespace orvanel
