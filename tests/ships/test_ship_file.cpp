// Ship files through the platform's files (an in-memory folder here, broken files
// included): reading by the defaults and value rules, writing in order while keeping
// foreign lines and the file's encoding, the transparent colour from the picture, and
// failures that lose nothing.
#include "ships/ship_file.h"

#include <gtest/gtest.h>

#include <string>

#include "base/errors.h"
#include "bitmaps/bmp_codec.h"
#include "platform/headless/memory_file_system.h"

namespace orvanel {
namespace {

// Drives ReadShipFile and WriteShipFile over a file system held by the fixture, so each test
// starts with one empty Ships folder. Tests put files there through writeText and writePicture,
// then compare the record read or the text left behind. The record handed to ReadShipFile is input
// as well as output, since some fields can keep the caller's values; that is why several tests
// start from a record that differs from the defaults. fullRecord supplies such a record for the
// round trips and the failure cases.
class ShipFileTest : public ::testing::Test {
 protected:
  static std::string path(const std::string& name) { return "C:\\Fleet\\Ships\\" + name; }

  void writeText(const std::string& name, const std::string& text) { files.addFile(path(name), text); }
  std::string fileText(const std::string& name) const {
    const auto bytes = files.bytesOf(path(name));
    return {bytes.begin(), bytes.end()};
  }

  // Reads `text` as the ship file "t.shp" into a record that starts as `start`.
  TShipDef readText(const std::string& text, TShipDef start = {}) {
    writeText("t.shp", text);
    // EXPECT_TRUE is needed here, because the ASSERT macros return without a value and this
    // function has one to return.
    EXPECT_TRUE(ReadShipFile(files, path("t.shp"), start));
    return start;
  }

  // Only pixel (0, 0) is set, as that is the one the transparent colour is taken from.
  void writePicture(const std::string& name, Color topLeft) {
    Bitmap picture(2, 2);
    picture.setPixel(0, 0, topLeft);
    files.addFile(path(name), EncodeBmp(picture));
  }

  // Writing into a folder that does not exist fails, so the folder has to be there before any test
  // writes.
  void SetUp() override { files.addDirectory("C:\\Fleet\\Ships"); }

