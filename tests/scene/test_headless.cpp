// The stand-ins the scene tests stand on: the random generator the program uses, and
// the parts of the headless platform whose rules a scene test relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>

#include "base/errors.h"
#include "platform/headless/memory_file_system.h"
#include "platform/headless/scripted_random.h"
#include "platform/random_generator.h"
#include "platform/wildcard.h"

namespace orvanel::test {
namespace {

// All three generators advance once per pass, so draws are compared place by place: a and b share
// seed 42 and must agree on each one.
TEST(RandomGenerator, ASeedRepeatsItsSequenceAndAnotherSeedDoesNot) {
  RandomGenerator a(42), b(42), c(43);
  int differences = 0;
  for (int i = 0; i < 100; ++i) {
    std::uint32_t value = a.next();
    EXPECT_EQ(value, b.next());
    // The comparison adds 0 or 1. The limit below asks for more than 90 differences in 100, so a
    // few chance matches between the two seeds would not fail the test.
    differences += value != c.next();
  }
  EXPECT_GT(differences, 90);
}

TEST(RandomGenerator, BoundedOutputStaysInRange) {
  RandomGenerator random(7);
  // The bound is exclusive: 1 leaves 0 as the sole outcome, and the largest int32 would show an
  // overflow in the scaling as a negative value.
  for (std::int32_t n : {1, 2, 3, 4, 1000, std::numeric_limits<std::int32_t>::max()}) {
    SCOPED_TRACE(n);
    for (int i = 0; i < 1000; ++i) {
      std::int32_t value = random.Random(n);
      ASSERT_GE(value, 0);
      ASSERT_LT(value, n);
    }
  }
  // A bound of zero or less yields 0 instead of an error.
  for (std::int32_t n : {0, -1, std::numeric_limits<std::int32_t>::min()}) EXPECT_EQ(random.Random(n), 0);
}

// Three outcomes, 30000 draws: each count lies within 5 standard deviations of 10000.
TEST(RandomGenerator, BoundedOutputIsUniform) {
  RandomGenerator random(2024);
  std::array<int, 3> counts{};
  for (int i = 0; i < 30000; ++i) ++counts[static_cast<std::size_t>(random.Random(3))];
  // The deviation of one count is sqrt(30000 * 1/3 * 2/3), about 81.6, rounded up to 82, so each
  // count may miss 10000 by 410. The fixed seed makes the outcome the same on each run.
  for (int count : counts) EXPECT_NEAR(count, 10000, 5 * 82);
}

// Both start from the same default state, so any difference comes from Randomize. One differing
// draw in ten is enough, as the new sequence can't be known beforehand.
TEST(RandomGenerator, RandomizeLeavesTheDefaultSequence) {
  RandomGenerator seeded, randomized;
  randomized.Randomize();
  int differences = 0;
  for (int i = 0; i < 10; ++i) differences += seeded.next() != randomized.next();
  EXPECT_GT(differences, 0);
}

TEST(ScriptedRandom, RefusesAPlantedValueOutOfRangeOrMissing) {
  ScriptedRandom random{2, 5};
  EXPECT_EQ(random.Random(0), 0);  // takes no planted value
  EXPECT_EQ(random.Random(3), 2);
  // The 2 was taken by the draw above. The planted 5 lies outside 0 to 4, so the draw throws
  // instead of wrapping or clamping it, and a second try must throw too.
  EXPECT_THROW(random.Random(5), std::logic_error);
  EXPECT_THROW(random.Random(5), std::logic_error);
}

TEST(MemoryFileSystem, PathsCompareAsWindowsComparesThem) {
  MemoryFileSystem files;
  // Adding a path creates its parents as well: C:\Fleet and C:\Fleet\Planets are never added
  // themselves, yet the cases below expect them as directories.
  files.addDirectory("C:\\Fleet\\Ships\\");
  files.addFile("C:\\Fleet\\Planets\\Ringed.bmp");
  struct Case {
    const char* path;
    bool directory;
    bool file;
  };
  // Letter case, the slash's direction and a trailing slash make no difference, but names count
  // whole: "Ship" is not found just because "Ships" begins with it.
  const Case cases[] = {
      {"C:\\Fleet\\Ships", true, false},   {"c:\\fleet\\SHIPS\\", true, false},
      {"C:/Fleet/Ships/", true, false},    {"C:\\Fleet", true, false},
      {"C:\\Fleet\\Planets", true, false}, {"C:\\Fleet\\Planets\\ringed.BMP", false, true},
      {"C:\\Fleet\\Ship", false, false},   {"C:\\Fleet\\Ships\\Scout", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(files.DirectoryExists(c.path), c.directory);
    EXPECT_EQ(files.FileExists(c.path), c.file);
  }
}


TEST(MatchesWildcard, MatchesAsTheFileSearchDoes) {
  struct Case {
    const char* name;
    const char* pattern;
    bool matches;
  };
  // A star may stand for nothing, as in ".shp", while a question mark needs one character. The
  // pattern must cover the whole name, so "shpx" fails. The "*a*a*b" pair makes the matcher retry
  // its stars, once with the final b present and once without.
  const Case cases[] = {
      {"Kestrel.shp", "*.shp", true},  {"KESTREL.SHP", "*.shp", true}, {"Kestrel.shpx", "*.shp", false},
      {"Kestrel.bmp", "*.shp", false}, {"a.b.shp", "*.shp", true},     {".shp", "*.shp", true},
      {"ab", "a?", true},              {"a", "a?", false},             {"anything", "*", true},
      {"", "*", true},                 {"aaaaaaaaab", "*a*a*b", true}, {"aaaaaaaaaa", "*a*a*b", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " ~ " + c.pattern);
    EXPECT_EQ(MatchesWildcard(c.name, c.pattern), c.matches);
  }
}

TEST(MemoryFileSystem, ReadsListsAndWritesLikeADisk) {
  MemoryFileSystem files;
  files.addFile("C:\\Fleet\\Ships\\Kestrel.shp", "[Ship]\n");
  files.addFile("C:\\Fleet\\Ships\\Kestrel.bmp", std::vector<std::uint8_t>(10));
  // An unreadable file still exists: reading it fails, but the listing further down includes it.
  files.addUnreadableFile("C:\\Fleet\\Ships\\Locked.shp");

  // The file is 7 bytes long, so a bound of 7 just admits it. With 6 the read fails as a whole and
  // returns no shortened content.
  EXPECT_EQ(files.readFile("c:/fleet/ships/KESTREL.SHP", 7), std::vector<std::uint8_t>({'[', 'S', 'h', 'i', 'p', ']', '\n'}));
  EXPECT_FALSE(files.readFile("C:\\Fleet\\Ships\\Kestrel.shp", 6)) << "larger than the bound";
  EXPECT_FALSE(files.readFile("C:\\Fleet\\Ships\\Locked.shp", 100));
  EXPECT_FALSE(files.readFile("C:\\Fleet\\Ships\\Missing.shp", 100));
  // Parts: what lies in the file from the offset on, and the file's size.
  const struct {
    std::uint64_t offset;
    std::size_t count;
    std::vector<std::uint8_t> bytes;
  } parts[] = {{1, 4, {'S', 'h', 'i', 'p'}}, {5, 10, {']', '\n'}}, {7, 3, {}}, {100, 3, {}}};
  for (const auto& p : parts) {
    // The filler differs from all the expected bytes, so a byte left unwritten shows up in the
    // comparison.
    std::vector<std::uint8_t> into(p.count, 0xEE);
    // The result is the whole file's size, not the number of bytes copied: at offset 5 only 2
    // bytes arrive, at 100 none, and both return 7.
    EXPECT_EQ(files.readFilePart("C:\\Fleet\\Ships\\Kestrel.shp", p.offset, into), 7u);
    into.resize(p.bytes.size());
    EXPECT_EQ(into, p.bytes) << p.offset;
  }
  std::uint8_t byte = 0;
  EXPECT_FALSE(files.readFilePart("C:\\Fleet\\Ships\\Locked.shp", 0, {&byte, 1}));
  EXPECT_FALSE(files.readFilePart("C:\\Fleet\\Ships\\Missing.shp", 0, {&byte, 1}));

  auto names = files.listFiles("C:\\Fleet\\Ships\\", "*.shp");
  // Sorted first, so the test does not depend on the order of the listing.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Kestrel.shp", "Locked.shp"}));
  EXPECT_TRUE(files.listFiles("C:\\Fleet\\Nowhere", "*").empty());

  const std::vector<std::uint8_t> bytes{1, 2, 3};
  files.writeAtomically("C:\\Fleet\\Ships\\New.shp", bytes);
  EXPECT_EQ(files.bytesOf("C:\\Fleet\\Ships\\new.shp"), bytes);
  // Unlike addFile, a write does not create the missing directory.
  EXPECT_THROW(files.writeAtomically("C:\\Nowhere\\New.shp", bytes), FileWriteError);
  files.setReadOnly("C:\\Fleet\\Ships");
  EXPECT_THROW(files.writeAtomically("C:\\Fleet\\Ships\\New.shp", {}), FileWriteError);
  EXPECT_EQ(files.bytesOf("C:\\Fleet\\Ships\\New.shp"), bytes) << "a failed write leaves the old file";
}

TEST(MemoryFileSystem, CopiesRenamesAndDeletesLikeADisk) {
  MemoryFileSystem files;
  files.addFile("C:\\In\\a.bmp", "A");
  files.addFile("C:\\Fleet\\Ships\\b.bmp", "B");
  EXPECT_TRUE(files.copyFile("C:\\In\\a.bmp", "C:\\Fleet\\Ships\\a.bmp", true));
  // With true as the last argument an existing target is refused; with false it is replaced, which
  // the 'A' read back from b.bmp confirms.
  EXPECT_FALSE(files.copyFile("C:\\In\\a.bmp", "C:\\Fleet\\Ships\\b.bmp", true)) << "exists";
  EXPECT_TRUE(files.copyFile("C:\\In\\a.bmp", "C:\\Fleet\\Ships\\b.bmp", false));
  EXPECT_EQ(files.bytesOf("C:\\Fleet\\Ships\\b.bmp"), std::vector<std::uint8_t>{'A'});

  EXPECT_FALSE(files.renameFile("C:\\Fleet\\Ships\\a.bmp", "C:\\Fleet\\Ships\\B.bmp")) << "onto another file";
  EXPECT_TRUE(files.renameFile("C:\\Fleet\\Ships\\a.bmp", "C:\\Fleet\\Ships\\A.bmp")) << "another letter case";
  // The strings are compared exactly, so this shows that the new spelling was stored and no second
  // entry was left behind.
  EXPECT_EQ(files.listFiles("C:\\Fleet\\Ships", "a.*"), std::vector<std::string>{"A.bmp"});

  EXPECT_TRUE(files.deleteFile("C:\\Fleet\\Ships\\A.bmp"));
  EXPECT_FALSE(files.deleteFile("C:\\Fleet\\Ships\\A.bmp"));
  files.setReadOnly("C:\\Fleet\\Ships");
  // The read-only mark on the directory also protects the files in it.
  EXPECT_FALSE(files.deleteFile("C:\\Fleet\\Ships\\b.bmp"));
  EXPECT_TRUE(files.FileExists("C:\\Fleet\\Ships\\b.bmp"));
}

}  // namespace
}  // namespace orvanel::test
