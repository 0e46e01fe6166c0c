// TMainForm's shields, hits and explosions: the shield flare in front of a hit ship,
// dimmer with every hit taken, and the fireball that grows over a ship and fades.
//
// Each frame composes its rectangle in the screen buffer from the backdrop, the ship and
// the effect picture; the window shows it when the tick is presented. Only the part of
// the rectangle on the screen is composed: the effect picture is stretched as if to the
// whole rectangle and cut there, so a flare or a fireball larger than the screen costs
// no more than the screen.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "base/geometry.h"
#include "bitmaps/bmp_ops.h"
#include "bitmaps/drawing.h"
#include "scene/main_form.h"
#include "scene/screen_areas.h"

namespace orvanel {

namespace {

constexpr int kShieldOverhang = 20;  // rows of flare above and below the ship

// The flare dims with every hit the shield has taken: none at the first hit, then
// down to black as ShieldsLeft falls to 0. Wide arithmetic: hit counts come from ship
// files.
std::int16_t ShieldShift(std::int64_t shieldsLeft, std::int64_t shieldHits) {
  if (shieldsLeft >= shieldHits || shieldHits <= 0) return 0;
  const std::int64_t shift = shieldsLeft * 255 / shieldHits - 255;
  return static_cast<std::int16_t>(std::max<std::int64_t>(shift, std::numeric_limits<std::int16_t>::min()));
}

}  // namespace

void TMainForm::DrawShieldHit(const TSceneShip& Ship, Bitmap& Canvas) {
  const std::int64_t w = Ship.width();
  const std::int64_t left = Ship.Def.FacesRight ? Ship.X + 5 * w / 8 : Ship.X - w / 8;
  const Rect area = VisiblePart(left, std::int64_t{Ship.Y} - kShieldOverhang, left + w / 2,
                                std::int64_t{Ship.Y} + Ship.height() + kShieldOverhang, Canvas);
  if (area.empty()) return;
  Bitmap& glow = CopyInto(effectSource_, *ShieldPic);
  // The flare is drawn for a ship facing left; its bright edge goes to the ship's front.
  if (Ship.Def.FacesRight) MirrorBitmap(glow);
  if (const std::int16_t shift = ShieldShift(Ship.ShieldsLeft, Ship.Def.ShieldHits); shift != 0)
    ShiftBrightness(glow, shift);
  const Rect whole{ClampCoordinate(left - area.Left), ClampCoordinate(std::int64_t{Ship.Y} - kShieldOverhang - area.Top),
                   ClampCoordinate(left + w / 2 - area.Left),
                   ClampCoordinate(std::int64_t{Ship.Y} + Ship.height() + kShieldOverhang - area.Top)};
  CopyRect(*Backdrop, area, Canvas, area.Left, area.Top);
  Bitmap composed = PartOf(Canvas, area);
  if (Ship.Bitmap) BlitTransparent(*Ship.Bitmap, composed, Ship.X - area.Left, Ship.Y - area.Top);
  StretchAddSaturated(glow, composed, whole);
  InvalidateScreen(area);
  attackMarks_ = Bounding(attackMarks_, area);
}

void TMainForm::PrepareExplosionImage(std::int16_t Amount) {
  CopyInto(*ExplodeWork, *ExplodePic);
  if (Amount != 0) ShiftBrightness(*ExplodeWork, Amount);
}

void TMainForm::SetExplosionRect(const TSceneShip& Ship) {
  const int w = Ship.width();
  const int h = Ship.height();
  ExplosionRect = {Ship.X + w / 3, Ship.Y + h / 3, Ship.X + w - w / 3, Ship.Y + h - h / 3};
}

void TMainForm::DrawExplosionFrame(const Rect& Rect, const TSceneShip& Ship, bool Burst) {
  const orvanel::Rect area = VisiblePart(Rect, host_.screen());
  if (area.empty()) return;
  const orvanel::Rect fireball = RelativeTo(Rect, area);
  Bitmap frame = RestoreScreenPart(area);
  if (Burst) {
    if (Ship.Bitmap) BlitTransparent(*Ship.Bitmap, frame, Ship.X - area.Left, Ship.Y - area.Top);
    // The fireball's black is left out, so the ship shows around the flames.
    ExplodeWork->TransparentColor = 0;
    ExplodeWork->Transparent = true;
    StretchDrawTransparent(*ExplodeWork, frame, fireball);
    ExplodeWork->Transparent = false;
  } else {
    // Fading, the fireball glows over the backdrop alone: the ship is gone.
    StretchAddSaturated(*ExplodeWork, frame, fireball);
  }
}

}  // namespace orvanel
