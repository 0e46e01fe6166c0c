// TBackdropChange: one running change of the star-field backdrop: the two new planets
// (each a picture or none), where they end up, and the seam between the old backdrop
// and the new one (an x for horizontal changes, a y for vertical ones). Between
// changes both pictures are none.
#pragma once

#include <memory>

#include "bitmaps/bitmap.h"

namespace orvanel {

struct TBackdropChange {
  std::unique_ptr<Bitmap> Planet1;  // ends in the left half of the screen
  std::unique_ptr<Bitmap> Planet2;  // ends in the right half
  int Planet1X = 0;
  int Planet1Y = 0;
  int Planet2X = 0;
  int Planet2Y = 0;
  int Seam = 0;
};

}  // namespace orvanel
