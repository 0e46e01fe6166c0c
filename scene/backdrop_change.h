// TBackdropChange: one running change of the star-field backdrop: the two new planets
// (each a picture or none), where they end up, and the seam between the old backdrop
// and the new one (an x for horizontal changes, a y for vertical ones). Between
// changes both pictures are none. SeamAtStart and SeamAtEnd say where a change's seam
// begins and where the change is done.
#pragma once

#include <memory>

#include "bitmaps/bitmap.h"
#include "scene/scene_state.h"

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

// A change to the right or down moves the seam from 0 to the backdrop's width or height;
// one to the left or up moves it from there back to 0. `State` is one of the four scrolls.
inline int SeamAtStart(TSceneState State, const Bitmap& Backdrop) {
  return State == ssScrollLeft ? Backdrop.width() : State == ssScrollUp ? Backdrop.height() : 0;
}
inline int SeamAtEnd(TSceneState State, const Bitmap& Backdrop) {
  return State == ssScrollRight ? Backdrop.width() : State == ssScrollDown ? Backdrop.height() : 0;
}

}  // namespace orvanel
