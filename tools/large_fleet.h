// LargeFleet: the sample fleet's ships at a size of our choosing, for timing battles
// with pictures far larger than the samples (the loading of a pair, the first touch of
// its memory, the mirroring).
//
// Every ship picture of `sample` (folder `folder`) is stretched to `shipSize` and its
// ship file's points are stretched with it; a tenth ship, "Keyless", is the first of
// them without a "TransparentColor" key, so that its colour comes from its picture's
// top-left pixel. The planets stay as they are.
#pragma once

#include <string>

#include "bitmaps/bitmap.h"
#include "platform/headless/memory_file_system.h"

namespace orvanel {

MemoryFileSystem LargeFleet(const MemoryFileSystem& sample, const std::string& folder, Point shipSize);

}  // namespace orvanel
