// The settings table against the texts outside the program that name settings: the
// README's table of them, the installer's script and scripts/fleet-settings.sh. Each
// names the settings key as the table does; the README and the script that resets a
// prefix's settings name every setting of the table with its default, and the installer
// writes none.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "settings/settings_table.h"
#include "tests/support/source_files.h"

namespace orvanel {
namespace {

std::string sourceText(const char* path) {
  const std::vector<std::uint8_t> bytes = test::ReadBytes(test::SourceDir() / path);
  return {bytes.begin(), bytes.end()};
}

// All matches of `pattern` in `text`, each as its groups.
std::vector<std::vector<std::string>> matches(const std::string& text, const std::string& pattern) {
  std::vector<std::vector<std::string>> found;
  const std::regex expression(pattern);
  for (auto m = std::sregex_iterator(text.begin(), text.end(), expression); m != std::sregex_iterator(); ++m)
    found.emplace_back(m->begin() + 1, m->end());
  return found;
}

// A list's own key below the settings key: "Ship Files".
std::string listKeyName(const SettingRow& row) { return std::string(row.key).substr(std::string(kSettingsKey).size() + 1); }

const SettingRow* valueNamed(const std::string& name) {
  for (const SettingRow& row : kSettings)
    if (row.type != SettingType::List && name == row.name) return &row;
  return nullptr;
}

std::set<std::string> valueNames() {
  std::set<std::string> names;
  for (const SettingRow& row : kSettings)
    if (row.type != SettingType::List) names.insert(row.name);
  return names;
}

// "Ship Files:Ship" for each list.
std::set<std::string> listsWithPrefixes() {
  std::set<std::string> lists;
  for (const SettingRow& row : kSettings)
    if (row.type == SettingType::List) lists.insert(listKeyName(row) + ":" + row.name);
  return lists;
}

// A value written under the settings key by a script: the table's name, the registry
// type of its setting's type, and a flag's or number's default.
void expectStoredAsTheTableSays(const std::string& name, bool isNumber, const std::string& value) {
  SCOPED_TRACE(name);
  const SettingRow* row = valueNamed(name);
  ASSERT_NE(row, nullptr) << "not a setting of the table";
  if (row->type == SettingType::Folder) {
    EXPECT_FALSE(isNumber);
    return;
  }
  EXPECT_TRUE(isNumber);
  EXPECT_EQ(value, std::to_string(row->fallback)) << "the default";
}

TEST(SettingsTable, KeysOfListsLieBelowTheSettingsKey) {
  for (const SettingRow& row : kSettings) {
    SCOPED_TRACE(row.name);
    const std::string key = row.key;
    if (row.type == SettingType::List) {
      EXPECT_EQ(key.rfind(std::string(kSettingsKey) + "\\", 0), 0u);
      EXPECT_EQ(listKeyName(row).find('\\'), std::string::npos);
    } else {
      EXPECT_EQ(key, kSettingsKey);
    }
  }
}

TEST(SettingsTable, TheReadmeListsEverySettingWithItsDefault) {
  const std::string readme = sourceText("README.md");
  const auto start = readme.find("These are all the settings, under `HKEY_CURRENT_USER\\" + std::string(kSettingsKey) + "`");
  ASSERT_NE(start, std::string::npos) << "the README's settings table lost its heading or its key";
  std::istringstream lines(readme.substr(start));
  std::string line;
  // The heading's paragraph, up to the table.
  while (std::getline(lines, line) && !line.starts_with("|")) {
  }
  std::set<std::string> values, lists;
  while (std::getline(lines, line) && (line.empty() || line.starts_with("|"))) {
    std::smatch cells;
    if (!std::regex_match(line, cells, std::regex(R"(\| `([^`]+)` \|.*\| ([^|]+) \|)"))) continue;
    const std::string name = cells[1];
    std::smatch list;
    if (std::regex_match(name, list, std::regex(R"((.+)\\(.+)1…)"))) {
      lists.insert(list.str(1) + ":" + list.str(2));
      continue;
    }
    values.insert(name);
    const SettingRow* row = valueNamed(name);
    ASSERT_NE(row, nullptr) << name << " is not a setting of the table";
    if (row->type == SettingType::Flag || row->type == SettingType::Number) {
      EXPECT_EQ(cells.str(2), std::to_string(row->fallback)) << name << "'s default";
    }
  }
  EXPECT_EQ(values, valueNames());
  EXPECT_EQ(lists, listsWithPrefixes());
}

// The installer names the key once (its uninstaller removes it with /REMOVESETTINGS) and
// writes no setting: it runs elevated, where HKCU is the administrator's, and a user
// without settings gets the installed fleet from the program. The one key it writes
// under HKCU is the running account's choice of screen saver.
TEST(SettingsTable, TheInstallerNamesTheKeyOnceAndWritesNoSetting) {
  const std::string script = sourceText("installer/orvanel.nsi");
  std::map<std::string, std::string> defines;
  for (const auto& define : matches(script, R"re(!define (\w+) "([^"]*)")re")) defines[define[0]] = define[1];
  // ${NAME} in a define's value stands for that define's value.
  const auto expanded = [&defines](std::string text) {
    for (std::smatch use; std::regex_search(text, use, std::regex(R"re(\$\{(\w+)\})re"));) {
      EXPECT_TRUE(defines.contains(use.str(1))) << use.str(1) << " is not defined";
      text = use.prefix().str() + defines[use.str(1)] + use.suffix().str();
    }
    return text;
  };
  EXPECT_EQ(expanded("${SETTINGS_KEY}"), kSettingsKey);
  EXPECT_EQ(script.find(kSettingsKey), script.rfind(kSettingsKey)) << "the key is spelt out again instead of ${SETTINGS_KEY}";

  std::set<std::string> userKeysWritten;
  for (const auto& write : matches(script, R"re(WriteReg\S+ HKCU "([^"]*)")re")) userKeysWritten.insert(expanded(write[0]));
  EXPECT_EQ(userKeysWritten, std::set<std::string>{"Control Panel\\Desktop"});
}

// The script points a Wine prefix at a fleet and puts every other setting back to its
// default, so it writes each one.
TEST(SettingsTable, TheFleetScriptWritesEverySettingOfTheTable) {
  const std::string script = sourceText("scripts/fleet-settings.sh");
  const auto keys = matches(script, R"re(local key='HKCU\\([^']*)')re");
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(keys[0][0], kSettingsKey);

  std::set<std::string> written;
  for (const auto& add : matches(script, R"re(wine reg add "\$key" /v "([^"]*)" /t (REG_\w+) /d (\S+))re")) {
    written.insert(add[0]);
    expectStoredAsTheTableSays(add[0], add[1] == "REG_DWORD", add[2]);
  }
  EXPECT_EQ(written, valueNames());

  std::set<std::string> lists;
  for (const auto& list : matches(script, R"re("([^":]+):([^":]+):[^":]+:[^":]+")re")) lists.insert(list[0] + ":" + list[1]);
  EXPECT_EQ(lists, listsWithPrefixes());
}

}  // namespace
}  // namespace orvanel
