/*
 * Reads and writes ship files through FileSystem, and loads the pictures they name. Both ship
 * readers and the writer start from loadIni, whose three outcomes (parsed, empty for a missing
 * file, nothing for an unreadable one) decide whether they go on or give up.
 */
#include "config/ship_file_access.h"

#include <exception>
#include <span>
#include <string_view>

#include "bitmaps/bmp_codec.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "ships/ship_file.h"

namespace orvanel {

namespace {

// The parsed file; an empty one when it does not exist; nothing when it exists but
// cannot be read whole.
std::optional<IniFile> loadIni(const FileSystem& files, const std::string& fileName) {
  if (!files.FileExists(fileName)) return IniFile();
  const auto bytes = files.readFile(fileName, kMaxShipFileBytes);
  if (!bytes) return std::nullopt;
  return IniFile(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

}  // namespace

std::optional<Bitmap> LoadPicture(const FileSystem& files, const std::string& path) {
  const auto bytes = files.readFile(path, kMaxPictureBytes);
  if (!bytes) return std::nullopt;
  try {
    return DecodeBmp(*bytes);
  } catch (const BmpError&) {
    return std::nullopt;
  }
}

std::string ReadShipBmpName(const FileSystem& files, const std::string& FileName) {
  const auto ini = loadIni(files, FileName);
  if (!ini) return {};
  return ini->value("Ship", "BmpName").value_or("").substr(0, TShipDef::kMaxBmpName);
}

bool LoadShipDef(const FileSystem& files, const std::string& FileName, TShipDef& Def) {
  const auto ini = loadIni(files, FileName);
  if (!ini) return false;
  // Works on a copy, so Def is assigned only after everything has been read.
  TShipDef read = Def;
  ReadShipDef(*ini, FileName, read);
  // Without the key, the colour is the picture's top-left pixel: from this file system.
  if (!ini->value("Ship", "TransparentColor")) {
    const std::string picturePath = ShipPicturePath(FileName, read.BmpName);
    const auto picture = picturePath.empty() ? std::nullopt : LoadPicture(files, picturePath);
    // A missing, undecodable or empty picture gives colour 0.
    read.TransparentColor = picture && !picture->empty() ? picture->pixel(0, 0) : 0;
  }
  Def = read;
  return true;
}

void StoreShipDef(FileSystem& files, const std::string& FileName, const TShipDef& Def) {
  std::string text;
  try {
    auto ini = loadIni(files, FileName);
    // Going on with an empty IniFile here would lose the lines of a file that exists but could not
    // be read. The catch below gives this and other standard exceptions the same message.
    if (!ini) throw FileWriteError("Unable to write to " + FileName);
    WriteShipDef(*ini, Def);
    text = ini->text();
  } catch (const std::exception&) {
    throw FileWriteError("Unable to write to " + FileName);
  }
  // The text is complete by now, so a failure above leaves the old file untouched.
  files.writeAtomically(FileName, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace orvanel
