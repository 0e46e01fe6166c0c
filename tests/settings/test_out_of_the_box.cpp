// A user with no settings key reads the out-of-the-box fleet (the installed one, or the
// built-in one) as if chosen; a user with a key, even an empty one, reads what is stored.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/headless/memory_file_system.h"
#include "settings/memory_registry.h"
#include "settings/out_of_the_box.h"
#include "settings/reg_unit.h"

namespace orvanel {
namespace {

using Names = std::vector<std::string>;

// Both folders end in a backslash because the fixture appends relative paths such as
// "Ships\\A.shp" straight onto them.
const std::string kInstalled = "C:\\ProgramData\\Orvanel Screen Saver\\";
// Windows allows no angle brackets in file names, so this folder can't coincide with one on a
// disk.
const std::string kBuiltIn = "<built-in fleet>\\";

// Everything the scene and the dialog read, as RegUnit gives it.
struct Reads {
  // An empty optional means the read returned false, which keeps "nothing stored" apart from a
  // stored false, zero or empty list.
  std::optional<std::string> shipDir;
  std::optional<Names> ships, planets;
  std::optional<bool> allowSame, soundsOn;
  std::optional<std::int32_t> background;
  friend bool operator==(const Reads&, const Reads&) = default;
};

void PrintTo(const Reads& r, std::ostream* os) {
  *os << "dir " << r.shipDir.value_or("-") << ", " << (r.ships ? r.ships->size() : -1) << " ships, "
      << (r.planets ? r.planets->size() : -1) << " planets";
}

// A field is filled only when its read returns true, so a value left in the shared locals by an
// earlier read never passes for a later one. The names are cleared in between so that no ship can
// turn up among the planets.
Reads readAll(Registry& registry) {
  Reads r;
  std::string dir;
  if (ReadShipDir(registry, dir)) r.shipDir = dir;
  Names names;
  if (ReadShipList(registry, names)) r.ships = names;
  names.clear();
  if (ReadPlanetList(registry, names)) r.planets = names;
  bool flag = false;
  if (ReadAllowSame(registry, flag)) r.allowSame = flag;
  if (ReadSoundsOn(registry, flag)) r.soundsOn = flag;
  std::int32_t kind = 0;
  if (ReadBackground(registry, kind)) r.background = kind;
  return r;
}

// An offered fleet also brings settings of its own: AllowSame off, sounds on, background 0.
Reads chosen(const std::string& dir, Names ships, Names planets) { return {dir, ships, planets, false, true, 0}; }

enum class User { NoKey, EmptyKey, Stored };
enum class Installed { Fleet, NoShips, Absent };

struct Case {
  const char* name;
  User user;
  Installed installed;
  bool offersBuiltIn;  // the scene offers the built-in fleet; the dialog does not
  Reads expected;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The folder is stored as "C:\\Mine" and reads back with a closing backslash. Settings that were
// not stored stay empty, even with an installed fleet on offer.
const Reads kStored{"C:\\Mine\\", Names{"Mine.shp"}, std::nullopt, std::nullopt, false, std::nullopt};
const Reads kInstalledFleet = chosen(kInstalled, {"A.shp", "b.shp"}, {"Ring.bmp"});
// The planet list is present but empty, unlike the missing list of a user who has a key.
const Reads kBuiltInFleet = chosen(kBuiltIn, {"Kestrel.shp"}, {});

// The cases copy the Reads constants during start-up, so those must stay defined above this table.
const Case kCases[] = {
    {"NoKeyInstalledFleet", User::NoKey, Installed::Fleet, true, kInstalledFleet},
    {"NoKeyInstalledFolderWithoutShips", User::NoKey, Installed::NoShips, true, kBuiltInFleet},
    {"NoKeyNothingInstalled", User::NoKey, Installed::Absent, true, kBuiltInFleet},
    {"DialogNoKeyInstalledFleet", User::NoKey, Installed::Fleet, false, kInstalledFleet},
    {"DialogNoKeyNothingInstalled", User::NoKey, Installed::Absent, false, Reads{}},
    {"EmptyKeyInstalledFleet", User::EmptyKey, Installed::Fleet, true, Reads{}},
    {"EmptyKeyNothingInstalled", User::EmptyKey, Installed::Absent, true, Reads{}},
    {"StoredInstalledFleet", User::Stored, Installed::Fleet, true, kStored},
    {"StoredNothingInstalled", User::Stored, Installed::Absent, true, kStored},
};

struct Fixture {
  // The built-in files exist in every case, so whether they are read depends on the offered
  // folders alone.
  explicit Fixture(Installed installed) {
    files.addFile(kBuiltIn + "Ships\\Kestrel.shp", "[Ship]");
    files.addFile(kBuiltIn + "Ships\\Kestrel.bmp", "BM");
    // The Ships folder exists but is empty, which must count as no fleet and let the next offer
    // through.
    if (installed == Installed::NoShips) files.addDirectory(kInstalled + "Ships");
    if (installed == Installed::Fleet) {
      for (const char* name : {"Ships\\b.shp", "Ships\\A.shp", "Ships\\A.bmp", "Planets\\Ring.bmp", "Planets\\notes.txt"}) {
        files.addFile(kInstalled + name, "x");
      }
    }
  }
  MemoryRegistry user;
  MemoryFileSystem files;
};

class OutOfTheBox : public ::testing::TestWithParam<Case> {};

TEST_P(OutOfTheBox, ReadsAsTheUserHasOrAsChosen) {
  const Case& c = GetParam();
  Fixture f(c.installed);
  if (c.user == User::EmptyKey) f.user.createKey(kSettingsKey);
  if (c.user == User::Stored) {
    f.user.setValue(kSettingsKey, "Ship Dir", MemoryValue::string("C:\\Mine"));
    f.user.setValue(kSettingsKey, "Sounds On", MemoryValue::dword(0));
    f.user.setValue(kShipFilesKey, "Ship1", MemoryValue::string("Mine.shp"));
  }
  // Order matters: the installed fleet comes first, and the built-in one is read only when that
  // has no ships.
  std::vector<std::string> offered{kInstalled};
  if (c.offersBuiltIn) offered.push_back(kBuiltIn);
  OutOfTheBoxRegistry registry(f.user, f.files, offered);

  EXPECT_EQ(readAll(registry), c.expected);
  EXPECT_EQ(f.user.hasKey(kSettingsKey), c.user != User::NoKey) << "reading wrote a key";
  EXPECT_EQ(f.user.openKeyCount(), 0);
}

// The names become part of the test names, where GoogleTest accepts only letters, digits and
// underscores, without duplicates.
INSTANTIATE_TEST_SUITE_P(Users, OutOfTheBox, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(OutOfTheBoxWrites, GoToTheUsersRegistryAfterWhichEverythingReadsAsStored) {
  Fixture f(Installed::Fleet);
  OutOfTheBoxRegistry registry(f.user, f.files, {kInstalled});
  // This first write gives the user a key, which ends the offer: the planets read as missing below
  // although Ring.bmp is installed.
  WriteShipDir(registry, kInstalled);
  WriteShipList(registry, {"A.shp"});

  EXPECT_EQ(f.user.value(kSettingsKey, "Ship Dir"), MemoryValue::string(kInstalled));
  EXPECT_EQ(f.user.value(kShipFilesKey, "Ship1"), MemoryValue::string("A.shp"));
  EXPECT_EQ(readAll(registry), (Reads{kInstalled, Names{"A.shp"}, std::nullopt, std::nullopt, std::nullopt, std::nullopt}));
}

TEST(ProgramFolderIn, IsTheProgramsFolderInADataFolder) {
  EXPECT_EQ(ProgramFolderIn("C:\\ProgramData"), kInstalled);
  EXPECT_EQ(ProgramFolderIn("C:\\ProgramData\\"), kInstalled);
  // No data folder gives no program folder, rather than a path relative to the current one.
  EXPECT_EQ(ProgramFolderIn(""), "");
}

}  // namespace
}  // namespace orvanel
