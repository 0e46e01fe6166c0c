#include "ships/ship_file.h"

#include <cstdint>
#include <span>
#include <stdexcept>

#include "base/errors.h"
#include "base/file_system.h"
#include "bitmaps/bmp_codec.h"
#include "ships/ini_file.h"
#include "ships/integer_value.h"

namespace orvanel {

namespace {

constexpr std::string_view kShip = "Ship";
constexpr std::string_view kPhaser = "Phaser";
constexpr std::int32_t kPureGreen = 0x00FF00;

// The parsed file; an empty one when the file does not exist. Throws
// std::runtime_error when it exists but cannot be read whole within the size limit (a
// folder of that name included).
IniFile loadShipFile(const FileSystem& files, const std::string& fileName) {
  if (!files.FileExists(fileName) && !files.DirectoryExists(fileName)) return IniFile();
  const auto bytes = files.readFile(fileName, kMaxShipFileBytes);
  if (!bytes) throw std::runtime_error("Unable to read " + fileName);
  return IniFile(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

std::int32_t readInteger(const IniFile& ini, std::string_view section, std::string_view key, std::int32_t fallback) {
  const auto text = ini.value(section, key);
  return text ? ParseIntegerValue(*text).value_or(fallback) : fallback;
}

bool readBoolean(const IniFile& ini, std::string_view key, bool fallback) {
  return readInteger(ini, kShip, key, fallback ? 1 : 0) != 0;
}

// A missing, broken or oversized picture only loses its colour: black.
Color topLeftColour(const std::string& fileName, const std::string& bmpName, const PictureTopLeft& topLeft) {
  const std::string path = ShipPicturePath(fileName, bmpName);
  return path.empty() ? 0 : topLeft(path).value_or(0);
}

void writeInteger(IniFile& ini, std::string_view section, std::string_view key, std::int32_t value) {
  ini.setValue(section, key, std::to_string(value));
}

void writeColour(IniFile& ini, std::string_view section, std::string_view key, Color colour) {
  writeInteger(ini, section, key, static_cast<std::int32_t>(colour));
}

// A key counts as present when it has a value, and the section "Phaser" as holding
// keys when any named key is in it. The profile functions' key list would stop at a
// nameless key ("=x"), hiding the keys below it, so that a record written over such a
// file would not read back.
void readShipDef(const IniFile& ini, const std::string& FileName, const PictureTopLeft& topLeft, TShipDef& Def) {
  Def.BmpName = ini.value(kShip, "BmpName").value_or("").substr(0, TShipDef::kMaxBmpName);
  Def.FacesRight = readBoolean(ini, "FacesRight", false);
  Def.HitAtX = readInteger(ini, kShip, "HitAtX", 0);
  Def.HitAtY = readInteger(ini, kShip, "HitAtY", 0);
  Def.ShieldHits = readInteger(ini, kShip, "ShieldHits", 3);
  Def.Transparent = readBoolean(ini, "Transparent", true);
  Def.TransparentColor = ini.value(kShip, "TransparentColor")
                             ? static_cast<Color>(readInteger(ini, kShip, "TransparentColor", kPureGreen))
                             : topLeftColour(FileName, Def.BmpName, topLeft);
  Def.Phaser = ini.hasKeys(kPhaser);
  if (!Def.Phaser) return;
  Def.PhaserX = readInteger(ini, kPhaser, "AtX", 0);
  Def.PhaserY = readInteger(ini, kPhaser, "AtY", 0);
  Def.PhaserColour = static_cast<Color>(readInteger(ini, kPhaser, "Colour", kPureGreen));
  Def.PhaserWidth = readInteger(ini, kPhaser, "Width", 1);
}

void writeShipDef(IniFile& ini, const TShipDef& Def) {
  ini.setValue(kShip, "BMPName", std::string_view(Def.BmpName).substr(0, TShipDef::kMaxBmpName));
  writeInteger(ini, kShip, "FacesRight", Def.FacesRight ? 1 : 0);
  writeInteger(ini, kShip, "HitAtX", Def.HitAtX);
  writeInteger(ini, kShip, "HitAtY", Def.HitAtY);
  writeInteger(ini, kShip, "ShieldHits", Def.ShieldHits);
  writeInteger(ini, kShip, "Transparent", Def.Transparent ? 1 : 0);
  writeColour(ini, kShip, "TransparentColor", Def.TransparentColor);
  if (Def.Phaser) {
    writeInteger(ini, kPhaser, "AtX", Def.PhaserX);
    writeInteger(ini, kPhaser, "AtY", Def.PhaserY);
    writeColour(ini, kPhaser, "Colour", Def.PhaserColour);
    writeInteger(ini, kPhaser, "Width", Def.PhaserWidth);
  } else if (ini.hasKeys(kPhaser)) {
    ini.eraseSection(kPhaser);
  }
}

}  // namespace

std::string ShipPicturePath(const std::string& FileName, const std::string& BmpName) {
  const bool plainName = !BmpName.empty() && BmpName != "." && BmpName != ".." &&
                         BmpName.find_first_of("\\/:") == std::string::npos;
  if (!plainName) return {};
  const auto separator = FileName.find_last_of("\\/");
  const std::string folder = separator == std::string::npos ? std::string() : FileName.substr(0, separator + 1);
  return folder + BmpName;
}

bool ReadShipFile(const FileSystem& files, const std::string& FileName, TShipDef& Def) {
  return ReadShipFile(files, FileName, Def, [&files](const std::string& path) { return UserPictureTopLeft(files, path); });
}

bool ReadShipFile(const FileSystem& files, const std::string& FileName, TShipDef& Def, const PictureTopLeft& topLeft) {
  try {
    const IniFile ini = loadShipFile(files, FileName);
    readShipDef(ini, FileName, topLeft, Def);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void WriteShipFile(FileSystem& files, const std::string& FileName, const TShipDef& Def) {
  std::string text;
  try {
    IniFile ini = loadShipFile(files, FileName);
    writeShipDef(ini, Def);
    text = ini.text();
  } catch (const std::exception&) {
    throw FileWriteError("Unable to write to " + FileName);
  }
  files.writeAtomically(FileName, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace orvanel
