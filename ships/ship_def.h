// TShipDef: one ship file in memory, a plain value record.
//
// A fresh record holds what a ship file without keys reads as: no picture, 3 shield
// hits, no phaser, facing left, drawn transparent in black, and a 1-pixel pure green
// beam at (0, 0). (The editor starts a new ship facing right, with that beam.) The
// phaser fields mean something only when Phaser is set.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "bitmaps/bitmap.h"

namespace orvanel {

struct TShipDef {
  static constexpr std::size_t kMaxBmpName = 255;  // bytes; longer names are cut

  std::string BmpName;  // file name of the picture, next to the ship file
  std::int32_t ShieldHits = 3;
  bool Phaser = false;
  bool FacesRight = false;
  bool Transparent = true;
  std::int32_t HitAtX = 0;
  std::int32_t HitAtY = 0;
  std::int32_t PhaserX = 0;
  std::int32_t PhaserY = 0;
  Color PhaserColour = 0x00FF00;
  Color TransparentColor = 0;
  std::int32_t PhaserWidth = 1;

  friend bool operator==(const TShipDef&, const TShipDef&) = default;
};

}  // namespace orvanel
