// The properties dialog's settings: what FormShow shows, what OK writes, and the folder
// check that both rely on.
#include <algorithm>
#include <map>

#include "settings/reg_unit.h"
#include "tests/config/config_fixture.h"

namespace orvanel::test {
namespace {

using PropsSettings = ConfigTest;

// An empty registry is not an error: no message is kept, the empty folder text leaves the ships
// panel disabled, and the two flags start out opposite, sound on and "two same" off.
TEST_F(PropsSettings, NothingStoredShowsTheDefaults) {
  props.FormShow();
  EXPECT_EQ(props.DirEdit, "");
  EXPECT_TRUE(props.UsedList.empty());
  EXPECT_TRUE(props.PlanetUsedList.empty());
  EXPECT_FALSE(props.TwoSameBtnDown);
  EXPECT_TRUE(props.SoundBtnDown);
  EXPECT_EQ(props.BackComboIndex, 0);
  EXPECT_FALSE(props.AvailablePnlEnabled);
  EXPECT_TRUE(services.errors.empty());
}

TEST_F(PropsSettings, StoredSettingsShowInTheControls) {
  plantFleet();
  files.addFile(kShips + "Zeta.shp");
  // The capitals differ from the stored alpha.shp on purpose. A match that minded case would mark
  // the used entry as missing and offer ALPHA.SHP again among the available files.
  files.addFile(kShips + "ALPHA.SHP");
  files.addFile(kShips + "Beta.shp");
  files.addFile(kPlanets + "Moon.bmp");
  // Stored here without a closing backslash; the folder box must show one all the same.
  WriteShipDir(registry, "C:\\Fleet");
  WriteShipList(registry, {"Zeta.shp", "alpha.shp", "Gone.shp"});
  WritePlanetList(registry, {"Moon.bmp"});
  WriteAllowSame(registry, true);
  WriteSoundsOn(registry, false);
  WriteBackground(registry, 2);

  props.FormShow();

  EXPECT_EQ(props.DirEdit, "C:\\Fleet\\");
  // The order ignores case. Plain byte order would give Gone.shp, Zeta.shp, alpha.shp, since
  // capitals come before small letters.
  EXPECT_EQ(captionsOf(props.UsedList), (std::vector<std::string>{"alpha.shp", "Gone.shp", "Zeta.shp"}));
  std::vector<int> images;
  for (const FileListItem& item : props.UsedList.items()) images.push_back(item.imageIndex);
  EXPECT_EQ(images, (std::vector<int>{kFilePresentImage, kFileMissingImage, kFilePresentImage}))
      << "ALPHA.SHP on disk marks alpha.shp present";
  // Of the three ship files on disk two are already used, which leaves Beta.shp alone on offer.
  EXPECT_EQ(captionsOf(props.AvailableList), std::vector<std::string>{"Beta.shp"});
  EXPECT_EQ(captionsOf(props.PlanetUsedList), std::vector<std::string>{"Moon.bmp"});
  EXPECT_TRUE(props.PlanetAvailableList.empty());
  EXPECT_TRUE(props.TwoSameBtnDown);
  EXPECT_FALSE(props.SoundBtnDown);
  EXPECT_EQ(props.BackComboIndex, 2);
}

TEST_F(PropsSettings, ABackgroundKindTheBoxDoesNotOfferShowsNoSelectionAndOkStoresMinusOne) {
  const struct {
    std::int32_t stored;
    // Serves twice: as the index the box shows and as the number OK writes. A stored 3 shows as
    // -1, and OK then replaces the 3 by -1.
    int shown;
  } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, -1}, {-1, -1}};
  plantFleet();
  for (const auto& c : cases) {
    WriteBackground(registry, c.stored);
    // OK writes nothing without a usable folder, so one has to be stored before FormShow fills the
    // box.
    WriteShipDir(registry, kFleet);
    props.FormShow();
    EXPECT_EQ(props.BackComboIndex, c.shown) << c.stored;
    ASSERT_TRUE(props.OKBtnClick());
    // 99 is none of the expected numbers, so a read that left the variable alone could not pass
    // for a match.
    std::int32_t written = 99;
    ASSERT_TRUE(ReadBackground(registry, written));
    EXPECT_EQ(written, c.shown);
  }
}

