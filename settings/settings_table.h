// The screen saver's settings, one row each: where each lives under the current user's
// registry, its type, and what a reader applies when nothing is stored.
//
// RegUnit stores every setting by its row, the scene and the properties dialog take
// their defaults from here, and the dialog binds a control to every Setting in a switch
// that the compiler checks. Tests hold the README's settings table, the installer's
// script and scripts/fleet-settings.sh to these rows. So a new setting is a new Setting
// and its row, and the compiler and those tests point to whatever else must know of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace orvanel {

// The backdrop kind, stored as "Background".
enum TBackgroundKind : std::uint8_t { bgSpace = 0, bgDesktop = 1, bgBlack = 2 };
inline constexpr std::int32_t kBackgroundKinds = 3;

// The battle's size on a large screen, stored as "Size": every pixel as it is, or a whole
// factor larger where the screen has room for it (platform/scene_scale.h).
enum SceneSize : std::uint8_t { szActualPixels = 0, szFitTheScreen = 1 };
inline constexpr std::int32_t kSceneSizes = 2;

// What the monitors beyond the main one show while the scene runs, stored as "Other
// Monitors": black, or each a battle of its own (platform/monitor_plan.h).
enum OtherMonitors : std::uint8_t { omBlack = 0, omOwnBattles = 1 };
inline constexpr std::int32_t kOtherMonitorChoices = 2;

inline constexpr const char* kSettingsKey = "Software\\Kestwick\\Orvanel Screen Saver";
inline constexpr const char* kShipFilesKey = "Software\\Kestwick\\Orvanel Screen Saver\\Ship Files";
inline constexpr const char* kPlanetsKey = "Software\\Kestwick\\Orvanel Screen Saver\\Planets";

enum class Setting { ShipDir, ShipFiles, Planets, AllowSame, SoundsOn, Background, Size, OtherMonitors };
inline constexpr std::size_t kSettingCount = static_cast<std::size_t>(Setting::OtherMonitors) + 1;  // the last one + 1

enum class SettingType {
  Folder,  // REG_SZ (a REG_EXPAND_SZ is read unexpanded), read back ending in one "\"
  List,    // REG_SZ values name1, name2, ... in a key of their own, read up to the first gap
  Flag,    // REG_DWORD, written as 1 or 0, read as true when it is not 0
  Number,  // REG_DWORD, a 32-bit signed integer stored as given
};

struct SettingRow {
  Setting id;
  SettingType type;
  const char* key;        // the settings key, or a list's own key below it
  const char* name;       // the value's name; a list's values are this followed by 1, 2, ...
  std::int32_t fallback;  // a Flag's or Number's value when none is stored
  std::int32_t choices;   // a Number's meaningful values are 0 to choices - 1; 0: any
  std::int32_t newUser;   // a Flag's or Number's value for a user who has no settings at all
};

// In the order in which the properties dialog reads and writes them. A missing folder
// has no fallback (the scene cannot run, the dialog shows an empty box); a missing list
// is empty. A user who already has settings keeps the battle they know when a setting
// is added (its fallback); a new user gets what suits today's screens (settings/out_of_the_box).
inline constexpr SettingRow kSettings[] = {
    // setting              type                  key            name              fallback        choices               new user
    {Setting::ShipDir,       SettingType::Folder, kSettingsKey,  "Ship Dir",       0,              0,                    0},
    {Setting::ShipFiles,     SettingType::List,   kShipFilesKey, "Ship",           0,              0,                    0},
    {Setting::Planets,       SettingType::List,   kPlanetsKey,   "Planet",         0,              0,                    0},
    {Setting::AllowSame,     SettingType::Flag,   kSettingsKey,  "Allow Same",     false,          0,                    false},
    {Setting::SoundsOn,      SettingType::Flag,   kSettingsKey,  "Sounds On",      true,           0,                    true},
    {Setting::Background,    SettingType::Number, kSettingsKey,  "Background",     bgSpace,        kBackgroundKinds,     bgSpace},
    {Setting::Size,          SettingType::Number, kSettingsKey,  "Size",           szActualPixels, kSceneSizes,          szFitTheScreen},
    {Setting::OtherMonitors, SettingType::Number, kSettingsKey,  "Other Monitors", omBlack,        kOtherMonitorChoices, omBlack},
};

constexpr const SettingRow& SettingOf(Setting id) { return kSettings[static_cast<std::size_t>(id)]; }
constexpr bool DefaultFlag(Setting id) { return SettingOf(id).fallback != 0; }
constexpr std::int32_t DefaultNumber(Setting id) { return SettingOf(id).fallback; }

constexpr bool EverySettingHasItsRowInPlace() {
  if (std::size(kSettings) != kSettingCount) return false;
  for (std::size_t i = 0; i < kSettingCount; ++i)
    if (static_cast<std::size_t>(kSettings[i].id) != i) return false;
  return true;
}
static_assert(EverySettingHasItsRowInPlace(), "kSettingCount Settings, each with its row in kSettings in its own place");

}  // namespace orvanel
