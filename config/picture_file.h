// A picture file the dialogs show or measure, read through FileSystem: nothing when it
// is missing, unreadable, too large or no valid bitmap (the dialogs say which in their
// own words).
#pragma once

#include <optional>
#include <string>

#include "bitmaps/bitmap.h"

namespace orvanel {

class FileSystem;

std::optional<Bitmap> LoadPicture(const FileSystem& files, const std::string& path);

}  // namespace orvanel
