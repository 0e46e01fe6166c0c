// TMainForm's phaser beams and impact sparks: the beam from the attacker's phaser to the
// target's hull or shield, drawn half-way and then in full, the battle area restored
// from the backdrop, and the sparks that flicker in a square around the beam's tip.
//
// Every operation composes its rectangle off screen and presents it in one copy. Only
// the part of a rectangle that lies on the screen is composed: the impact square and
// the battle area may reach beyond the screen, where nothing would be seen, so what
// `ImpactSave` holds is the square's part on the screen.
#include <algorithm>
#include <cstdint>

#include "bitmaps/bmp_ops.h"
#include "bitmaps/drawing.h"
#include "platform/random_source.h"
#include "scene/main_form.h"
#include "scene/screen_areas.h"

namespace orvanel {

namespace {

// Ship files may hold any width: a negative one is the thin line of width 0, and none
// is wider than the largest picture, which keeps the impact square's arithmetic small.
constexpr std::int64_t kWidestBeam = 16384;

int PhaserWidthOf(const TSceneShip& ship) {
  return static_cast<int>(std::clamp<std::int64_t>(ship.Def.PhaserWidth, 0, kWidestBeam));
}

constexpr int kSparkCount = 20;
constexpr int kBattleAreaMargin = 20;  // rows restored above and below the taller ship

struct WidePoint {
  std::int64_t x = 0;
  std::int64_t y = 0;
};

WidePoint PhaserPoint(const TSceneShip& ship) {
  return {std::int64_t{ship.X} + ship.Def.PhaserX, std::int64_t{ship.Y} + ship.Def.PhaserY};
}

// Where a beam at `target` strikes: its shield point, or its hull hit point.
WidePoint TargetPoint(const TSceneShip& target, bool atShield) {
  if (atShield) return {std::int64_t{target.X} + target.ShieldX, std::int64_t{target.Y} + target.ShieldY};
  return {std::int64_t{target.X} + target.Def.HitAtX, std::int64_t{target.Y} + target.Def.HitAtY};
}

Point Clamped(WidePoint p) { return {ClampCoordinate(p.x), ClampCoordinate(p.y)}; }

}  // namespace

void TMainForm::DrawPhaserBeam(const TSceneShip& Ship, bool HalfWay, bool AtShield) {
  DrawBeamBetweenShips(Ship.Def.FacesRight, HalfWay, Ship.Def.PhaserColour, AtShield);
}

void TMainForm::DrawBeamBetweenShips(bool AttackerFacesRight, bool HalfWay, Color Colour, bool AtShield) {
  // Ship1 faces right after loading, so a right-facing attacker is Ship1.
  const TSceneShip& attacker = AttackerFacesRight ? Ship1 : Ship2;
  const TSceneShip& target = AttackerFacesRight ? Ship2 : Ship1;
  const WidePoint start = PhaserPoint(attacker);
  WidePoint end = TargetPoint(target, AtShield);
  // Division truncates toward zero, as the half-way point is defined.
  if (HalfWay) end = {(start.x + end.x) / 2, (start.y + end.y) / 2};
  DrawBeamLine(Clamped(start), Clamped(end), PhaserWidthOf(attacker), Colour);
}

void TMainForm::DrawBeamLine(Point Start, Point End, int Width, Color Colour) {
  Bitmap& screen = host_.screen();
  const int width = static_cast<int>(std::clamp<std::int64_t>(Width, 0, kWidestBeam));
  const Rect area = VisiblePart(BeamRect(Clamped({Start.X, Start.Y}), Clamped({End.X, End.Y}), Backdrop->width(),
                                         width, Backdrop->height()),
                                screen);
  if (area.empty()) return;
  Bitmap beam = PartOf(screen, area);
  beam.canvas.PenColor = Colour;
  beam.canvas.PenWidth = width;
  beam.canvas.MoveTo(ClampCoordinate(std::int64_t{Start.X} - area.Left),
                     ClampCoordinate(std::int64_t{Start.Y} - area.Top));
  SmoothLineTo(beam, ClampCoordinate(std::int64_t{End.X} - area.Left), ClampCoordinate(std::int64_t{End.Y} - area.Top));
  InvalidateScreen(area);
  attackMarks_ = Bounding(attackMarks_, area);
}

Rect TMainForm::BeamRect(Point Start, Point End, int MaxX, int Margin, int MaxY) {
  // The band reaches at most the pen width beyond the end points; right and bottom get
  // 5 pixels more.
  const std::int64_t left = std::int64_t{std::min(Start.X, End.X)} - Margin;
  const std::int64_t top = std::int64_t{std::min(Start.Y, End.Y)} - Margin;
  const std::int64_t right = std::int64_t{std::max(Start.X, End.X)} + Margin + 5;
  const std::int64_t bottom = std::int64_t{std::max(Start.Y, End.Y)} + Margin + 5;
  return {ClampCoordinate(std::max<std::int64_t>(left, 0)), ClampCoordinate(std::max<std::int64_t>(top, 0)),
          ClampCoordinate(std::min<std::int64_t>(right, MaxX)), ClampCoordinate(std::min<std::int64_t>(bottom, MaxY))};
}

void TMainForm::ErasePhaserBeam() {
  const TSceneShip& taller = Ship2.height() > Ship1.height() ? Ship2 : Ship1;
  const std::int64_t top = std::max<std::int64_t>(std::int64_t{taller.Y} - kBattleAreaMargin, 0);
  const std::int64_t bottom =
      std::min<std::int64_t>(std::int64_t{taller.Y} + taller.height() + kBattleAreaMargin, Backdrop->height());
  // From Ship1's left edge to Ship2's right edge; the area takes the bottom row too.
  const Rect battleArea = VisiblePart(Ship1.X, top, std::int64_t{Ship2.X} + Ship2.width(), bottom + 1, host_.screen());
  const Rect area = Bounding(battleArea, attackMarks_);
  attackMarks_ = {};
  if (area.empty()) return;
  Bitmap restored = RestoreScreenPart(area);
  for (const TSceneShip* ship : {&Ship1, &Ship2}) {
    if (ship->Bitmap) BlitTransparent(*ship->Bitmap, restored, ship->X - area.Left, ship->Y - area.Top);
  }
}

void TMainForm::AimPhaserImpact(bool AttackerIsShip1, bool AtShield) {
  const TSceneShip& attacker = AttackerIsShip1 ? Ship1 : Ship2;
  const TSceneShip& target = AttackerIsShip1 ? Ship2 : Ship1;
  const Point tip = Clamped(TargetPoint(target, AtShield));
  const int half = 10 * PhaserWidthOf(attacker) / 2;
  ImpactRect = {tip.X - half, tip.Y - half, tip.X + half, tip.Y + half};
  CopyAreaInto(*ImpactSave, host_.screen(), VisiblePart(ImpactRect, host_.screen()));
}

void TMainForm::RestoreImpactArea() {
  const Rect saved = VisiblePart(ImpactRect, host_.screen());
  PresentAt(*ImpactSave, saved.Left, saved.Top);
}

void TMainForm::DrawImpactSparks(const TSceneShip& Ship) {
  const Color colour = Ship.Def.PhaserColour;
  const int size = PhaserWidthOf(Ship);
  const Rect saved = VisiblePart(ImpactRect, host_.screen());
  // Every tick starts again from the beam's tip.
  PresentAt(*ImpactSave, saved.Left, saved.Top);
  Bitmap sparks = PartOf(host_.screen(), saved);
  const int w = ImpactRect.Right - ImpactRect.Left + 1;
  const int h = ImpactRect.Bottom - ImpactRect.Top + 1;
  // Spark places are drawn in the whole square; `sparks` holds its part on the screen.
  const int dx = ImpactRect.Left - saved.Left;
  const int dy = ImpactRect.Top - saved.Top;
  for (int i = 0; i < kSparkCount; ++i) {
    const int x = services_.random.Random(w - size) + dx;
    const int y = services_.random.Random(h - size) + dy;
    if (size == 1) {
      if (x >= 0 && y >= 0 && x < sparks.width() && y < sparks.height()) sparks.setPixel(x, y, colour);
    } else {
      FillEllipse(sparks, {x, y, x + size - 1, y + size - 1}, colour);
    }
  }
}

}  // namespace orvanel
