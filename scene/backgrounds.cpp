// TMainForm's backdrops: the star field with its planets, the desktop, plain black, and
// the changes that scroll a new part of space in between battles.
//
// Planet pictures come from the user's folder: one that is missing or cannot be read as
// a picture leaves its half of the screen without a planet, and nothing is shown about
// it. A planet too large for its half is centred on it (and on the screen's height when
// it is taller than the screen); drawing cuts it at the backdrop's edges.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "base/geometry.h"
#include "bitmaps/bmp_ops.h"
#include "bitmaps/drawing.h"
#include "bitmaps/whole_scale.h"
#include "platform/desktop_capture.h"
#include "platform/random_source.h"
#include "scene/main_form.h"

namespace orvanel {

namespace {

constexpr Color kStarColour = 0xFFFFFF;
constexpr int kScrollStep = 30;  // pixels a change moves per tick

// Star sizes by a draw from 0..29: 23 in 30 single pixels, 6 in 30 of size 2, 1 of 3.
constexpr int kStarSizeDraws = 30;
int StarSize(int draw) { return draw < 23 ? 1 : draw < 29 ? 2 : 3; }

void DrawStar(Bitmap& bitmap, int x, int y, int size) {
  if (size == 1) {
    bitmap.setPixel(x, y, kStarColour);
  } else {
    // May reach beyond the strip being drawn, into the old backdrop beside it.
    FillEllipse(bitmap, {x, y, x + size, y + size}, kStarColour);
  }
}

// A place in 0 .. range-1, or, when the picture does not fit (range <= 0), the place
// that centres it on the space it should have fitted in.
int PlaceWithin(RandomSource& random, int range) { return range > 0 ? random.Random(range) : range / 2; }

std::int32_t Saturated(std::int64_t v) {
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

void DrawPlanet(const std::unique_ptr<Bitmap>& planet, Bitmap& bitmap, std::int64_t x, std::int64_t y) {
  if (planet) BlitTransparent(*planet, bitmap, Saturated(x), Saturated(y));
}

// Where a planet (none: nowhere) at (x, y) lies, kept within the coordinates' range.
Rect PlanetPlace(const std::unique_ptr<Bitmap>& planet, std::int64_t x, std::int64_t y) {
  if (!planet) return {};
  return {Saturated(x), Saturated(y), Saturated(x + planet->width()), Saturated(y + planet->height())};
}

// A star of the largest size covers its point and this many pixels to its right and
// below: so far a strip's stars reach into what lies beside it.
constexpr int kStarReach = 2;

enum ScrollDirection : std::uint8_t { kRight = 0, kLeft = 1, kUp = 2, kDown = 3 };

}  // namespace

void TMainForm::DrawStarField(Bitmap& Bitmap, const Rect& Rect) {
  FillRect(Bitmap, Rect, 0);
  const int H = Bitmap.height();
  // Stars are only ever drawn inside the picture, whatever rectangle is asked for.
  const orvanel::Rect field = IntersectRect(Rect, BoundsOf(Bitmap));
  for (int x = field.Left; x < field.Right; ++x) {
    for (int y = field.Top + services_.random.Random(H); y < field.Bottom;) {
      DrawStar(Bitmap, x, y, StarSize(services_.random.Random(kStarSizeDraws)));
      const int step = services_.random.Random(H);
      // On a picture one row high every step is 0 and would never leave the row.
      if (step == 0 && H == 1) break;
      y += step;
    }
  }
}

Point TMainForm::RandomPlanetPos(const Bitmap& Picture, bool InLeftHalf) {
  const Point screen = host_.screenSize();
  const int half = screen.X / 2;
  const int x = PlaceWithin(services_.random, half - Picture.width());
  const int y = PlaceWithin(services_.random, screen.Y - Picture.height());
  return {InLeftHalf ? x : x + half, y};
}

void TMainForm::PrepareBackdropChange(TBackdropChange& Change) {
  ReleasePlanets(Change);
  const int n = PlanetList ? static_cast<int>(PlanetList->size()) : 0;
  if (n == 0) return;
  const auto load = [this](int entry) { return LoadPlanet(PlanetsDir + (*PlanetList)[static_cast<std::size_t>(entry)]); };
  const int i = services_.random.Random(n);
  if ((Change.Planet1 = load(i))) {
    const Point at = RandomPlanetPos(*Change.Planet1, true);
    Change.Planet1X = at.X;
    Change.Planet1Y = at.Y;
  }
  if (n > 1) {
    // Any entry but i, with equal chance, whether or not entry i was found.
    int j = services_.random.Random(n - 1);
    if (j >= i) ++j;
    if ((Change.Planet2 = load(j))) {
      const Point at = RandomPlanetPos(*Change.Planet2, false);
      Change.Planet2X = at.X;
      Change.Planet2Y = at.Y;
    }
  }
}

void TMainForm::TakeDesktop(Bitmap& picture) {
  // Without a picture of the desktop the backdrop stays as it is: black.
  const int k = host_.sceneScale();
  if (k == 1) {
    services_.desktop.CopyDesktop(picture);
    return;
  }
  // On a logical screen k times smaller the desktop is taken at that size, every pixel
  // the average of the k x k pixels it stands for: soft, but every letter and thin line
  // of the desktop stays, where one pixel in k x k would drop them.
  Bitmap display(picture.width() * k, picture.height() * k);
  if (services_.desktop.CopyDesktop(display)) ShrinkByAveraging(display, k, picture);
}

void TMainForm::BuildBackground(TBackgroundKind Kind) {
  switch (Kind) {
    case bgSpace: {
      DrawStarField(*Backdrop, BoundsOf(*Backdrop));
      TBackdropChange planets;
      PrepareBackdropChange(planets);
      DrawPlanet(planets.Planet1, *Backdrop, planets.Planet1X, planets.Planet1Y);
      DrawPlanet(planets.Planet2, *Backdrop, planets.Planet2X, planets.Planet2Y);
      ReleasePlanets(planets);
      break;
    }
    case bgDesktop:
      TakeDesktop(*Backdrop);
      break;
    case bgBlack:
      FillRect(*Backdrop, BoundsOf(*Backdrop), 0);
      break;
    default:
      // Any other kind builds nothing.
      break;
  }
}

std::array<Rect, 3> TMainForm::StepBackdropChange(Bitmap& Bitmap, TBackdropChange& Change, TSceneState State) {
  const int W = Bitmap.width();
  const int H = Bitmap.height();
  int& Seam = Change.Seam;
  const bool first = Seam == SeamAtStart(State, Bitmap);
  // The seam moves 30 pixels, or what is left of the way when that is less; the strip is
  // what the scroll uncovered. (dx, dy) moves a planet from its final place to where
  // the new backdrop, entering with the seam, has it now.
  Rect strip;
  std::int64_t dx = 0;
  std::int64_t dy = 0;
  switch (State) {
    case ssScrollRight: {
      const int step = std::min(kScrollStep, W - Seam);
      ScrollBitmap(Bitmap, kRight, step);
      strip = {0, 0, step, H};
      Seam += step;
      dx = std::int64_t{Seam} - W;
      break;
    }
    case ssScrollLeft: {
      const int step = std::min(kScrollStep, Seam);
      ScrollBitmap(Bitmap, kLeft, step);
      strip = {W - step, 0, W, H};
      Seam -= step;
      dx = Seam;
      break;
    }
    case ssScrollDown: {
      const int step = std::min(kScrollStep, H - Seam);
      ScrollBitmap(Bitmap, kDown, step);
      strip = {0, 0, W, step};
      Seam += step;
      dy = std::int64_t{Seam} - H;
      break;
    }
    case ssScrollUp: {
      const int step = std::min(kScrollStep, Seam);
      ScrollBitmap(Bitmap, kUp, step);
      strip = {0, H - step, W, H};
      Seam -= step;
      dy = Seam;
      break;
    }
    default:
      return {};
  }
  DrawStarField(Bitmap, strip);
  // Each planet lands exactly on its image that the scroll moved, now over the new
  // strip's stars too. One that has not yet reached the screen is cut away whole.
  // After the first step, a planet outside the strip and its stars' reach draws again
  // the very pixels that the move brought there: the step before drew it at the same
  // place relative to them, and a keyed copy over its own copy changes nothing. On the
  // first step a planet that reaches past the new backdrop's far edge lands on the old
  // one, outside the strip.
  const Rect planet1 = PlanetPlace(Change.Planet1, Change.Planet1X + dx, Change.Planet1Y + dy);
  const Rect planet2 = PlanetPlace(Change.Planet2, Change.Planet2X + dx, Change.Planet2Y + dy);
  DrawPlanet(Change.Planet1, Bitmap, Change.Planet1X + dx, Change.Planet1Y + dy);
  DrawPlanet(Change.Planet2, Bitmap, Change.Planet2X + dx, Change.Planet2Y + dy);
  const Rect bounds = BoundsOf(Bitmap);
  return {IntersectRect({strip.Left, strip.Top, strip.Right + kStarReach, strip.Bottom + kStarReach}, bounds),
          first ? IntersectRect(planet1, bounds) : Rect{}, first ? IntersectRect(planet2, bounds) : Rect{}};
}


}  // namespace orvanel
