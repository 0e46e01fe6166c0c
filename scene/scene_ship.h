// TSceneShip: one ship of the battle. The scene form holds two: Ship1 enters from the
// left edge, Ship2 from the right. Positions are screen pixels of the picture's
// top-left corner; the shield point is relative to that corner. The picture is owned
// by the record (so by the form) and is absent until the form is shown. Def is the
// ship's definition as read from its ship file, turned with the picture.
#pragma once

#include <memory>

#include "bitmaps/bitmap.h"
#include "ships/ship_def.h"

namespace orvanel {

struct TSceneShip {
  int X = 0;
  int Y = 0;
  std::unique_ptr<::orvanel::Bitmap> Bitmap;
  int StopX = 0;
  int ShieldsLeft = 0;
  bool Active = false;
  int ShieldX = 0;
  int ShieldY = 0;
  TShipDef Def;

  int width() const { return Bitmap ? Bitmap->width() : 0; }
  int height() const { return Bitmap ? Bitmap->height() : 0; }
};

}  // namespace orvanel
