/*
 * Builds a new in-memory fleet from a sample one: planets are copied byte for byte, while each
 * ship goes through read, stretch, rescale and write. Every read in the loop is from the sample
 * and every write goes to the new fleet, so a picture shared by two ships is not stretched twice.
 * The extra ship is made last, from the first ship already written.
 */
#include "tools/large_fleet.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "bitmaps/bmp_codec.h"
#include "bitmaps/drawing.h"
#include "ships/ship_file.h"

namespace orvanel {

namespace {

// Multiplies in 64 bits before dividing, so large values do not overflow on the way and little
// precision is lost: 7 scaled from 30 to 100 gives 700 / 30 = 23. The result is cut towards zero,
// and `from` must not be 0.
std::int32_t scaled(std::int32_t value, int to, int from) {
  return static_cast<std::int32_t>(static_cast<std::int64_t>(value) * to / from);
}

}  // namespace

MemoryFileSystem LargeFleet(const MemoryFileSystem& sample, const std::string& folder, Point shipSize) {
  const std::string ships = folder + "\\Ships\\";
  const std::string planets = folder + "\\Planets\\";
  MemoryFileSystem out;
  out.addDirectory(ships);
  out.addDirectory(planets);
  for (const std::string& name : sample.listFiles(planets, "*"))
    out.addFile(planets + name, sample.bytesOf(planets + name));

  std::vector<std::string> names = sample.listFiles(ships, "*.shp");
  // Sorting makes names.front() below independent of the order in which the files are listed.
  std::sort(names.begin(), names.end());
  if (names.empty()) throw std::runtime_error("no ship files in " + ships);
  for (const std::string& name : names) {
    TShipDef def;
    if (!ReadShipFile(sample, ships + name, def)) throw std::runtime_error("cannot read " + ships + name);
    const Bitmap picture = ReadBmpFile(sample, ships + def.BmpName);
    Bitmap large(shipSize.X, shipSize.Y);
    StretchDraw(picture, large, BoundsOf(large));
    out.addFile(ships + def.BmpName, EncodeBmp(large));
    def.HitAtX = scaled(def.HitAtX, shipSize.X, picture.width());
    def.HitAtY = scaled(def.HitAtY, shipSize.Y, picture.height());
    def.PhaserX = scaled(def.PhaserX, shipSize.X, picture.width());
    def.PhaserY = scaled(def.PhaserY, shipSize.Y, picture.height());
    WriteShipFile(out, ships + name, def);
  }
  // The first ship again, keyed by its picture's top-left pixel.
  TShipDef keyless;
  // Read back from the new fleet, so its points are already scaled and must not be scaled again.
  ReadShipFile(out, ships + names.front(), keyless);
  std::string text = "[Ship]\nBMPName=" + keyless.BmpName + "\nFacesRight=" + (keyless.FacesRight ? "1" : "0") +
                     "\nHitAtX=" + std::to_string(keyless.HitAtX) + "\nHitAtY=" + std::to_string(keyless.HitAtY) +
                     "\nShieldHits=" + std::to_string(keyless.ShieldHits) + "\n";
  if (keyless.Phaser)
    text += "[Phaser]\nAtX=" + std::to_string(keyless.PhaserX) + "\nAtY=" + std::to_string(keyless.PhaserY) +
            "\nColour=" + std::to_string(keyless.PhaserColour) + "\nWidth=" + std::to_string(keyless.PhaserWidth) + "\n";
  out.addFile(ships + "Keyless.shp", text);
  return out;
}

}  // namespace orvanel
