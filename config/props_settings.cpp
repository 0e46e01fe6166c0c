// The properties dialog's settings: which control shows each setting of the table while
// the dialog is open, reading a stored setting into its control and writing it back.
#include "base/errors.h"
#include "config/props_model.h"
#include "settings/reg_unit.h"

namespace orvanel {

namespace {

// Flags and numbers raise for a value of the wrong type: `value` then keeps the default
// it came with, and the setting's name is noted for the one message FormShow shows.
template <typename T>
void readNoting(Registry& registry, bool (*read)(Registry&, Setting, T&), const SettingRow& row, T& value,
                std::vector<std::string>& unreadable) {
  try {
    read(registry, row.id, value);
  } catch (const RegistryError&) {
    unreadable.emplace_back(row.name);
  }
}

void show(Registry& registry, const SettingRow& row, std::string& folder, std::vector<std::string>&) {
  std::string stored;
  if (ReadFolder(registry, row.id, stored)) folder = stored;
}

void show(Registry& registry, const SettingRow& row, FileList& used, std::vector<std::string>&) {
  std::vector<std::string> names;
  ReadList(registry, row.id, names);
  used.clear();
  for (const std::string& name : names) used.add(name, kFilePresentImage);
}

void show(Registry& registry, const SettingRow& row, bool& down, std::vector<std::string>& unreadable) {
  down = DefaultFlag(row.id);
  readNoting(registry, ReadFlag, row, down, unreadable);
}

// A stored number that the control does not offer leaves it without a selection.
void show(Registry& registry, const SettingRow& row, int& index, std::vector<std::string>& unreadable) {
  std::int32_t stored = DefaultNumber(row.id);
  readNoting(registry, ReadNumber, row, stored, unreadable);
  index = row.choices == 0 || (stored >= 0 && stored < row.choices) ? stored : -1;
}

void save(Registry& registry, const SettingRow& row, const std::string& folder) {
  WriteFolder(registry, row.id, folder);
}

// In the lists' sorted, displayed order.
void save(Registry& registry, const SettingRow& row, const FileList& used) {
  WriteList(registry, row.id, used.captions());
}

void save(Registry& registry, const SettingRow& row, bool down) { WriteFlag(registry, row.id, down); }

void save(Registry& registry, const SettingRow& row, int index) { WriteNumber(registry, row.id, index); }

}  // namespace

PropsModel::SettingControl PropsModel::controlOf(Setting setting) {
  switch (setting) {
    case Setting::ShipDir:
      return &DirEdit;
    case Setting::ShipFiles:
      return &UsedList;
    case Setting::Planets:
      return &PlanetUsedList;
    case Setting::AllowSame:
      return &TwoSameBtnDown;
    case Setting::SoundsOn:
      return &SoundBtnDown;
    case Setting::Background:
      return &BackComboIndex;
    case Setting::Size:
      return &SizeComboIndex;
    case Setting::OtherMonitors:
      break;
  }
  return &MonitorsComboIndex;
}

void PropsModel::showSetting(const SettingRow& row, std::vector<std::string>& unreadable) {
  std::visit([&](auto* control) { show(registry_, row, *control, unreadable); }, controlOf(row.id));
}

void PropsModel::saveSetting(const SettingRow& row) {
  std::visit([&](auto* control) { save(registry_, row, *control); }, controlOf(row.id));
}

}  // namespace orvanel