TEST_F(PropsSettings, ASettingOfTheWrongTypeShowsItsDefaultAndSaysSo) {
  registry.setValue(kSettingsKey, "Sounds On", MemoryValue::string("yes"));
  registry.setValue(kSettingsKey, "Background", MemoryValue::string("2"));
  WriteAllowSame(registry, true);
  props.FormShow();
  EXPECT_TRUE(props.SoundBtnDown);
  EXPECT_EQ(props.BackComboIndex, 0);
  EXPECT_TRUE(props.TwoSameBtnDown);
  // Both bad settings are named in a single message, and the good "Allow Same" between them is
  // still read.
  ASSERT_EQ(services.errors.size(), 1u);
  EXPECT_NE(services.errors[0].find("Sounds On, Background"), std::string::npos) << services.errors[0];
}

TEST_F(PropsSettings, OkWritesEverySettingInSortedOrderWhenOnlyShipsExists) {
  files.addDirectory(kShips);  // no Planets folder
  files.addFile(kShips + "b.shp");
  // Only b.shp has a file. The other ships, and both planets without a folder, must survive OK,
  // because a missing file does not drop its entry.
  WriteShipList(registry, {"c.shp", "A.shp", "b.shp"});
  WritePlanetList(registry, {"Moon.bmp", "Earth.bmp"});
  props.FormShow();
  props.DirEdit = "  C:\\Fleet  ";
  props.TwoSameBtnDown = true;
  props.SoundBtnDown = false;
  props.BackComboIndex = 1;

  ASSERT_TRUE(props.OKBtnClick());

  std::string dir;
  ASSERT_TRUE(ReadShipDir(registry, dir));
  EXPECT_EQ(registry.value(kSettingsKey, "Ship Dir"), MemoryValue::string("C:\\Fleet\\"));
  std::vector<std::string> ships, planets;
  ReadShipList(registry, ships);
  ReadPlanetList(registry, planets);
  EXPECT_EQ(ships, (std::vector<std::string>{"A.shp", "b.shp", "c.shp"}));
  EXPECT_EQ(planets, (std::vector<std::string>{"Earth.bmp", "Moon.bmp"}));
  EXPECT_EQ(registry.value(kSettingsKey, "Allow Same"), MemoryValue::dword(1));
  EXPECT_EQ(registry.value(kSettingsKey, "Sounds On"), MemoryValue::dword(0));
  EXPECT_EQ(registry.value(kSettingsKey, "Background"), MemoryValue::dword(1));
}

// Every setting of the table, stored with a value other than its default, reaches its
// control and goes back as it was on OK, over other values stored meanwhile.
TEST_F(PropsSettings, EverySettingOfTheTableGoesThroughTheDialogUnchanged) {
  plantFleet();
  // With `first` set it stores the value that has to survive, otherwise a different one that OK
  // must overwrite.
  const auto store = [&](const SettingRow& row, bool first) {
    switch (row.type) {
      case SettingType::Folder: return WriteFolder(registry, row.id, first ? kFleet : "C:\\Elsewhere\\");
      case SettingType::List:
        return WriteList(registry, row.id, first ? std::vector<std::string>{"a.x", "b.x"} : std::vector<std::string>{});
      // For a flag that defaults to true, `first` gives true != true, so false is stored; the
      // second call gives false != true and stores the default.
      case SettingType::Flag: return WriteFlag(registry, row.id, first != DefaultFlag(row.id));
      case SettingType::Number:
        // Takes the choice after the default and wraps round: default 2 of 3 choices gives 3 % 3 =
        // 0. At least 2 as divisor avoids a division by zero, and also a modulo 1, which could
        // only give 0 and so might equal the default.
        return WriteNumber(registry, row.id, first ? (row.fallback + 1) % std::max(row.choices, 2) : row.fallback);
    }
  };
  // Snapshot of the values under the table's keys, named by key and value name. Rows that share a
  // key only fill in the same entries again.
  const auto stored = [&] {
    std::map<std::string, MemoryValue> values;
    for (const SettingRow& row : kSettings)
      for (const std::string& name : registry.valueNames(row.key)) values[row.key + ("\\" + name)] = *registry.value(row.key, name);
    return values;
  };
  for (const SettingRow& row : kSettings) store(row, true);
  const auto before = stored();
  const auto lists = std::count_if(std::begin(kSettings), std::end(kSettings),
                                   [](const SettingRow& row) { return row.type == SettingType::List; });
  // A list row counts once in the table's size and once more in `lists`, which makes up its two
  // entries. Without this check a setting that was never stored would be missing from both
  // snapshots and go unnoticed.
  ASSERT_EQ(before.size(), std::size(kSettings) + lists) << "every setting, and two entries of each list";

  props.FormShow();
  // Changed behind the dialog's back after FormShow, so the old values can only return if OK
  // writes every control, not just those the user touched.
  for (const SettingRow& row : kSettings) store(row, false);
  ASSERT_TRUE(props.OKBtnClick());

  EXPECT_EQ(stored(), before);
}

