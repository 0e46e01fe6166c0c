// The sample fleet: the ships and planets delivered with the program, each described
// once here and drawn by the ship and planet renderers. WriteFleet writes the ship
// files, their pictures and the planet pictures into <root>/Ships and <root>/Planets.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bitmaps/bitmap.h"

namespace orvanel::art {

// How a ship's picture marks its background.
enum class KeyStyle {
  BlackImplicit,  // black background, no "TransparentColor" key: the top-left pixel gives it
  BlackNamed,     // black background, "TransparentColor" 0 in the file
  ColourNamed,    // a bright key colour with hard edges, named in the file
};

struct PhaserValues {
  int x = 0, y = 0;
  Color colour = 0;
  int width = 1;
};

struct FleetShip {
  std::string name;  // file names are name + ".shp" / ".bmp"
  Bitmap picture;    // as stored, facing as `facesRight` says
  bool facesRight = true;
  int hitX = 0, hitY = 0;
  int shieldHits = 3;
  KeyStyle key = KeyStyle::BlackImplicit;
  Color keyColour = 0;
  std::optional<PhaserValues> phaser;
};

struct FleetPlanet {
  std::string name;  // file name is name + ".bmp"
  Bitmap picture;    // its top-left pixel is its transparent colour
};

std::vector<FleetShip> MakeFleetShips();
std::vector<FleetPlanet> MakeFleetPlanets();

// The ship file text, as the program's own writer lays it out (CRLF lines).
std::string ShipFileText(const FleetShip& ship);

void WriteFleet(const std::string& root, const std::vector<FleetShip>& ships, const std::vector<FleetPlanet>& planets);

}  // namespace orvanel::art
