// Contact sheets for the documentation: the effect pictures side by side, the fleet on
// a star field, and the dialog art enlarged on a button face. Written as 24-bit BMPs;
// scripts/make-art.sh turns them into the PNGs in docs/images/.
#pragma once

#include <string>
#include <vector>

#include "bitmaps/bitmap.h"
#include "resources/generator/dialog_art.h"
#include "resources/generator/fleet.h"

namespace orvanel::art {

struct EffectPictures {
  Bitmap explosion, shield, warp, preview;
};

void WriteContactSheets(const std::string& folder, const EffectPictures& effects, const std::vector<FleetShip>& ships,
                        const std::vector<FleetPlanet>& planets, const std::vector<ArtFile>& dialogArt);

}  // namespace orvanel::art
