// TMainForm's backdrops: the star field with its planets, the desktop, plain black, and
// the changes that scroll a new part of space in between battles.
#include "scene/main_form.h"

#include "bitmaps/drawing.h"
#include "platform/rect_ops.h"

namespace orvanel {

void TMainForm::DrawStarField(Bitmap& /*Bitmap*/, const Rect& /*Rect*/) {}

Point TMainForm::RandomPlanetPos(const Bitmap& /*Picture*/, bool /*InLeftHalf*/) { return {}; }

void TMainForm::PrepareBackdropChange(TBackdropChange& /*Change*/) {}

void TMainForm::BuildBackground(TBackgroundKind /*Kind*/) {
  // Plain black until the backdrop kinds are drawn.
  FillRect(*Backdrop, BoundsOf(*Backdrop), 0);
}

void TMainForm::StepBackdropChange(Bitmap& Bitmap, TBackdropChange& Change, TSceneState State) {
  // Until the scrolling is drawn, a change ends on its first tick.
  if (State == ssScrollRight) Change.Seam = Bitmap.width();
  if (State == ssScrollDown) Change.Seam = Bitmap.height();
  if (State == ssScrollLeft || State == ssScrollUp) Change.Seam = 0;
}

}  // namespace orvanel
