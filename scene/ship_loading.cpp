// TMainForm's ship selection and loading: two ship files picked from the list, their
// pictures loaded (or a text picture in place of one that is missing or unusable),
// turned to face each other and placed just outside the screen's edges.
//
// Ship files are outside input, so the values the scene computes with are held within
// bounds that no real ship reaches: far-off points would overflow the screen arithmetic,
// a huge phaser width would ask for an impact square of gigabytes, and a huge shield
// would make one battle last for days.
#include "scene/main_form.h"

#include <algorithm>
#include <optional>

#include "base/file_system.h"
#include "bitmaps/bmp_ops.h"
#include "bitmaps/drawing.h"
#include "platform/random_source.h"
#include "platform/text_renderer.h"
#include "ships/ship_file.h"

namespace orvanel {

namespace {

constexpr int kMaxPointOffset = 16384;  // hit and phaser points, from the picture's corner
constexpr int kMaxPhaserWidth = 50;     // an impact square of 500 x 500 pixels
constexpr int kMaxShieldHits = 99;      // a battle of some minutes

constexpr int kTextShipWidth = 200;
constexpr int kTextShipHeight = 100;
constexpr int kTextShipFront = 200;  // hit and phaser x of a text ship facing right
constexpr int kTextShipMiddle = 50;
constexpr Color kPureGreen = 65280;
constexpr Color kTextShipColours[] = {255, 65535, 65280, 16776960};  // red, yellow, green, cyan

constexpr int kStopPercent = 35;  // each ship stops 35 % of the screen's width from its edge

void keepWithinBounds(TShipDef& def) {
  for (std::int32_t* point : {&def.HitAtX, &def.HitAtY, &def.PhaserX, &def.PhaserY})
    *point = std::clamp(*point, -kMaxPointOffset, kMaxPointOffset);
  def.PhaserWidth = std::clamp(def.PhaserWidth, 0, kMaxPhaserWidth);
  def.ShieldHits = std::min(def.ShieldHits, kMaxShieldHits);
}

}  // namespace

void TMainForm::LoadBattleShips() {
  const std::vector<std::string>& list = *ShipList;
  const int count = static_cast<int>(list.size());
  RandomSource& random = services_.random;

  const int i = count == 1 ? 0 : random.Random(count);
  LoadShip(Ship1, list[static_cast<std::size_t>(i)], true);
  int j = 0;
  if (count == 1) {
    j = 0;  // both from the one file, whatever AllowSame says
  } else if (AllowSame) {
    j = random.Random(count);
  } else {
    j = random.Random(count - 1);
    if (j >= i) ++j;
  }
  LoadShip(Ship2, list[static_cast<std::size_t>(j)], false);

  SetShieldPoint(Ship1);
  SetShieldPoint(Ship2);
  const Point screen = host_.screenSize();
  Ship1.X = -Ship1.width();
  Ship2.X = screen.X;

  // The taller ship is placed wholly on the screen at random and the other is centred
  // on it. A ship taller than the screen has no such place: it is centred on the
  // screen, so its middle, where it is hit, shows.
  auto placeTaller = [&](int height) { return height > screen.Y ? (screen.Y - height) / 2 : random.Random(screen.Y - height); };
  const int h1 = Ship1.height();
  const int h2 = Ship2.height();
  if (h2 < h1) {
    Ship1.Y = placeTaller(h1);
    Ship2.Y = Ship1.Y + (h1 - h2) / 2;
  } else {
    Ship2.Y = placeTaller(h2);
    Ship1.Y = Ship2.Y + (h2 - h1) / 2;
  }

  const int stopDistance = screen.X * kStopPercent / 100;
  Ship1.StopX = stopDistance - Ship1.width();
  Ship2.StopX = screen.X - stopDistance;
}

void TMainForm::LoadShip(TSceneShip& Ship, const std::string& Entry, bool IsShip1) {
  const std::string path = ShipsDir + Entry;
  // The ship's picture is read into the picture it had: no fresh memory for a new pair.
  if (!Ship.Bitmap) Ship.Bitmap = std::make_unique<Bitmap>();
  Bitmap& picture = *Ship.Bitmap;
  // A ship file without a transparent colour takes its picture's top-left pixel: the
  // picture is read for that once, and kept for the ship.
  bool pictureRead = false;
  bool pictureLoaded = false;
  const PictureTopLeft loadForColour = [&](const std::string& picturePath) -> std::optional<Color> {
    pictureRead = true;
    pictureLoaded = LoadPictureFile(picturePath, picture);
    return pictureLoaded ? std::optional(picture.pixel(0, 0)) : std::nullopt;
  };
  if (ReadShipFile(services_.files, path, Ship.Def, loadForColour)) {
    keepWithinBounds(Ship.Def);
    // An unsafe picture name (another folder, a drive) has no path: like a missing picture.
    const std::string picturePath = ShipPicturePath(path, Ship.Def.BmpName);
    if (!pictureRead)
      pictureLoaded = !picturePath.empty() && services_.files.FileExists(picturePath) && LoadPictureFile(picturePath, picture);
  } else {
    pictureLoaded = false;
  }
  if (!pictureLoaded) MakeTextShip(Ship, Entry, IsShip1);
  // Ship1 faces right and Ship2 left, so that they face each other.
  if (Ship.Def.FacesRight != IsShip1) FlipShip(Ship);
  Ship.ShieldsLeft = Ship.Def.ShieldHits;
  Ship.Bitmap->Transparent = Ship.Def.Transparent;
  Ship.Bitmap->TransparentColor = Ship.Def.Transparent ? Ship.Def.TransparentColor : 0;
}

void TMainForm::MakeTextShip(TSceneShip& Ship, const std::string& Text, bool FacesRight) {
  // No file name is longer; a longer list entry must not size a picture without bound.
  const std::string shown = Text.substr(0, TShipDef::kMaxBmpName);
  const Point extent = services_.text.TextExtent(shown);
  Bitmap lettering(std::max(extent.X, 0), std::max(extent.Y, 0));
  const Color colour = kTextShipColours[services_.random.Random(static_cast<int>(std::size(kTextShipColours)))];
  services_.text.TextRect(lettering, BoundsOf(lettering), 0, 0, shown, colour, kBlack);

  Ship.Def.BmpName = shown;
  Ship.Def.Phaser = true;
  Ship.Def.FacesRight = FacesRight;
  Ship.Def.HitAtX = FacesRight ? kTextShipFront : 0;
  Ship.Def.PhaserX = Ship.Def.HitAtX;
  Ship.Def.HitAtY = kTextShipMiddle;
  Ship.Def.PhaserY = kTextShipMiddle;
  Ship.Def.PhaserColour = kPureGreen;
  Ship.Def.PhaserWidth = 1;

  // The slot's picture, in the memory it has.
  if (!Ship.Bitmap) Ship.Bitmap = std::make_unique<Bitmap>();
  Ship.Bitmap->setSize(kTextShipWidth, kTextShipHeight);
  StretchDraw(lettering, *Ship.Bitmap, BoundsOf(*Ship.Bitmap));
}

void TMainForm::FlipShip(TSceneShip& Ship) {
  MirrorBitmap(*Ship.Bitmap);
  const int width = Ship.width();
  Ship.Def.FacesRight = !Ship.Def.FacesRight;
  Ship.Def.HitAtX = width - Ship.Def.HitAtX;
  if (Ship.Def.Phaser) Ship.Def.PhaserX = width - Ship.Def.PhaserX;
}

void TMainForm::SetShieldPoint(TSceneShip& Ship) {
  const int width = Ship.width();
  Ship.ShieldX = Ship.Def.FacesRight ? width * 41 / 40 : -(width / 40);
  Ship.ShieldY = Ship.height() / 2;
}

}  // namespace orvanel
