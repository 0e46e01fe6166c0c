// A user's fleet is the user's own: the dialog opens on the fleet the battle shows, and
// the first OK of a user without settings copies a fleet that is not theirs to change
// into their own folder and stores that folder; a copy that fails stores nothing and
// keeps every choice.
#include <optional>

#include "settings/reg_unit.h"
#include "tests/config/config_fixture.h"

namespace orvanel::test {
namespace {

using Names = std::vector<std::string>;

// The folder constants that files are planted in end in a separator, so a relative name can be
// appended directly.
const std::string kInstalled = "C:\\ProgramData\\Orvanel Screen Saver\\";
// Windows forbids angle brackets in file names, so this text cannot clash with a real folder.
const std::string kBuiltIn = "<built-in fleet>\\";
const std::string kUserData = "C:\\Users\\me\\AppData\\Roaming";
const std::string kOwn = kUserData + "\\Orvanel Screen Saver\\";
// The two status lines name the folder without the trailing separator that kOwn carries.
const std::string kOwnLine = "OK copies this fleet to " + kUserData + "\\Orvanel Screen Saver";
const std::string kNowLine = "Your fleet now lives in " + kUserData + "\\Orvanel Screen Saver";
// Ends in a line break because the cause of the failure follows on its own line.
const std::string kFailed = "The fleet could not be copied to your own folder, so nothing was saved:\r\n";

// Names are relative to the fleet folder, so the same list serves to plant the source and to check
// the copy.
const Names kBuiltInFiles = {"Ships\\Kestrel.shp", "Ships\\Kestrel.bmp", "Planets\\Ring.bmp"};
const Names kInstalledFiles = {"Ships\\Wasp.shp", "Ships\\Corsair.shp", "Ships\\Corsair.bmp", "Planets\\Moon.bmp"};

// The built-in fleet and, when asked, an installed one, both out of the user's reach;
// the user's application data is there, empty.
struct OwnFleetWorld : ConfigWorld {
  // The base gets both folders, installed first, whether or not the installed one is planted.
  // Without it the dialog is expected to fall back to the built-in fleet.
  OwnFleetWorld(bool installed, const std::string& own) : ConfigWorld({kInstalled, kBuiltIn}, own) {
    plant(kBuiltIn, kBuiltInFiles);
    if (installed) plant(kInstalled, kInstalledFiles);
    // Just the parent is made. That kOwn does not exist yet lets the tests take its later
    // existence as the sign of a copy.
    files.addDirectory(kUserData);
  }
  void plant(const std::string& folder, const Names& names) {
    // The contents are derived from the relative name, so a copied file can be recognised without
    // keeping its source bytes.
    for (const std::string& name : names) files.addFile(folder + name, "bytes of " + name);
    files.setReadOnly(folder + "Ships");
    files.setReadOnly(folder + "Planets");
  }
  // Gives numbers and texts alike as text, so one comparison serves both: a stored DWORD 0 reads
  // as "0". A value that is not there gives nullopt, which differs from a stored empty text.
  std::optional<std::string> stored(const char* name) const {
    const auto value = registry.value(kSettingsKey, name);
    return value ? std::optional(value->type == RegistryValueType::DWord ? std::to_string(value->number) : value->text)
                 : std::nullopt;
  }
  // Reads back from the registry, not from the dialog. Whatever is not UsedList is read as the
  // planet list.
  Names storedList(ListId list) {
    Names names;
    if (list == ListId::UsedList) ReadShipList(registry, names);
    else ReadPlanetList(registry, names);
    return names;
  }
};

// NoKey is the user without settings, for whom the dialog picks a fleet. EmptyKey has the settings
// key with no values in it and counts as having settings, so the dialog shows an empty folder and
// OK refuses. InstalledStored names the installed fleet in the settings.
enum class User { NoKey, EmptyKey, InstalledStored };

// What is stored and what is copied vary separately: a folder of the user's own is stored with no
// copy made, so storedDir is set while copied is null.
struct Case {
  const char* name;
  User user;
  bool installed;
  std::string own;         // the user's own fleet folder, as the program finds it
  const char* typed;       // the folder the user types before OK; nullptr: as shown
  std::string shown;       // the folder box once shown
  Names ships, planets;    // the used lists once shown
  std::string line;        // where the fleet will live, once shown
  const char* storedDir;   // nullptr: OK stores nothing and the dialog stays
  const Names* copied;     // the files now in the user's folder, nullptr: no folder made
};

TEST(OwnFleet, TheDialogOpensOnTheBattlesFleetAndTheFirstOkKeepsItInTheUsersFolder) {
  // The pointers from kOwn.c_str() and kInstalled.c_str() stay valid because those strings are
  // constants that outlive the table.
  const Case cases[] = {
      {"the built-in fleet", User::NoKey, false, kOwn, nullptr, kBuiltIn, {"Kestrel.shp"}, {"Ring.bmp"}, kOwnLine,
       kOwn.c_str(), &kBuiltInFiles},
      {"the installed fleet", User::NoKey, true, kOwn, nullptr, kInstalled, {"Corsair.shp", "Wasp.shp"}, {"Moon.bmp"},
       kOwnLine, kOwn.c_str(), &kInstalledFiles},
      {"the built-in fleet typed loosely", User::NoKey, true, kOwn, "  <BUILT-IN fleet>  ", kInstalled,
       {"Corsair.shp", "Wasp.shp"}, {"Moon.bmp"}, kOwnLine, kOwn.c_str(), &kBuiltInFiles},
      {"a folder of the user's", User::NoKey, true, kOwn, "C:\\Mine", kInstalled, {"Corsair.shp", "Wasp.shp"},
       {"Moon.bmp"}, kOwnLine, "C:\\Mine\\", nullptr},
      {"no folder of the user's to be had", User::NoKey, true, "", nullptr, kInstalled, {"Corsair.shp", "Wasp.shp"},
       {"Moon.bmp"}, "", kInstalled.c_str(), nullptr},
      {"an empty settings key", User::EmptyKey, true, kOwn, nullptr, "", {}, {}, "", nullptr, nullptr},
      {"settings naming the installed fleet", User::InstalledStored, true, kOwn, nullptr, kInstalled, {"Wasp.shp"}, {},
       "", kInstalled.c_str(), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a world of its own, so no registry value or copied file carries over to the
    // next.
    OwnFleetWorld w(c.installed, c.own);
    // Makes the folder that one case types exist as a fleet folder; the other cases leave it
    // alone.
    w.files.addDirectory("C:\\Mine\\Ships");
    if (c.user == User::EmptyKey) w.registry.createKey(kSettingsKey);
    // The stored ship list holds Wasp.shp alone and no planets are stored. The lists must then
    // show just that, although Corsair.shp and Moon.bmp are in the folder too.
    if (c.user == User::InstalledStored) {
      WriteShipDir(w.registry, kInstalled);
      WriteShipList(w.registry, {"Wasp.shp"});
    }
    PropsModel& props = w.models.props;

    props.FormShow();
    EXPECT_EQ(props.DirEdit, c.shown);
    EXPECT_EQ(props.UsedList.captions(), c.ships);
    EXPECT_EQ(props.PlanetUsedList.captions(), c.planets);
    EXPECT_EQ(props.FleetLbl, c.line);
    EXPECT_FALSE(w.files.DirectoryExists(kOwn)) << "showing the dialog made the user's folder";

    if (c.typed) {
      // The loosely typed built-in name has outer spaces, another case and no trailing separator,
      // and must still be recognised. That case then copies the built-in files although the dialog
      // opened on the installed fleet.
      props.DirEdit = c.typed;
      // Typing alone does not apply the folder; this stands for the focus leaving the box.
      props.DirEditExit();
    }
    // Changes a setting other than the folder, so the check on "Sounds On" shows whether OK stored
    // the rest as well, or nothing at all.
    props.SoundBtnDown = false;
    EXPECT_EQ(props.OKBtnClick(), c.storedDir != nullptr);
    EXPECT_EQ(w.services.errors, Names{});
    const bool stores = c.storedDir != nullptr;
    EXPECT_EQ(w.stored("Ship Dir"), stores ? std::optional<std::string>(c.storedDir) : std::nullopt);
    EXPECT_EQ(w.stored("Sounds On"), stores ? std::optional<std::string>("0") : std::nullopt);
    if (stores) {
      EXPECT_EQ(w.storedList(ListId::UsedList), props.UsedList.captions());
      EXPECT_EQ(w.storedList(ListId::PlanetUsedList), props.PlanetUsedList.captions());
    }
    EXPECT_EQ(w.files.DirectoryExists(kOwn), c.copied != nullptr);
    if (c.copied) {
      for (const std::string& name : *c.copied) EXPECT_EQ(w.textOf(kOwn + name), "bytes of " + name) << name;
      // Counting the files in both folders catches extra ones, which the loop over expected names
      // would miss. For the installed fleet that is 3 ship files and 1 planet, the 4 names of
      // kInstalledFiles.
      EXPECT_EQ(w.files.listFiles(kOwn + "Ships", "*").size() + w.files.listFiles(kOwn + "Planets", "*").size(),
                c.copied->size());
    }
  }
}

// A second first OK, after the user deleted the settings key.
TEST(OwnFleet, TheCopyKeepsEveryFileTheUserHasThereAndTheDialogSaysWhereTheFleetLivesNow) {
  OwnFleetWorld w(false, kOwn);
  // Has the same name as a built-in file but other bytes, so a copy that overwrote it would show.
  w.files.addFile(kOwn + "Ships\\Kestrel.shp", "the user's own Kestrel");
  w.files.addFile(kOwn + "Ships\\Mine.shp", "a ship of the user's");
  PropsModel& props = w.models.props;
  props.FormShow();
  // Lets the copy succeed and the storing after it fail, which tells the two steps of the first OK
  // apart.
  w.registry.failValueWrites(true);

  EXPECT_FALSE(props.OKBtnClick());
  ASSERT_EQ(w.services.errors.size(), 1u);
  EXPECT_EQ(w.textOf(kOwn + "Ships\\Kestrel.shp"), "the user's own Kestrel");
  EXPECT_EQ(w.textOf(kOwn + "Ships\\Kestrel.bmp"), "bytes of Ships\\Kestrel.bmp");
  EXPECT_EQ(w.textOf(kOwn + "Planets\\Ring.bmp"), "bytes of Planets\\Ring.bmp");
  // The copy is the fleet now, whatever became of the settings.
  EXPECT_EQ(props.DirEdit, kOwn);
  EXPECT_EQ(props.FleetLbl, kNowLine);
  // Mine.shp was in the folder before the copy and is in no used list, so it turns up as available
  // once the dialog has moved there.
  EXPECT_EQ(props.AvailableList.captions(), Names{"Mine.shp"});

  // The dialog already stands on the user's folder, so this OK has just the settings left to
  // store.
  w.registry.failValueWrites(false);
  EXPECT_TRUE(props.OKBtnClick());
  EXPECT_EQ(w.stored("Ship Dir"), kOwn);
  EXPECT_EQ(w.storedList(ListId::UsedList), Names{"Kestrel.shp"});
}

TEST(OwnFleet, ACopyThatFailsSaysSoOnceStoresNothingKeepsTheChoicesAndATryAfterwardsFinishesIt) {
  // Each case breaks one step of the copy, presses OK, repairs the step and presses OK again in
  // the same dialog. The faults take the world as a parameter because each case builds its own.
  const struct {
    const char* name;
    std::function<void(OwnFleetWorld&)> fault;
    std::function<void(OwnFleetWorld&)> mend;
    std::string message;
  } cases[] = {
      {"the folder cannot be made", [](OwnFleetWorld& w) { w.files.setReadOnly(kUserData); },
       [](OwnFleetWorld& w) { w.files.setReadOnly(kUserData, false); }, "Couldn't make the folder " + kOwn + "Ships\\"},
      {"a file cannot be written",
       [](OwnFleetWorld& w) {
         // The folder exists beforehand, so making it cannot fail and the error has to come from
         // writing the file.
         w.files.addDirectory(kOwn + "Planets");
         w.files.setReadOnly(kOwn + "Planets");
       },
       [](OwnFleetWorld& w) { w.files.setReadOnly(kOwn + "Planets", false); },
       "Unable to write to " + kOwn + "Planets\\Ring.bmp"},
      {"a file cannot be read", [](OwnFleetWorld& w) { w.files.addUnreadableFile(kBuiltIn + "Planets\\Ring.bmp"); },
       [](OwnFleetWorld& w) { w.files.addFile(kBuiltIn + "Planets\\Ring.bmp", "bytes of Planets\\Ring.bmp"); },
       "Couldn't read " + kBuiltIn + "Planets\\Ring.bmp"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OwnFleetWorld w(false, kOwn);
    PropsModel& props = w.models.props;
    props.FormShow();
    // Both choices are changed before the failing OK, so the checks below can tell a kept choice
    // from one that was read again.
    props.SoundBtnDown = false;
    props.BackComboIndex = 2;
    // Applied after FormShow, so the dialog opens on a whole fleet and the fault meets the copy
    // alone.
    c.fault(w);

    EXPECT_FALSE(props.OKBtnClick());
    // Comparing the whole list also proves that the message came once.
    EXPECT_EQ(w.services.errors, Names{kFailed + c.message});
    // Not even an empty key may be left: it would make this user count as one with settings, and
    // the next dialog would open on an empty folder.
    EXPECT_FALSE(w.registry.hasKey(kSettingsKey));
    EXPECT_EQ(props.DirEdit, kBuiltIn);
    EXPECT_EQ(props.FleetLbl, kOwnLine);
    EXPECT_EQ(props.UsedList.captions(), Names{"Kestrel.shp"});
    EXPECT_FALSE(props.SoundBtnDown);
    EXPECT_EQ(props.BackComboIndex, 2);

    c.mend(w);
    EXPECT_TRUE(props.OKBtnClick());
    EXPECT_EQ(w.stored("Ship Dir"), kOwn);
    EXPECT_EQ(w.stored("Background"), "2");
    // Covers all the built-in files, whether the first try or the second one copied them.
    for (const std::string& name : kBuiltInFiles) EXPECT_EQ(w.textOf(kOwn + name), "bytes of " + name) << name;
  }
}

}  // namespace
}  // namespace orvanel::test
