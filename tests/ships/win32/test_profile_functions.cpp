// The Win32 profile functions are the reference for ship files: whatever they find in
// a file (written by them or by hand, quirks and byte-order marks included) our INI
// engine finds too, files written by WriteShipFile read back through them and keep
// their encoding, and a refused write loses nothing.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/errors.h"
#include "platform/win32/win32_file_system.h"
#include "ships/ini_file.h"
#include "ships/integer_value.h"
#include "ships/ship_file.h"
#include "tests/ships/temp_folder.h"
#include "tests/ships/utf16_file.h"

namespace orvanel {
namespace {

using test::readText;
using test::utf16;
using test::writeText;

// Puts the same files before two readers, the Win32 profile functions and our own code, and
// expects the same answers. profileValue and profileKeys wrap the API calls, and
// expectSameAsProfile uses them to compare sections, key lists and values with IniFile.
// readThroughProfile and writeThroughProfile do the same work for a whole record, as counterparts
// of ReadShipFile and WriteShipFile. The tests then cross the two sides: files made by hand or by
// either writer are read by both, and the bytes of both writers are compared.
const char* const kSections[] = {"Ship", "SHIP", "Phaser", "phaser", "Sounds", "Other", "Missing", "Ship]x", "Caf\xE9"};
// The fixed keys include two spellings of one name, a key that no file has, and "[Key", which
// starts like a section header but is a key when its line has no "]".
const char* const kKeys[] = {"BmpName",    "BMPName", "FacesRight", "HitAtX", "HitAtY", "ShieldHits", "Transparent",
                             "TransparentColor", "AtX", "AtY",      "Colour", "Width",  "Author",     "missing",
                             "[Key"};

std::optional<std::string> profileValue(const std::string& file, const char* section, const char* key) {
  // The API returns this default when the key is not found, which tells a missing key from an
  // empty value. The literal is in two parts because the "a" and "b" of "absent" would otherwise
  // be read as more digits of the hexadecimal escape.
  static const char kAbsent[] = "\x01" "absent";
  // Far longer than any value in these files, so the API has no reason to cut one short.
  std::vector<char> buffer(70000);
  const DWORD length = GetPrivateProfileStringA(section, key, kAbsent, buffer.data(),
                                                static_cast<DWORD>(buffer.size()), file.c_str());
  const std::string text(buffer.data(), length);
  if (text == kAbsent) return std::nullopt;
  return text;
}

std::vector<std::string> profileKeys(const std::string& file, const char* section) {
  std::vector<char> buffer(70000);
  // A null key asks for the names of the section's keys. They arrive one after another, each ended
  // by a zero, with one more zero after the last.
  const DWORD length = GetPrivateProfileStringA(section, nullptr, "", buffer.data(),
                                                static_cast<DWORD>(buffer.size()), file.c_str());
  std::vector<std::string> keys;
  // Each step skips a name and its zero: after "AtX" at 0 the next name starts at 4. An empty name
  // stops the loop.
  for (DWORD at = 0; at < length && buffer[at] != '\0'; at += static_cast<DWORD>(keys.back().size()) + 1) {
    keys.emplace_back(buffer.data() + at);
  }
  return keys;
}

// Every section's key list and every key's value text, as the profile functions and
// as our engine see the file.
void expectSameAsProfile(const std::string& file) {
  const IniFile ini(readText(file));
  for (const char* section : kSections) {
    const auto keys = profileKeys(file, section);
    EXPECT_EQ(ini.keys(section), keys) << file << " [" << section << "]";
    // The keys found in the section are added to the fixed ones, so that odd names such as "#
    // Author" are looked up as well.
    std::vector<std::string> names(std::begin(kKeys), std::end(kKeys));
    names.insert(names.end(), keys.begin(), keys.end());
    for (const auto& key : names) {
      EXPECT_EQ(ini.value(section, key), profileValue(file, section, key.c_str()))
          << file << " [" << section << "] " << key;
    }
  }
}

// The record as the profile functions' value texts give it, numbers by our own rules.
TShipDef readThroughProfile(const std::string& file, TShipDef def) {
  // The fallback serves both a missing key and a text that is not a number, which is how
  // ReadShipFile treats them.
  const auto integer = [&](const char* section, const char* key, std::int32_t fallback) {
    const auto text = profileValue(file, section, key);
    return text ? ParseIntegerValue(*text).value_or(fallback) : fallback;
  };
  def.BmpName = profileValue(file, "Ship", "BmpName").value_or("").substr(0, 255);
  def.FacesRight = integer("Ship", "FacesRight", 0) != 0;
  def.HitAtX = integer("Ship", "HitAtX", 0);
  def.HitAtY = integer("Ship", "HitAtY", 0);
  def.ShieldHits = integer("Ship", "ShieldHits", 3);
  def.Transparent = integer("Ship", "Transparent", 1) != 0;
  // The test files name no picture that exists, so a missing key gives black.
  const bool present = profileValue(file, "Ship", "TransparentColor").has_value();
  // Here the two differ: a present key that is not a number gives 65280, a missing one gives 0.
  def.TransparentColor = present ? static_cast<Color>(integer("Ship", "TransparentColor", 65280)) : 0;
  // Without a listed key there is no phaser, and its four fields keep what the caller passed in,
  // as they do in ReadShipFile.
  def.Phaser = !profileKeys(file, "Phaser").empty();
  if (def.Phaser) {
    def.PhaserX = integer("Phaser", "AtX", 0);
    def.PhaserY = integer("Phaser", "AtY", 0);
    def.PhaserColour = static_cast<Color>(integer("Phaser", "Colour", 65280));
    def.PhaserWidth = integer("Phaser", "Width", 1);
  }
  return def;
}

// Writes the record's keys with the profile functions, in WriteShipFile's order.
void writeThroughProfile(const std::string& file, const TShipDef& def) {
  // Colours go out as signed numbers, so 0xFFFFFFFF would be written as -1.
  const std::string lines[][3] = {
      {"Ship", "BMPName", def.BmpName},
      {"Ship", "FacesRight", std::to_string(def.FacesRight ? 1 : 0)},
      {"Ship", "HitAtX", std::to_string(def.HitAtX)},
      {"Ship", "HitAtY", std::to_string(def.HitAtY)},
      {"Ship", "ShieldHits", std::to_string(def.ShieldHits)},
      {"Ship", "Transparent", std::to_string(def.Transparent ? 1 : 0)},
      {"Ship", "TransparentColor", std::to_string(static_cast<std::int32_t>(def.TransparentColor))},
      {"Phaser", "AtX", std::to_string(def.PhaserX)},
      {"Phaser", "AtY", std::to_string(def.PhaserY)},
      {"Phaser", "Colour", std::to_string(static_cast<std::int32_t>(def.PhaserColour))},
      {"Phaser", "Width", std::to_string(def.PhaserWidth)},
  };
  for (const auto& line : lines) {
    // The break relies on the Phaser rows standing last in the table; a Ship row below them would
    // be lost for a ship without a phaser.
    if (!def.Phaser && line[0] == "Phaser") break;
    ASSERT_TRUE(WritePrivateProfileStringA(line[0].c_str(), line[1].c_str(), line[2].c_str(), file.c_str()));
  }
}

// The fields are set away from the defaults the reader falls back on, such as 5 shield hits where
// the default is 3 and a width of 2 where it is 1. A line that got lost in writing therefore shows
// up in the comparison.
TShipDef sampleRecord(bool phaser, const std::string& bmpName = "cruiser 2.bmp") {
  TShipDef def;
  def.BmpName = bmpName;
  def.ShieldHits = 5;
  def.Phaser = phaser;
  def.FacesRight = true;
  def.Transparent = false;
  def.HitAtX = -12;
  def.HitAtY = 40;
  def.PhaserX = 180;
  def.PhaserY = -3;
  def.PhaserColour = 0x0000FF;
  def.TransparentColor = 0xFFFFFF;
  def.PhaserWidth = 2;
  return def;
}

// Ship files made by hand, each with the quirks people and other tools leave behind.
const std::string kHandMade[] = {
    "[Ship]\r\nBMPName = a.bmp \r\nFacesRight=1\r\nShieldHits=10a\r\n[Phaser]\r\nWidth=3\r\n",
    "[ship]\nbmpname=\"quoted name.bmp\"\nhitatx=  -7\nHITATY='12'\n",
    "; a pack of ships\r\nAuthor=Jo\r\n[Ship]\r\n; picture\r\nBmpName=a.bmp\r\nBmpName=b.bmp\r\n\r\n"
    "TransparentColor=green\r\n[Sounds]\r\nFire=zap.wav\r\n",
    "[Ship]\rShieldHits=$10\rTransparent=0x0\r[Phaser]\r[phaser]\rAtX=5\r",
    "  [ Ship ]  \n\tShieldHits\t=\t0x10\t\nnoequals\n=novalue\n;TransparentColor=1\n# Author=3\n"
    "[Other] trailing\n[Broken\nAuthor=x;y\n",
    "[Ship]\nTransparentColor=\nFacesRight=yes\nBmpName=\"\"\n[Phaser]\nAtX=\"1\nAtY=2'\nColour=65280\nWidth",
    "\xEF\xBB\xBF[Ship]\r\nHitAtX=1\r\n[Ship]\r\nHitAtY=2\r\n[Phaser]\r\n\r\n",
    "[Ship]x]\r\nBmpName=x.bmp\r\n[Ship]\r\n[Key=1\r\nHitAtX=2\r\n[Phaser\r\nAuthor=Jo\r\n[Sounds] ]\r\nFire=1\r\n",
    "\xEF\xBB\xBF[Ship]\nBmpName=caf\xC3\xA9 \xE4\xB8\xAD.bmp\nAuthor=\xE2\x82\xAC\n[Caf\xC3\xA9]\nAuthor=1\n",
    utf16(u"[Ship]\r\nBmpName=caf\u00E9 \u4E2D.bmp\r\nHitAtX=7\r\n[Phaser]\r\nWidth=3\r\n[Caf\u00E9]\r\nAuthor=\u20AC\r\n"),
};

class ProfileTest : public ::testing::Test {
 protected:
  test::TempFolder folder_;
  Win32FileSystem files;
  int files_ = 0;

