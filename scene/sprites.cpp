// TMainForm's sprites: ships composed over the backdrop and put on the screen in one
// step, the strips a moving ship uncovers, and the eight frames of a warp.
//
// Each composition covers only the part of its rectangle that lies on the screen: the
// backdrop has the screen's size, so nothing outside it is read, and a ship far off
// the screen costs nothing. It is composed in place on the screen, which the window
// shows only when the tick is presented: no picture of its own, no fresh memory.
#include "scene/main_form.h"

#include "base/geometry.h"
#include "bitmaps/bmp_ops.h"
#include "bitmaps/drawing.h"
#include "scene/screen_areas.h"

namespace orvanel {

namespace {

constexpr int kStripDepth = 10;  // the distance a ship moves per tick

// R(n): the rectangle that warp frame n (1..8) covers.
Rect warpFrameRect(const TSceneShip& ship, int frame) {
  const int w = ship.width();
  const int h = ship.height();
  const bool facesRight = ship.Def.FacesRight;
  if (frame <= 5) {
    const int stretched[] = {6 * w / 5, 3 * w / 2, 2 * w, 5 * w / 2, 3 * w};
    const int width = stretched[frame - 1];
    const int left = facesRight ? ship.X : ship.X + w - width;
    return {left, ship.Y, left + width, ship.Y + h};
  }
  // The flash shrinks to 1/1, 1/2 and 1/3 of the ship, centred in the streak's area.
  const int divisor = frame - 5;
  const int flashWidth = w / divisor;
  const int flashHeight = h / divisor;
  const int streak = 3 * w;
  const int streakLeft = facesRight ? ship.X : ship.X + w - streak;
  const int left = streakLeft + (streak - flashWidth) / 2;
  const int top = ship.Y + (h - flashHeight) / 2;
  return {left, top, left + flashWidth, top + flashHeight};
}

}  // namespace

void TMainForm::RestoreArea(int X, int Y, int Width, int Height) {
  const Rect area{X, Y, X + Width, Y + Height};
  CopyRect(*Backdrop, area, host_.screen(), X, Y);
  InvalidateScreen(area);
}

void TMainForm::DrawSprite(const Bitmap& Picture, int X, int Y) {
  const Rect visible = VisiblePart(IntersectRect({X, Y, X + Picture.width(), Y + Picture.height()}, BoundsOf(*Backdrop)),
                                   host_.screen());
  if (visible.empty()) return;
  Bitmap composed = RestoreScreenPart(visible);
  BlitTransparent(Picture, composed, X - visible.Left, Y - visible.Top);
}

void TMainForm::DrawShip(const TSceneShip& Ship) { DrawSprite(*Ship.Bitmap, Ship.X, Ship.Y); }

void TMainForm::EraseShipTrail(const TSceneShip& Ship, int Edge) {
  const int x = Ship.X;
  const int y = Ship.Y;
  const int w = Ship.width();
  const int h = Ship.height();
  switch (Edge) {
    case 0:
      RestoreArea(x + w - kStripDepth, y, kStripDepth, h);
      break;
    case 1:
      RestoreArea(x, y, kStripDepth, h);
      break;
    case 2:
      RestoreArea(x, y + h - kStripDepth, w, kStripDepth);
      break;
    case 3:
      RestoreArea(x, y, w, kStripDepth);
      break;
    default:
      RestoreArea(x, y, w, h);
      break;
  }
}

void TMainForm::DrawWarpFrame(const TSceneShip& Ship, int Frame) {
  if (Frame < 1 || Frame > 8) return;
  const Rect area = warpFrameRect(Ship, Frame);
  if (area.empty()) return;
  if (Frame <= 5) {
    // The streak piles up over what the screen shows, the earlier frames included.
    StretchDrawTransparent(*Ship.Bitmap, host_.screen(), area);
    InvalidateScreen(area);
    return;
  }
  const Rect visible = VisiblePart(IntersectRect(area, BoundsOf(*Backdrop)), host_.screen());
  if (visible.empty()) return;
  Bitmap composed = RestoreScreenPart(visible);
  // The flash picture stretched over the area, its black left out.
  WarpPic->Transparent = true;
  WarpPic->TransparentColor = kBlack;
  StretchDrawTransparent(*WarpPic, composed, RelativeTo(area, visible));
}

void TMainForm::EraseWarpFrame(const TSceneShip& Ship, int Frame) {
  if (Frame < 1 || Frame > 8) {
    EraseShipTrail(Ship, 4);
    return;
  }
  const Rect area = warpFrameRect(Ship, Frame);
  RestoreArea(area.Left, area.Top, area.width(), area.height());
}

}  // namespace orvanel