  MemoryFileSystem files;
};

// The values sit at the limits: a name of 255 bytes, the smallest 32-bit number in HitAtY and the
// largest in PhaserY. The smallest is written as a subtraction because 2147483648 does not fit an
// int before the minus is applied.
TShipDef fullRecord() {
  TShipDef def;
  def.BmpName = std::string(255, 'n');
  def.ShieldHits = -4;
  def.Phaser = true;
  def.FacesRight = true;
  def.Transparent = false;
  def.HitAtX = -120;
  def.HitAtY = -2147483647 - 1;
  def.PhaserX = -7;
  def.PhaserY = 2147483647;
  def.PhaserColour = 0x123456;
  def.TransparentColor = 0xFFFFFF;
  def.PhaserWidth = -3;
  return def;
}

TEST_F(ShipFileTest, AFullRecordRoundTripsThroughANewFileOfTheListedLines) {
  const TShipDef written = fullRecord();
  WriteShipFile(files, path("full.shp"), written);
  // Colours are written in decimal, so 0x123456 appears as 1193046, and booleans as 1 or 0.
  EXPECT_EQ(fileText("full.shp"),
            "[Ship]\r\nBMPName=" + written.BmpName +
                "\r\nFacesRight=1\r\nHitAtX=-120\r\nHitAtY=-2147483648\r\nShieldHits=-4\r\nTransparent=0\r\n"
                "TransparentColor=16777215\r\n[Phaser]\r\nAtX=-7\r\nAtY=2147483647\r\nColour=1193046\r\nWidth=-3\r\n");
  TShipDef read;
  ASSERT_TRUE(ReadShipFile(files, path("full.shp"), read));
  EXPECT_EQ(read, written);
}

TEST_F(ShipFileTest, KeyAndSectionNamesMatchWithoutCase) {
  for (const char* text : {"[Ship]\nBMPName=a.bmp\nFACESRIGHT=1\n", "[ship]\nbmpname=a.bmp\nfacesright=1\n",
                           "[SHIP]\nBMPNAME=a.bmp\nFacesRight=1\n"}) {
    const TShipDef def = readText(text);
    EXPECT_EQ(def.BmpName, "a.bmp") << text;
    EXPECT_TRUE(def.FacesRight) << text;
  }
}

TEST_F(ShipFileTest, AShipWithoutPhaserErasesThePhaserSectionAndLeavesTheCallersFields) {
  // The first write puts a [Phaser] section in place, so that the second has one to erase.
  WriteShipFile(files, path("t.shp"), fullRecord());
  TShipDef noPhaser = fullRecord();
  noPhaser.Phaser = false;
  WriteShipFile(files, path("t.shp"), noPhaser);
  EXPECT_EQ(fileText("t.shp").find("Phaser"), std::string::npos);

  // Four different numbers, none of them a default, show that the reader leaves these fields alone
  // when there is no phaser.
  TShipDef callers;
  callers.PhaserX = 11;
  callers.PhaserY = 12;
  callers.PhaserColour = 13;
  callers.PhaserWidth = 14;
  TShipDef read = callers;
  ASSERT_TRUE(ReadShipFile(files, path("t.shp"), read));
  EXPECT_FALSE(read.Phaser);
  EXPECT_EQ(read.PhaserX, 11);
  EXPECT_EQ(read.PhaserY, 12);
  EXPECT_EQ(read.PhaserColour, 13u);
  EXPECT_EQ(read.PhaserWidth, 14);
}

TEST_F(ShipFileTest, ThePhaserSectionSetsPhaserOnlyWhenItHoldsAKey) {
  TShipDef start;
  start.PhaserWidth = 9;
  EXPECT_FALSE(readText("[Ship]\n[Phaser]\n", start).Phaser);
  EXPECT_FALSE(readText("[Ship]\n[Phaser]\n; AtX=5\n", start).Phaser);
  EXPECT_TRUE(readText("[Ship]\n[Phaser]\n=nameless\nAtX=5\n", start).Phaser);
  // Once the section holds a key, the absent ones get their defaults: position 0 and colour 65280,
  // which is 0x00FF00. The starting width of 9 gives way to the 3 in the file.
  const TShipDef widthOnly = readText("[Phaser]\nWidth=3\n", start);
  EXPECT_TRUE(widthOnly.Phaser);
  EXPECT_EQ(widthOnly.PhaserX, 0);
  EXPECT_EQ(widthOnly.PhaserY, 0);
  EXPECT_EQ(widthOnly.PhaserColour, 65280u);
  EXPECT_EQ(widthOnly.PhaserWidth, 3);
}

TEST_F(ShipFileTest, TransparentColorComesFromTheKeyOrTheTopLeftPixel) {
  writePicture("white.bmp", 0xFFFFFF);
  // The text starts with the "BM" of a BMP file, but no usable header follows.
  writeText("broken.bmp", "BM not a picture");
  // A key with a number gives that number, and -1 turns into 0xFFFFFFFF as an unsigned colour. A
  // key that is present but empty or not a number gives 65280 and the picture is not asked.
  // Without the key the picture decides, and 0 stands in when there is none to read. In the last
  // case a nameless line precedes the key, which must still be found.
  struct Case {
    const char* text;
    Color expected;
  } const cases[] = {
      {"[Ship]\nBmpName=white.bmp\nTransparentColor=green\n", 65280},
      {"[Ship]\nBmpName=white.bmp\nTransparentColor=\n", 65280},
      {"[Ship]\nBmpName=white.bmp\nTransparentColor=255\n", 255},
      {"[Ship]\nBmpName=white.bmp\nTransparentColor=-1\n", 0xFFFFFFFF},
      {"[Ship]\nBmpName=white.bmp\n", 16777215},
      {"[Ship]\nBmpName=missing.bmp\n", 0},
      {"[Ship]\nBmpName=broken.bmp\n", 0},
      {"[Ship]\n", 0},
      {"[Ship]\n=nameless\nBmpName=white.bmp\nTransparentColor=255\n", 255},
  };
  for (const auto& c : cases) EXPECT_EQ(readText(c.text).TransparentColor, c.expected) << c.text;
}

TEST_F(ShipFileTest, NumbersAndBooleansFallBackToTheirDefaults) {
  // Text that is no 32-bit number gives the default, so 4294967296 reads as 3 and does not wrap to
  // 0. For a boolean, any number but 0 is true, and "no" leaves Transparent at its default of
  // true. The quotes around " -2" are removed first, and the blank left in front of the sign is
  // allowed.
  struct Case {
    const char* text;
    std::int32_t shieldHits;
    bool transparent;
  } const cases[] = {
      {"[Ship]\nShieldHits=\nTransparent=\n", 3, true},
      {"[Ship]\nShieldHits=0x10\nTransparent=0\n", 16, false},
      {"[Ship]\nShieldHits=$10\nTransparent=2\n", 16, true},
      {"[Ship]\nShieldHits=10a\nTransparent=-1\n", 3, true},
      {"[Ship]\nShieldHits=\" -2\"\nTransparent=yes\n", -2, true},
      {"[Ship]\nShieldHits=4294967296\nTransparent=no\n", 3, true},
  };
  for (const auto& c : cases) {
    const TShipDef def = readText(c.text);
    EXPECT_EQ(def.ShieldHits, c.shieldHits) << c.text;
    EXPECT_EQ(def.Transparent, c.transparent) << c.text;
  }
  // "yes" is not a number either, and the default of FacesRight is false.
  EXPECT_FALSE(readText("[Ship]\nFacesRight=yes\n").FacesRight);
  EXPECT_TRUE(readText("[Ship]\nFacesRight=$1\n").FacesRight);
}

TEST_F(ShipFileTest, ALongBmpNameIsCutTo255Bytes) {
  EXPECT_EQ(readText("[Ship]\nBmpName=" + std::string(300, 'x') + "\n").BmpName, std::string(255, 'x'));
}

TEST_F(ShipFileTest, AMissingFileReadsAsDefaults) {
  TShipDef def = fullRecord();
  // A missing file is no failure: it reads like an empty one and resets what fullRecord had set,
  // apart from the phaser's details.
  ASSERT_TRUE(ReadShipFile(files, path("missing.shp"), def));
  TShipDef expected;
  expected.PhaserX = def.PhaserX;  // left as they were: no phaser
  expected.PhaserY = def.PhaserY;
  expected.PhaserColour = def.PhaserColour;
  expected.PhaserWidth = def.PhaserWidth;
  EXPECT_EQ(def, expected);
}

TEST_F(ShipFileTest, ForeignKeysAndSectionsSurviveAndAreIgnored) {
  writeText("t.shp",
            "; made by hand\n[Ship]\nBmpName=a.bmp\nAuthor=Jo\n\n[Sounds]\nFire=zap.wav\n[Phaser]\nAtX=1\nPulse=2\n");
  WriteShipFile(files, path("t.shp"), fullRecord());
  const std::string text = fileText("t.shp");
  // The blank line above [Sounds] is part of the third text, so new [Ship] keys have to go in
  // above it.
  for (const char* line : {"; made by hand\n", "Author=Jo\n", "\n\n[Sounds]\nFire=zap.wav\n", "Pulse=2\n"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line;
  }
  TShipDef read;
  ASSERT_TRUE(ReadShipFile(files, path("t.shp"), read));
  // AtX=1 and the old picture name were replaced in place; a second line with the same key would
  // lose to the first.
  EXPECT_EQ(read, fullRecord());
}

TEST(ShipPicturePath, PictureNamesThatLeaveTheFolderAreNotFollowed) {
  // The folder ends at the last separator of either kind, and a ship file named without a folder
  // gives the bare picture name.
  EXPECT_EQ(ShipPicturePath("C:\\Fleet\\Ships\\a.shp", "a.bmp"), "C:\\Fleet\\Ships\\a.bmp");
  EXPECT_EQ(ShipPicturePath("/fleet/ships/a.shp", "a.bmp"), "/fleet/ships/a.bmp");
  EXPECT_EQ(ShipPicturePath("a.shp", "a.bmp"), "a.bmp");
  for (const char* name : {"", ".", "..", "..\\a.bmp", "../a.bmp", "C:a.bmp", "sub/a.bmp", "a.bmp:stream"}) {
    EXPECT_EQ(ShipPicturePath("/fleet/ships/a.shp", name), "") << name;
  }
}

TEST_F(ShipFileTest, HostileFilesReadCleanly) {
  const TShipDef untouched = fullRecord();
  TShipDef def = untouched;
  // The filler alone is as long as the limit, so the lines in front push the file over it. Those
  // lines are valid, which shows that nothing is taken from a file that is too long.
  writeText("huge.shp", "[Ship]\nShieldHits=7\n" + std::string(kMaxShipFileBytes, ';'));
  files.addUnreadableFile(path("locked.shp"));
  files.addDirectory(path("folder.shp"));
  for (const char* name : {"huge.shp", "locked.shp", "folder.shp"}) {
    // Unlike a missing file, these report failure and leave the record as it was.
    EXPECT_FALSE(ReadShipFile(files, path(name), def)) << name;
    EXPECT_EQ(def, untouched) << name;
  }

  std::string junk;
  // 7919 is odd, so the bytes run through all 256 values in every 256 steps, zeros, brackets and
  // line ends included.
  for (int i = 0; i < 60000; ++i) junk += static_cast<char>((i * 7919) % 256);
  def = readText(junk + "\n[Ship]\nShieldHits=7\n");
  EXPECT_EQ(def.ShieldHits, 7);
  EXPECT_EQ(readText("[Ship]\nBmpName=" + std::string(60000, '[') + "\n").BmpName, std::string(255, '['));
}

TEST_F(ShipFileTest, AFailedWriteLeavesTheOldFileAndNamesTheFile) {
  const std::string inMissingFolder = "C:\\Elsewhere\\t.shp";
  try {
    WriteShipFile(files, inMissingFolder, fullRecord());
    ADD_FAILURE() << "no error";
  } catch (const FileWriteError& e) {
    EXPECT_EQ(std::string(e.what()), "Unable to write to " + inMissingFolder);
  }
  EXPECT_FALSE(files.FileExists(inMissingFolder));

  // A write keeps the lines already in the file, so one that cannot be read in full is refused and
  // not replaced.
  const std::string huge = "[Ship]\nA=1\n" + std::string(kMaxShipFileBytes, ';');
  writeText("huge.shp", huge);
  files.addUnreadableFile(path("locked.shp"));
  for (const char* name : {"huge.shp", "locked.shp"}) {
    EXPECT_THROW(WriteShipFile(files, path(name), fullRecord()), FileWriteError) << name;
  }
  EXPECT_EQ(fileText("huge.shp"), huge);

  const std::string old = "[Ship]\nBmpName=keep.bmp\n";
  writeText("kept.shp", old);
  // The folder is locked only after the old file is in place.
  files.setReadOnly("C:\\Fleet\\Ships");
  EXPECT_THROW(WriteShipFile(files, path("kept.shp"), fullRecord()), FileWriteError);
  EXPECT_EQ(fileText("kept.shp"), old);
}

}  // namespace
}  // namespace orvanel