  // A new file each time: the profile functions cache what they read by name.
  std::string freshFile() { return folder_.file("ship" + std::to_string(++files_) + ".shp"); }
};

TEST_F(ProfileTest, HandMadeFilesReadAsTheProfileFunctionsReadThem) {
  for (const std::string& text : kHandMade) {
    const std::string file = freshFile();
    writeText(file, text);
    expectSameAsProfile(file);
    TShipDef read;
    // Both readers start from a default record, so the phaser fields agree even where a file has
    // no phaser.
    ASSERT_TRUE(ReadShipFile(files, file, read));
    EXPECT_EQ(read, readThroughProfile(file, TShipDef{})) << text;
  }
}

TEST_F(ProfileTest, FilesWrittenByTheProfileFunctionsReadTheSame) {
  const std::string file = freshFile();
  // The rows cover a value with blanks at both ends, a section and key in lower case, numbers in
  // both hexadecimal forms, a foreign section, and a second write to the picture name in another
  // spelling.
  const char* const lines[][3] = {
      {"Ship", "BMPName", "  spaced.bmp "}, {"Ship", "FacesRight", "1"}, {"Other", "Author", "Jo"},
      {"Ship", "HitAtX", "-4"},             {"ship", "hitaty", "0x20"}, {"Phaser", "Colour", "$FF"},
      {"Ship", "BmpName", "again.bmp"},
  };
  for (const auto& line : lines) ASSERT_TRUE(WritePrivateProfileStringA(line[0], line[1], line[2], file.c_str()));
  expectSameAsProfile(file);
  TShipDef read;
  ASSERT_TRUE(ReadShipFile(files, file, read));
  EXPECT_EQ(read, readThroughProfile(file, TShipDef{}));
}

TEST_F(ProfileTest, WritesTheBytesTheProfileFunctionsWrite) {
  // A new file, and files in each encoding that the profile functions rewrite as they
  // stand (no blanks or quotes for them to tidy away).
  const std::string befores[] = {
      "",
      "[Ship]\r\nAuthor=Jo \xE9\r\n",
      "\xEF\xBB\xBF[Ship]\r\nAuthor=Jo \xC3\xA9 \xE4\xB8\xAD\r\n",
      utf16(u"[Ship]\r\nAuthor=Jo \u00E9 \u4E2D\r\n"),
  };
  for (const std::string& before : befores) {
    // The é in the name is one ANSI byte here, so each of the encodings below has to store it in
    // its own way.
    const TShipDef def = sampleRecord(true, "caf\xE9.bmp");
    const std::string ours = freshFile();
    const std::string theirs = freshFile();
    // An empty text stands for no file at all, so both writers have to create theirs.
    if (!before.empty()) {
      writeText(ours, before);
      writeText(theirs, before);
    }
    WriteShipFile(files, ours, def);
    writeThroughProfile(theirs, def);
    // The files must match in every byte: order of lines, spelling of keys, line ends and
    // encoding.
    EXPECT_EQ(readText(ours), readText(theirs)) << before;
  }
}

TEST_F(ProfileTest, FilesWrittenByWriteShipFileReadBackThroughTheProfileFunctions) {
  for (const bool phaser : {true, false}) {
    for (const std::string& text : kHandMade) {
      const std::string file = freshFile();
      writeText(file, text);
      // The files already hold comments, repeated keys and broken headers, so this checks writing
      // into an untidy file and not only into a new one.
      const TShipDef def = sampleRecord(phaser, "caf\xE9.bmp");
      WriteShipFile(files, file, def);
      expectSameAsProfile(file);
      // Reading starts from def itself, so without a phaser the phaser fields match by themselves,
      // and the comparison rests on the Phaser flag and the ship's own fields.
      EXPECT_EQ(readThroughProfile(file, def), def) << text;
      // Two bytes are enough to tell the cases apart: FF FE for UTF-16, EF BB for the UTF-8 mark,
      // and the file's own first characters where there is no mark, so none may be added either.
      EXPECT_EQ(readText(file).substr(0, 2), text.substr(0, 2)) << "the encoding changed: " << text;
    }
  }
  // Names that only survive in quotes.
  for (const char* name : {" spaced.bmp ", "\"quoted\".bmp\"", "'", "''"}) {
    const std::string file = freshFile();
    // Without added quotes the first name would lose its blanks, and the second and last their
    // outer quotes.
    const TShipDef def = sampleRecord(true, name);
    WriteShipFile(files, file, def);
    EXPECT_EQ(readThroughProfile(file, def), def) << name;
  }
}

TEST_F(ProfileTest, ARefusedWriteLeavesTheOldFileByteForByte) {
  const std::string file = freshFile();
  // This one has a comment, a repeated key and a foreign section, so even a harmless-looking
  // rewrite would change its bytes.
  const std::string old = kHandMade[2];
  writeText(file, old);
  ASSERT_TRUE(SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_READONLY));
  try {
    WriteShipFile(files, file, sampleRecord(true));
    // Reached only when no exception came, which would otherwise pass unnoticed.
    ADD_FAILURE() << "a read-only file was written";
  } catch (const FileWriteError& e) {
    EXPECT_EQ(std::string(e.what()), "Unable to write to " + file);
  }
  EXPECT_EQ(readText(file), old);
  // The attribute is cleared again because Windows refuses to delete a read-only file, and the
  // folder is removed when the test ends.
  SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_NORMAL);

  const std::string inMissingFolder = folder_.file("missing\\ship.shp");
  EXPECT_THROW(WriteShipFile(files, inMissingFolder, sampleRecord(true)), FileWriteError);
  // The failed write left no file behind in the missing folder.
  EXPECT_EQ(GetFileAttributesA(inMissingFolder.c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
}  // namespace orvanel
