// Ship files: the one reader and the one writer of TShipDef.
//
// A ship file is an INI file with the sections "Ship" and "Phaser" (see IniFile for
// the text rules), read and written through a FileSystem; the picture for the default
// transparent colour is read through the same one. Files are outside input (users
// exchange ship packs), so neither operation loads a file larger than
// kMaxShipFileBytes, 64 KiB: a real one is a dozen lines, and a parsed line costs up
// to about 100 bytes of memory. ReadShipFile reports a larger file as unreadable;
// WriteShipFile refuses to rewrite it.
//
// ReadShipFile is true when the reading ran to its end, also for a missing file or
// missing keys (their defaults apply); it is false when the file exists but cannot be
// read (a folder of that name included) or is too large, and then Def is left as it
// was. Phaser is set only when the
// section "Phaser" holds a key; otherwise the phaser fields are left as they were.
// Without a "TransparentColor" key the colour is the top-left pixel of the picture,
// or black when the picture cannot be loaded; only that pixel is read
// (UserPictureTopLeft), so a folder of large pictures reads quickly. A caller that
// decodes the picture anyway (the scene) passes its own PictureTopLeft, asked at most
// once, and keeps what it decoded.
//
// WriteShipFile keeps every line it does not write, and the file's encoding. It
// replaces the file in one step (FileSystem::writeAtomically), so a failure (a missing
// folder, a read-only or unreadable file) leaves the old file byte for byte; it then
// throws FileWriteError "Unable to write to <FileName>".
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "ships/ship_def.h"

namespace orvanel {

class FileSystem;

constexpr std::size_t kMaxShipFileBytes = std::size_t{64} << 10;

// The colour of the top-left pixel of the picture at a path, or nothing when that
// picture cannot be used.
using PictureTopLeft = std::function<std::optional<Color>(const std::string& picturePath)>;

bool ReadShipFile(const FileSystem& files, const std::string& FileName, TShipDef& Def);
bool ReadShipFile(const FileSystem& files, const std::string& FileName, TShipDef& Def, const PictureTopLeft& topLeft);
void WriteShipFile(FileSystem& files, const std::string& FileName, const TShipDef& Def);

// Where the picture of a ship file lies: the ship file's folder (up to its last "\" or
// "/") and BmpName. Empty when BmpName is not a plain file name (empty, ".", "..", or
// holding a folder or drive), because a downloaded ship file must not reach pictures
// elsewhere on the disk.
std::string ShipPicturePath(const std::string& FileName, const std::string& BmpName);

}  // namespace orvanel
