// The scene form's pictures as FormShow leaves them, without a battle running, so that
// one effect can be drawn on its own: a backdrop the test chooses, the screen showing
// it, and two ships placed by hand. Screen and backdrop have the scene's screen size.
#pragma once

#include <memory>

#include "base/geometry.h"
#include "bitmaps/drawing.h"
#include "scene_fixture.h"

namespace orvanel::test {

// Gives the form `backdrop` (as large as the screen), shows it, and gives the form the
// effect pictures it keeps. Marks nothing dirty.
inline void showBackdrop(Scene& s, Bitmap backdrop, Bitmap shield = Bitmap(8, 4), Bitmap explosion = Bitmap(4, 4)) {
  s.form.Backdrop = std::make_unique<Bitmap>(std::move(backdrop));
  CopyRect(*s.form.Backdrop, BoundsOf(*s.form.Backdrop), s.host.screen(), 0, 0);
  s.form.ImpactSave = std::make_unique<Bitmap>();
  s.form.ShieldPic = std::make_unique<Bitmap>(std::move(shield));
  s.form.ExplodePic = std::make_unique<Bitmap>(std::move(explosion));
  s.form.ExplodeWork = std::make_unique<Bitmap>(*s.form.ExplodePic);
}

inline Bitmap filled(int width, int height, Color color) {
  Bitmap b(width, height);
  FillRect(b, BoundsOf(b), color);
  return b;
}

inline void placeShip(TSceneShip& ship, Bitmap picture, Point at, const TShipDef& def = {}) {
  ship.Bitmap = std::make_unique<Bitmap>(std::move(picture));
  ship.Bitmap->Transparent = def.Transparent;
  ship.Bitmap->TransparentColor = def.TransparentColor;
  ship.X = at.X;
  ship.Y = at.Y;
  ship.Def = def;
}

// Whether the screen shows the backdrop everywhere but inside `except`.
inline bool backdropOutside(Scene& s, const Rect& except) {
  const Bitmap& screen = s.host.screen();
  for (int y = 0; y < screen.height(); ++y)
    for (int x = 0; x < screen.width(); ++x) {
      const bool inside = x >= except.Left && x < except.Right && y >= except.Top && y < except.Bottom;
      if (!inside && screen.pixel(x, y) != s.form.Backdrop->pixel(x, y)) return false;
    }
  return true;
}

// Whether every rectangle the form marked lies on the screen.
inline bool dirtyOnScreen(Scene& s) {
  const Rect screen = BoundsOf(s.host.screen());
  for (const Rect& r : s.host.dirtyRects())
    if (r.empty() || IntersectRect(r, screen) != r) return false;
  return true;
}

}  // namespace orvanel::test