TEST_F(PropsSettings, OkWithoutAUsableFolderWritesNothingAndSaysNothing) {
  // A Planets folder alone is not enough for OK, which needs the Ships folder.
  files.addDirectory("C:\\NoShips\\Planets");
  // "C:\\NoShips" has to stay last, as the checks after the loop look at what this final round
  // left in the box and in ShipsDir.
  for (const char* folder : {"", "   ", "C:\\Nowhere", "C:\\NoShips"}) {
    props.DirEdit = folder;
    EXPECT_FALSE(props.OKBtnClick()) << folder;
    EXPECT_FALSE(registry.hasKey(kSettingsKey)) << folder;
    EXPECT_FALSE(props.AvailablePnlEnabled) << folder;
  }
  EXPECT_EQ(props.DirEdit, "C:\\NoShips\\") << "the box shows the tidied text after a failed check";
  EXPECT_EQ(props.ShipsDir, "C:\\NoShips\\Ships\\") << "set even though the subfolder is missing";
  EXPECT_TRUE(services.errors.empty());
}

// A refused value and a settings key that cannot be opened or created alike.
TEST(PropsSettingsSaved, AFailedRegistryWriteKeepsTheDialogOpenWithTheUsersInputAndSaysSo) {
  // Each kind of failure gets a ConfigWorld of its own, so neither errors nor registry values
  // carry over from the first round to the second.
  for (void (MemoryRegistry::*failure)(bool) : {&MemoryRegistry::failValueWrites, &MemoryRegistry::refuseKeys}) {
    ConfigWorld w;
    w.plantFleet();
    w.files.addFile(kShips + "a.shp");
    PropsModel& props = w.models.props;
    props.FormShow();
    props.DirEdit = kFleet;
    // Leaving the box makes the dialog list the folder's files. The next line takes front() of
    // that list, which must not be empty.
    props.DirEditExit();
    props.AvailableList.select(props.AvailableList.items().front().id);
    props.AddBtnClick();
    props.SoundBtnDown = false;
    (w.registry.*failure)(true);
    EXPECT_FALSE(props.OKBtnClick());
    (w.registry.*failure)(false);
    ASSERT_EQ(w.services.errors.size(), 1u);
    // rfind with position 0 finds only a match at the very start, so the rest of the message is
    // left open.
    EXPECT_EQ(w.services.errors[0].rfind("The settings could not be saved", 0), 0u) << w.services.errors[0];
    EXPECT_EQ(props.DirEdit, kFleet);
    EXPECT_EQ(props.UsedList.captions(), std::vector<std::string>{"a.shp"});
    EXPECT_FALSE(props.SoundBtnDown);
    EXPECT_FALSE(w.registry.value(kSettingsKey, "Ship Dir"));
  }
}

