// Ship files and pictures read and written through FileSystem, for the dialogs: the
// same rules as ReadShipFile/WriteShipFile (ships/ship_file.h), on the dialog's files.
//
// LoadPicture is nothing when the file is missing, unreadable, larger than
// kMaxPictureBytes or no valid bitmap. ReadShipBmpName is the picture name a ship file
// gives (cut to 255 bytes), empty when it gives none or cannot be read. LoadShipDef is false, with Def as it was, when
// the ship file exists but cannot be read whole. StoreShipDef keeps the lines it does
// not write, replaces the file in one step and throws FileWriteError
// "Unable to write to <FileName>" when it cannot.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "bitmaps/bitmap.h"
#include "ships/ship_def.h"

namespace orvanel {

class FileSystem;

inline constexpr std::size_t kMaxPictureBytes = std::size_t{64} << 20;

std::optional<Bitmap> LoadPicture(const FileSystem& files, const std::string& path);
std::string ReadShipBmpName(const FileSystem& files, const std::string& FileName);
bool LoadShipDef(const FileSystem& files, const std::string& FileName, TShipDef& Def);
void StoreShipDef(FileSystem& files, const std::string& FileName, const TShipDef& Def);

}  // namespace orvanel
