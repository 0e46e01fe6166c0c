// The scene's effect pictures, 24-bit on black, at the sizes the scene expects.
#pragma once

#include "bitmaps/bitmap.h"

namespace orvanel::art {

Bitmap MakeExplosion();   // 250 x 241: white-hot core in yellow, orange and red flames
Bitmap MakeShieldFlare(); // 263 x 223: green half-ellipse glow, brightest at the left edge
Bitmap MakeWarpFlash();   // 50 x 50: a yellow four-pointed star
Bitmap MakePreviewShip(); // 60 x 14: a small starship seen from the side, heading right

}  // namespace orvanel::art
