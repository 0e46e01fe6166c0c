/*
 * Turns the fleet's descriptions into files on disk. WriteFleet creates both directories, then
 * writes a text file and a picture for each ship and a picture for each planet. The ship text
 * names its picture, so both must be built from the same base name.
 */
#include "resources/generator/fleet.h"

#include <filesystem>

#include "bitmaps/bmp_codec.h"
#include "resources/generator/encoders.h"

namespace orvanel::art {

std::string ShipFileText(const FleetShip& s) {
  std::string t = "[Ship]\r\n";
  auto line = [&t](const char* key, const std::string& value) { t += std::string(key) + "=" + value + "\r\n"; };
  line("BMPName", s.name + ".bmp");
  line("FacesRight", s.facesRight ? "1" : "0");
  line("HitAtX", std::to_string(s.hitX));
  line("HitAtY", std::to_string(s.hitY));
  line("ShieldHits", std::to_string(s.shieldHits));
  line("Transparent", "1");
  // The style decides, not the colour: BlackNamed still writes 0. Values are decimal, so magenta
  // appears as 16711935.
  if (s.key != KeyStyle::BlackImplicit) line("TransparentColor", std::to_string(s.keyColour));
  // A ship without a phaser gets no section at all, rather than one with zeros.
  if (s.phaser) {
    t += "\r\n[Phaser]\r\n";
    line("AtX", std::to_string(s.phaser->x));
    line("AtY", std::to_string(s.phaser->y));
    line("Colour", std::to_string(s.phaser->colour));
    line("Width", std::to_string(s.phaser->width));
  }
  return t;
}

void WriteFleet(const std::string& root, const std::vector<FleetShip>& ships, const std::vector<FleetPlanet>& planets) {
  const std::filesystem::path shipsDir = std::filesystem::path(root) / "Ships";
  const std::filesystem::path planetsDir = std::filesystem::path(root) / "Planets";
  // Directories that already exist are accepted, and files of the same name are overwritten.
  std::filesystem::create_directories(shipsDir);
  std::filesystem::create_directories(planetsDir);
  for (const FleetShip& s : ships) {
    const std::string text = ShipFileText(s);
    WriteFile((shipsDir / (s.name + ".shp")).string(), Bytes(text.begin(), text.end()));
    WriteFile((shipsDir / (s.name + ".bmp")).string(), EncodeBmp(s.picture));
  }
  for (const FleetPlanet& p : planets) WriteFile((planetsDir / (p.name + ".bmp")).string(), EncodeBmp(p.picture));
}

}  // namespace orvanel::art
