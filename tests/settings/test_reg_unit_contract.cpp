// The settings store's behaviour, whichever registry is underneath: every test
// executable that links this file supplies its registry through makeRegistryBench.
#include <gtest/gtest.h>

#include <cstdint>

#include "base/errors.h"
#include "settings/reg_unit.h"
#include "tests/settings/registry_bench.h"

namespace orvanel {
namespace {

using test::RegistryBench;
using Strings = std::vector<std::string>;

// Checks the settings functions against a registry by planting raw values through a bench, calling
// the reads and writes on that bench's registry, and then looking at the outputs and the stored
// values. The fixture asks for a bench of its own, so within a test, state passes only from step
// to step and from one loop round to the next. The two lists share one table of functions, keys
// and prefixes. Reads answer twice, by their bool and by the output parameter, and most cases
// check both, because a false result alone does not say what happened to the output.
class RegUnitContract : public ::testing::Test {
 protected:
  RegistryBench& bench() { return *bench_; }
  Registry& registry() { return bench_->registry(); }

 private:
  // GoogleTest constructs the fixture anew for each test, and the bench with it; references from
  // bench() and registry() must not outlive the test.
  std::unique_ptr<RegistryBench> bench_ = test::makeRegistryBench();
};

// Both lists behave alike; every list case runs for each.
struct ListSetting {
  const char* label;
  const char* key;
  const char* prefix;
  bool (*read)(Registry&, Strings&);
  void (*write)(Registry&, const Strings&);
};

const ListSetting kLists[] = {
    {"ships", kShipFilesKey, "Ship", ReadShipList, WriteShipList},
    {"planets", kPlanetsKey, "Planet", ReadPlanetList, WritePlanetList},
};

// Positions count from 1 and are not padded: position 2 of the ships is "Ship2".
std::string entry(const ListSetting& list, int position) { return list.prefix + std::to_string(position); }

TEST_F(RegUnitContract, WithoutAnySettingsEveryReadIsFalseAndNothingIsWritten) {
  // The outputs start with recognisable contents, so a read that clears or defaults its output
  // before returning false is caught.
  Strings ships{"kept.shp"};
  Strings planets;
  std::string dir = "untouched";
  bool allowSame = true;
  bool soundsOn = false;
  std::int32_t background = 5;

  EXPECT_FALSE(ReadShipList(registry(), ships));
  EXPECT_FALSE(ReadPlanetList(registry(), planets));
  EXPECT_FALSE(ReadShipDir(registry(), dir));
  EXPECT_FALSE(ReadAllowSame(registry(), allowSame));
  EXPECT_FALSE(ReadSoundsOn(registry(), soundsOn));
  EXPECT_FALSE(ReadBackground(registry(), background));

  EXPECT_EQ(ships, Strings{"kept.shp"});
  EXPECT_TRUE(planets.empty());
  EXPECT_EQ(dir, "untouched");
  EXPECT_TRUE(allowSame);
  EXPECT_FALSE(soundsOn);
  EXPECT_EQ(background, 5);
  // A read that opened its key with creation allowed would pass the checks above and fail here.
  EXPECT_FALSE(bench().hasKey(kSettingsKey));
}

TEST_F(RegUnitContract, ListKeyWithoutFirstEntryReadsAsEmptyList) {
  for (const auto& list : kLists) {
    SCOPED_TRACE(list.label);
    bench().plantKey(list.key);
    // Entry 2 without entry 1: the read stops at the missing first position. The result is still
    // true, because the key exists; only a missing key makes it false.
    bench().plant(list.key, entry(list, 2), MemoryValue::string("behind.gap"));
    Strings read;
    EXPECT_TRUE(list.read(registry(), read));
    EXPECT_TRUE(read.empty());
  }
}

TEST_F(RegUnitContract, ListEndsAtFirstGapAndAppendsToWhatTheCallerHas) {
  for (const auto& list : kLists) {
    SCOPED_TRACE(list.label);
    bench().plant(list.key, entry(list, 1), MemoryValue::string("Alpha one"));
    bench().plant(list.key, entry(list, 2), MemoryValue::expandString("%TEMP%\\beta"));
    bench().plant(list.key, entry(list, 3), MemoryValue::string(""));
    bench().plant(list.key, entry(list, 5), MemoryValue::string("behind.gap"));
    bench().plant(list.key, "Other", MemoryValue::string("not.an.entry"));
    Strings read{"first"};
    EXPECT_TRUE(list.read(registry(), read));
    // Position 4 is missing, so entry 5 is never reached, and "Other" is no numbered name. The
    // empty text at position 3 is an entry and not the end, %TEMP% comes back unexpanded, and
    // "first" stays in front because the read appends.
    EXPECT_EQ(read, (Strings{"first", "Alpha one", "%TEMP%\\beta", ""}));
  }
}

TEST_F(RegUnitContract, ListEntryOfAnotherTypeFailsTheReadButKeepsEarlierEntries) {
  // The explicit length of 3 keeps the zero byte inside the value; without it the text would end
  // after "b".
  const MemoryValue wrongTypes[] = {MemoryValue::dword(2), MemoryValue::binary(std::string("b\0n", 3))};
  for (const auto& list : kLists) {
    for (const auto& wrong : wrongTypes) {
      SCOPED_TRACE(list.label);
      bench().plant(list.key, entry(list, 1), MemoryValue::string("good"));
      bench().plant(list.key, entry(list, 2), wrong);
      bench().plant(list.key, entry(list, 3), MemoryValue::string("never.read"));
      Strings read;
      EXPECT_FALSE(list.read(registry(), read));
      // A failed list read is not all or nothing: what was appended before the bad entry stays, so
      // false does not mean an untouched output here.
      EXPECT_EQ(read, Strings{"good"});
    }
  }
}

TEST_F(RegUnitContract, WritingCreatesTheKeyAndReadsBackInOrder) {
  for (const auto& list : kLists) {
    SCOPED_TRACE(list.label);
    // The empty text must be stored as entry 3, or the read would meet a gap there and lose the
    // fourth name. The \xE9 bytes lie outside ASCII and must come back unchanged.
    const Strings written{"one.shp", "two words.shp", "", "\xE9t\xE9.shp"};
    list.write(registry(), written);
    Strings read;
    EXPECT_TRUE(list.read(registry(), read));
    EXPECT_EQ(read, written);
    EXPECT_EQ(bench().stored(list.key, entry(list, 2)), MemoryValue::string("two words.shp"));
  }
}

TEST_F(RegUnitContract, WritingAShorterListDeletesStaleEntriesOnly) {
  for (const auto& list : kLists) {
    SCOPED_TRACE(list.label);
    for (int position = 1; position <= 5; ++position) {
      bench().plant(list.key, entry(list, position), MemoryValue::string("old" + std::to_string(position)));
    }
    // Position 6 is left out, which puts entry 7 behind a gap.
    bench().plant(list.key, entry(list, 7), MemoryValue::string("behind.gap"));
    bench().plant(list.key, "Notes", MemoryValue::dword(9));

    list.write(registry(), {"new1", "new2"});

    EXPECT_EQ(bench().stored(list.key, entry(list, 1)), MemoryValue::string("new1"));
    EXPECT_EQ(bench().stored(list.key, entry(list, 2)), MemoryValue::string("new2"));
    // Two names over five: 1 and 2 are replaced, 3 to 5 are deleted, and the deletion stops at the
    // missing 6. If 3 stayed, the next read would return it behind the new names.
    for (int position = 3; position <= 5; ++position) EXPECT_FALSE(bench().stored(list.key, entry(list, position)));
    EXPECT_EQ(bench().stored(list.key, entry(list, 7)), MemoryValue::string("behind.gap"));
    EXPECT_EQ(bench().stored(list.key, "Notes"), MemoryValue::dword(9));
  }
}

TEST_F(RegUnitContract, WritingAnEmptyListDeletesUpToTheFirstGap) {
  for (const auto& list : kLists) {
    SCOPED_TRACE(list.label);
    bench().plant(list.key, entry(list, 1), MemoryValue::string("a"));
    // A number here would fail a read, yet the deletion removes it: it goes by the name and not by
    // the type, and ends at the missing position 3.
    bench().plant(list.key, entry(list, 2), MemoryValue::dword(3));
    bench().plant(list.key, entry(list, 4), MemoryValue::string("behind.gap"));

    list.write(registry(), {});

    EXPECT_FALSE(bench().stored(list.key, entry(list, 1)));
    EXPECT_FALSE(bench().stored(list.key, entry(list, 2)));
    EXPECT_EQ(bench().stored(list.key, entry(list, 4)), MemoryValue::string("behind.gap"));
    Strings read;
    // The key itself survives an empty list, so the read gives true with no entries and not the
    // false of a missing key.
    EXPECT_TRUE(list.read(registry(), read));
    EXPECT_TRUE(read.empty());
  }
}

TEST_F(RegUnitContract, ShipDirReadsWithExactlyOneTrailingBackslash) {
  struct Case {
    MemoryValue stored;
    bool ok;
    std::string dir;
  };
  // A backslash is added only if the text does not end in one, so a doubled one is kept as it is.
  // Empty text gives false and does not become "\", and a value of another type gives false
  // without an exception.
  const Case cases[] = {
      {MemoryValue::string("C:\\Fleet"), true, "C:\\Fleet\\"},
      {MemoryValue::string("C:\\Fleet\\"), true, "C:\\Fleet\\"},
      {MemoryValue::string("C:\\Fleet\\\\"), true, "C:\\Fleet\\\\"},
      {MemoryValue::string("\\"), true, "\\"},
      {MemoryValue::expandString("%USERPROFILE%\\Fleet"), true, "%USERPROFILE%\\Fleet\\"},
      {MemoryValue::string(""), false, "untouched"},
      {MemoryValue::dword(1), false, "untouched"},
      {MemoryValue::binary("C:\\Fleet"), false, "untouched"},
  };
  for (const auto& c : cases) {
    // The type belongs in the trace because the string and the binary case share the text
    // C:\Fleet.
    SCOPED_TRACE(c.stored.text + " / " + std::to_string(static_cast<int>(c.stored.type)));
    bench().plant(kSettingsKey, "Ship Dir", c.stored);
    std::string dir = "untouched";
    EXPECT_EQ(ReadShipDir(registry(), dir), c.ok);
    EXPECT_EQ(dir, c.dir);
  }
}

TEST_F(RegUnitContract, ShipDirMissingFromAnExistingKeyIsFalse) {
  // Another value makes the settings key exist, so the missing value is tested here and not the
  // missing key.
  bench().plant(kSettingsKey, "Allow Same", MemoryValue::dword(1));
  std::string dir;
  EXPECT_FALSE(ReadShipDir(registry(), dir));
}

// The trailing backslash is the read's work, so the stored text stays D:\Saver. Empty text is
// stored too, although ReadShipDir then reports false for it.
TEST_F(RegUnitContract, ShipDirIsWrittenAsTyped) {
  WriteShipDir(registry(), "D:\\Saver");
  EXPECT_EQ(bench().stored(kSettingsKey, "Ship Dir"), MemoryValue::string("D:\\Saver"));
  WriteShipDir(registry(), "");
  EXPECT_EQ(bench().stored(kSettingsKey, "Ship Dir"), MemoryValue::string(""));
}

TEST_F(RegUnitContract, FlagsAreWrittenAsOneOrZeroAndReadAsNonZero) {
  struct Flag {
    const char* name;
    bool (*read)(Registry&, bool&);
    void (*write)(Registry&, bool);
  };
  const Flag flags[] = {{"Allow Same", ReadAllowSame, WriteAllowSame}, {"Sounds On", ReadSoundsOn, WriteSoundsOn}};
  for (const auto& f : flags) {
    SCOPED_TRACE(f.name);
    f.write(registry(), true);
    EXPECT_EQ(bench().stored(kSettingsKey, f.name), MemoryValue::dword(1));
    bool flag = false;
    EXPECT_TRUE(f.read(registry(), flag));
    EXPECT_TRUE(flag);

    f.write(registry(), false);
    EXPECT_EQ(bench().stored(kSettingsKey, f.name), MemoryValue::dword(0));
    // The flag is still true from the step before, so the read has to assign false and not merely
    // leave it.
    EXPECT_TRUE(f.read(registry(), flag));
    EXPECT_FALSE(flag);

    // A read that compared with 1 would take -7 for false.
    bench().plant(kSettingsKey, f.name, MemoryValue::dword(-7));
    EXPECT_TRUE(f.read(registry(), flag));
    EXPECT_TRUE(flag);
  }
}

TEST_F(RegUnitContract, BackgroundIsStoredWithoutRangeCheck) {
  for (std::int32_t kind : {0, 2, 7, -1, INT32_MIN}) {
    WriteBackground(registry(), kind);
    EXPECT_EQ(bench().stored(kSettingsKey, "Background"), MemoryValue::dword(kind));
    // 99 is none of the kinds written, so a read that returned true without assigning would show.
    std::int32_t read = 99;
    EXPECT_TRUE(ReadBackground(registry(), read));
    EXPECT_EQ(read, kind);
  }
}

TEST_F(RegUnitContract, NumbersMissingFromAnExistingKeyLeaveTheOutputUntouched) {
  bench().plant(kSettingsKey, "Ship Dir", MemoryValue::string("C:\\Fleet"));
  bool flag = true;
  std::int32_t kind = 3;
  EXPECT_FALSE(ReadAllowSame(registry(), flag));
  EXPECT_FALSE(ReadSoundsOn(registry(), flag));
  EXPECT_FALSE(ReadBackground(registry(), kind));
  EXPECT_TRUE(flag);
  EXPECT_EQ(kind, 3);
}

TEST_F(RegUnitContract, NumberOfAnotherTypeRaisesTheRegistryError) {
  // Neither the text "1" nor four bytes laid out like a number are converted: the type decides.
  // Unlike the folder and the lists, which answer a wrong type with false, numbers raise.
  const MemoryValue wrongTypes[] = {MemoryValue::string("1"), MemoryValue::expandString("1"),
                                    MemoryValue::binary(std::string("\1\0\0\0", 4))};
  for (const auto& wrong : wrongTypes) {
    for (const char* name : {"Allow Same", "Sounds On", "Background"}) bench().plant(kSettingsKey, name, wrong);
    bool flag = false;
    std::int32_t kind = 4;
    EXPECT_THROW(ReadAllowSame(registry(), flag), RegistryError);
    EXPECT_THROW(ReadSoundsOn(registry(), flag), RegistryError);
    EXPECT_THROW(ReadBackground(registry(), kind), RegistryError);
    EXPECT_FALSE(flag);
    EXPECT_EQ(kind, 4);
  }
}

// All writes come before the first read, so a write that disturbs another setting shows up.
TEST_F(RegUnitContract, EverySettingRoundTripsThroughTheStore) {
  WriteShipDir(registry(), "C:\\Fleet");
  WriteAllowSame(registry(), true);
  WriteSoundsOn(registry(), false);
  WriteBackground(registry(), 2);
  WriteShipList(registry(), {"a.shp", "b.shp"});
  WritePlanetList(registry(), {"p.bmp"});

  std::string dir;
  bool allowSame = false;
  bool soundsOn = true;
  std::int32_t background = 0;
  Strings ships;
  Strings planets;
  EXPECT_TRUE(ReadShipDir(registry(), dir));
  EXPECT_TRUE(ReadAllowSame(registry(), allowSame));
  EXPECT_TRUE(ReadSoundsOn(registry(), soundsOn));
  EXPECT_TRUE(ReadBackground(registry(), background));
  EXPECT_TRUE(ReadShipList(registry(), ships));
  EXPECT_TRUE(ReadPlanetList(registry(), planets));
  // The one result that differs from what was written, by the added backslash.
  EXPECT_EQ(dir, "C:\\Fleet\\");
  EXPECT_TRUE(allowSame);
  EXPECT_FALSE(soundsOn);
  EXPECT_EQ(background, 2);
  EXPECT_EQ(ships, (Strings{"a.shp", "b.shp"}));
  EXPECT_EQ(planets, Strings{"p.bmp"});
}

}  // namespace
}  // namespace orvanel
