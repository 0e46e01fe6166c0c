// The pure rules: typed names tidied, names that would leave their folder, folder texts
// made absolute, and the picker's status texts.
#include <gtest/gtest.h>

#include "config/file_names.h"
#include "config/full_path.h"
#include "config/get_pos_model.h"

namespace orvanel {
namespace {

// The typed text and the two names expected from it, one from each maker, so both are checked
// against the same input.
struct NameCase {
  const char* typed;
  const char* ship;
  const char* bmp;
};

// Both makers trim white space from the two ends, tabs and line ends included, cut at the first
// dot and add their own extension. "ship.old.bmp" thus gives "ship.shp", not "ship.old.shp". Text
// that is blank once trimmed gives an empty name instead of a bare extension.
TEST(MakeFileName, TidiesAndReplacesEverythingFromTheFirstDot) {
  const NameCase cases[] = {
      {"Cruiser", "Cruiser.shp", "Cruiser.bmp"},
      {"Cruiser.bmp", "Cruiser.shp", "Cruiser.bmp"},
      {" Blue Heron ", "Blue Heron.shp", "Blue Heron.bmp"},
      {"ship.old.bmp", "ship.shp", "ship.bmp"},
      {"a.b.c", "a.shp", "a.bmp"},
      {"\t New\r\n", "New.shp", "New.bmp"},
      {"   ", "", ""},
      {"", "", ""},
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(MakeShipFileName(c.typed), c.ship) << '"' << c.typed << '"';
    EXPECT_EQ(MakeBmpFileName(c.typed), c.bmp) << '"' << c.typed << '"';
  }
}

TEST(FileNameProblem, RefusesFoldersDrivesAndForbiddenCharacters) {
  // ".shp" passes, so a caller that wants a name before the extension must check for that itself.
  for (const char* good : {"New.shp", "Blue Heron.shp", "a-b_c (2).bmp", ".shp"}) {
    EXPECT_FALSE(FileNameProblem(good)) << good;
  }
  for (const char* bad : {"sub\\x.shp", "a/b.shp", "C:x.shp", "a*.shp", "a?.shp", "a\"b.shp", "a<b.shp", "a>b.shp",
                          "a|b.shp", "a\x01.shp"}) {
    const auto problem = FileNameProblem(bad);
    ASSERT_TRUE(problem) << bad;
    EXPECT_NE(problem->find(bad), std::string::npos) << "the message names what was typed: " << *problem;
  }
}

// A drive prefix counts as a separator, and a path that ends in a separator has an empty file
// name.
TEST(BareFileName, TakesThePartAfterTheLastSeparatorOrDrive) {
  EXPECT_EQ(BareFileName("C:\\Pack\\Ships\\Kestrel.bmp"), "Kestrel.bmp");
  EXPECT_EQ(BareFileName("D:Kestrel.bmp"), "Kestrel.bmp");
  EXPECT_EQ(BareFileName("a/b.bmp"), "b.bmp");
  EXPECT_EQ(BareFileName("Kestrel.bmp"), "Kestrel.bmp");
  EXPECT_EQ(BareFileName("C:\\Pack\\"), "");
}

TEST(FullPathName, ExpandsAsTheSystemDoes) {
  // A trailing separator survives, and ".." stops at the root of a drive or share. "c:Fleet"
  // starts from the current folder, which is on that drive, while "D:Fleet" starts from the root
  // of D.
  const struct {
    const char* path;
    const char* full;
  } cases[] = {
      {"Fleet", "C:\\Work\\Saver\\Fleet"},
      {"Fleet\\", "C:\\Work\\Saver\\Fleet\\"},
      {".", "C:\\Work\\Saver"},
      {"..\\Fleet", "C:\\Work\\Fleet"},
      {"..\\..\\..\\..\\x", "C:\\x"},
      {"\\Games", "C:\\Games"},
      {"D:\\A\\.\\B\\..\\C", "D:\\A\\C"},
      {"C:/Work//Fleet/", "C:\\Work\\Fleet\\"},
      {"c:Fleet", "C:\\Work\\Saver\\Fleet"},
      {"D:Fleet", "D:\\Fleet"},
      {"C:\\", "C:\\"},
      {"C:\\..", "C:\\"},
      {"\\\\server\\share\\..\\x", "\\\\server\\share\\x"},
  };
  for (const auto& c : cases) EXPECT_EQ(FullPathName(c.path, "C:\\Work\\Saver"), c.full) << c.path;
  EXPECT_EQ(FullPathName("Fleet", "\\\\server\\share\\saver"), "\\\\server\\share\\saver\\Fleet");
  // For a current folder on a share, the root is the share, so a leading separator keeps server
  // and share.
  EXPECT_EQ(FullPathName("\\Fleet", "\\\\server\\share\\saver"), "\\\\server\\share\\Fleet");
}

TEST(PickerTexts, PositionsInDecimalAndColoursInTwoUpperCaseHexDigits) {
  EXPECT_EQ(PositionText(12, 7), "(12,7)");
  EXPECT_EQ(PositionText(-1, -1), "(-1,-1)");
  // The lowest byte is red: 0x000080FF splits into FF red, 80 green and 00 blue.
  EXPECT_EQ(ColourText(0x000080FF), "R:FF G:80 B:00");
  EXPECT_EQ(ColourText(0x00010A0B), "R:0B G:0A B:01");
}

}  // namespace
}  // namespace orvanel