TEST_F(PropsSettings, CheckFoldersTidiesTheFolderText) {
  files.addDirectory("C:\\Work\\Fleet\\Ships");
  const struct {
    const char* typed;
    const char* tidied;
    // Whether a Ships folder lies below the tidied folder. The text is tidied either way:
    // "C:\\Work\\Fleet\\Ships" gains its backslash but fails, having no Ships folder inside it.
    bool result;
  } cases[] = {
      {"  C:\\Work\\Fleet \t", "C:\\Work\\Fleet\\", true},
      {"Fleet", "C:\\Work\\Fleet\\", true},
      {"C:\\Work\\Fleet\\Ships\\..", "C:\\Work\\Fleet\\", true},
      {"C:\\Work\\Fleet\\Ships", "C:\\Work\\Fleet\\Ships\\", false},
      {" \r\n ", "", false},
  };
  for (const auto& c : cases) {
    props.DirEdit = c.typed;
    EXPECT_EQ(props.CheckFolders(TFolderKind::fkShips), c.result) << c.typed;
    EXPECT_EQ(props.DirEdit, c.tidied) << c.typed;
  }
}

TEST_F(PropsSettings, EachPageChecksOnlyItsOwnSubfolderAndPanel) {
  files.addDirectory(kShips);
  props.DirEdit = kFleet;
  EXPECT_FALSE(props.CheckFolders(TFolderKind::fkPlanets));
  EXPECT_FALSE(props.PlanetAvailablePnlEnabled);
  // No check of the ships has run yet in this test, so this is still the value the panel started
  // with.
  EXPECT_TRUE(props.AvailablePnlEnabled) << "untouched by a check of the planets";
  EXPECT_EQ(props.PlanetsDir, kPlanets);
  EXPECT_TRUE(props.CheckFolders(TFolderKind::fkShips));
  EXPECT_TRUE(props.AvailablePnlEnabled);
}

TEST_F(PropsSettings, HelpOpensThePageTopicOnceAFolderWasFound) {
  props.HelpBtnClick();
  EXPECT_TRUE(services.helpShown.empty()) << "no help file before a check found the folder";
  files.addDirectory(kFleet);
  props.DirEdit = kFleet;
  props.CheckFolders(TFolderKind::fkShips);  // the folder exists, its subfolder not
  props.HelpBtnClick();
  props.ActivePage = 1;
  props.HelpBtnClick();
  // A failed check does not forget the help file found earlier, hence the third entry below: the
  // same file, and topic 140 because page 1 is still active.
  props.DirEdit = "C:\\Nowhere";
  props.CheckFolders(TFolderKind::fkShips);
  props.HelpBtnClick();
  const std::string help = "C:\\Fleet\\QELTA.hlp";
  EXPECT_EQ(services.helpShown, (std::vector<std::pair<std::string, int>>{{help, 130}, {help, 140}, {help, 140}}));
}

TEST_F(PropsSettings, TheFolderBrowserSetsTheFolderAndRefreshesAndACancelChangesNothing) {
  plantFleet();
  files.addFile(kShips + "Kestrel.shp");
  files.addFile(kPlanets + "Moon.bmp");
  props.DirEdit = "C:\\Typed";
  // No folder choice has been set yet, which the services treat as a cancelled browser.
  props.ShipDirBtnClick();
  EXPECT_EQ(props.DirEdit, "C:\\Typed");
  ASSERT_EQ(services.folderRequests.size(), 1u);
  EXPECT_EQ(services.folderRequests[0].title, "Browse for Folder");
  EXPECT_EQ(services.folderRequests[0].instruction, "Select the folder that contains all the shp and bmp files");

  // Chosen without a closing backslash, which the box gains; one choice refills the lists of both
  // pages.
  services.folderChoice = "C:\\Fleet";
  props.ShipDirBtnClick();
  EXPECT_EQ(props.DirEdit, kFleet);
  EXPECT_EQ(captionsOf(props.AvailableList), std::vector<std::string>{"Kestrel.shp"});
  EXPECT_EQ(captionsOf(props.PlanetAvailableList), std::vector<std::string>{"Moon.bmp"});
}

}  // namespace
}  // namespace orvanel::test
