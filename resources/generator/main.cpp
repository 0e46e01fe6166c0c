// orvanel_artgen: draws and synthesises every picture, sound, cursor and icon of the
// program, and the sample fleet. Deterministic: the same command writes the same bytes.
//
//   orvanel_artgen --art DIR --fleet DIR [--sheets DIR]
//
// DIR for --art receives the resource files that resources/art.rc embeds; --fleet the
// folders Ships and Planets; --sheets the documentation's contact sheets (BMP).
#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "bitmaps/bmp_codec.h"
#include "resources/generator/contact_sheets.h"
#include "resources/generator/dialog_art.h"
#include "resources/generator/effects.h"
#include "resources/generator/encoders.h"
#include "resources/generator/fleet.h"
#include "resources/generator/sounds.h"

using namespace orvanel;
using namespace orvanel::art;

int main(int argc, char** argv) {
  std::string artDir, fleetDir, sheetsDir;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--art") == 0) artDir = argv[i + 1];
    else if (std::strcmp(argv[i], "--fleet") == 0) fleetDir = argv[i + 1];
    else if (std::strcmp(argv[i], "--sheets") == 0) sheetsDir = argv[i + 1];
  }
  if (artDir.empty() || fleetDir.empty()) {
    std::cerr << "usage: orvanel_artgen --art DIR --fleet DIR [--sheets DIR]\n";
    return 2;
  }
  try {
    std::filesystem::create_directories(artDir);
    const auto artPath = [&](const std::string& name) { return (std::filesystem::path(artDir) / name).string(); };
    const EffectPictures effects{MakeExplosion(), MakeShieldFlare(), MakeWarpFlash(), MakePreviewShip()};
    WriteFile(artPath("explode.bmp"), EncodeBmp(effects.explosion));
    WriteFile(artPath("shield.bmp"), EncodeBmp(effects.shield));
    WriteFile(artPath("warp.bmp"), EncodeBmp(effects.warp));
    WriteFile(artPath("preship.bmp"), EncodeBmp(effects.preview));
    WriteFile(artPath("phaser.wav"), MakePhaserWav());
    WriteFile(artPath("explode.wav"), MakeExplodeWav());
    WriteFile(artPath("warp.wav"), MakeWarpWav());
    const std::vector<ArtFile> dialogArt = MakeDialogArt();
    for (const ArtFile& a : dialogArt) WriteFile(artPath(a.fileName), a.bytes);

    const auto ships = MakeFleetShips();
    const auto planets = MakeFleetPlanets();
    WriteFleet(fleetDir, ships, planets);
    if (!sheetsDir.empty()) WriteContactSheets(sheetsDir, effects, ships, planets, dialogArt);
  } catch (const std::exception& e) {
    std::cerr << "orvanel_artgen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
