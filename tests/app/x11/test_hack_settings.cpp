// Which fleet the hack shows, the settings the scene reads from the command line, and
// the pictures and waves built into the hack.
#include <gtest/gtest.h>

#include "app/x11/built_in_resources.h"
#include "app/x11/hack_settings.h"
#include "platform/headless/memory_file_system.h"
#include "platform/wave_file.h"
#include "settings/memory_registry.h"
#include "settings/reg_unit.h"

namespace orvanel {
namespace {

// A small fleet in memory. Wasp goes in before Kestrel, so a list in name order cannot come from
// the order of adding, and Kestrel.bmp lies among the ships without being one.
MemoryFileSystem fleetAt(const std::string& folder) {
  MemoryFileSystem files;
  files.addFile(folder + "/Ships/Wasp.shp", "[Ship]\n");
  files.addFile(folder + "/Ships/Kestrel.shp", "[Ship]\n");
  files.addFile(folder + "/Ships/Kestrel.bmp", "BM");
  files.addFile(folder + "/Planets/Boreas.bmp", "BM");
  return files;
}

TEST(HackSettings, TheGivenFleetElseTheFirstOutOfTheBoxFleetWithShips) {
  MemoryFileSystem files = fleetAt("/usr/share/orvanel/fleet");
  files.addDirectory("/home/u/empty");
  files.addDirectory("/home/u/mine/Ships");
  files.addDirectory("/usr/share/orvanel/gone/Ships");  // a fleet whose ships were removed
  HackOptions options;
  const std::vector<std::string> outOfTheBox{"/usr/share/orvanel/gone", "/usr/share/orvanel/fleet", "<built-in>/"};
  // The first candidate has a Ships folder with nothing in it and is passed over for the next.
  EXPECT_EQ(ChooseFleet(options, files, outOfTheBox).folder, "/usr/share/orvanel/fleet");
  // The candidate's closing slash is gone from the folder returned.
  EXPECT_EQ(ChooseFleet(options, fleetAt("<built-in>"), outOfTheBox).folder, "<built-in>");
  options.fleet = "/home/u/mine";
  // A fleet the user names needs a Ships folder, but not ships in it: this one is empty and still
  // chosen.
  EXPECT_EQ(ChooseFleet(options, files, outOfTheBox).folder, "/home/u/mine");

  // A named fleet that fails is reported; there is no falling back to the out-of-the-box ones,
  // though one of them has ships.
  options.fleet = "/home/u/none";
  EXPECT_EQ(ChooseFleet(options, files, outOfTheBox).problem, "the fleet folder /home/u/none does not exist");
  options.fleet = "/home/u/empty";
  EXPECT_EQ(ChooseFleet(options, files, outOfTheBox).problem, "the fleet folder /home/u/empty has no Ships folder");
  EXPECT_EQ(ChooseFleet({}, MemoryFileSystem(), outOfTheBox).problem, "no fleet: give one with -fleet");
}

TEST(HackSettings, EveryShipAndPlanetInNameOrderUnlessListed) {
  const MemoryFileSystem files = fleetAt("/f");
  HackOptions options;
  options.backdrop = bgBlack;
  options.sounds = true;
  options.size = szActualPixels;
  MemoryRegistry registry;
  // Writes the options into the registry, from which the scene's own Read functions take them back
  // below.
  PlantHackSettings(registry, files, options, "/f");
  std::string dir;
  std::vector<std::string> ships, planets;
  // These start at values other than the expected ones, so a read that leaves its variable
  // untouched is noticed.
  std::int32_t background = -1, size = -1;
  bool sounds = false, same = true;
  ASSERT_TRUE(ReadShipDir(registry, dir) && ReadShipList(registry, ships) && ReadPlanetList(registry, planets) &&
              ReadBackground(registry, background) && ReadSoundsOn(registry, sounds) && ReadAllowSame(registry, same) &&
              ReadSize(registry, size));
  // The folder ends in a backslash even after a path with forward slashes.
  EXPECT_EQ(dir, "/f\\");
  EXPECT_EQ(ships, (std::vector<std::string>{"Kestrel.shp", "Wasp.shp"}));
  EXPECT_EQ(planets, std::vector<std::string>{"Boreas.bmp"});
  EXPECT_EQ(background, bgBlack);
  EXPECT_EQ(size, szActualPixels);
  EXPECT_TRUE(sounds);
  EXPECT_FALSE(same);

  options.ships = std::vector<std::string>{"Wasp.shp"};
  // Set but empty means no planets; left unset, as above, it means every planet in the folder.
  options.planets = std::vector<std::string>{};
  // A fresh registry, so that nothing planted above can show up in these lists.
  MemoryRegistry listed;
  PlantHackSettings(listed, files, options, "/f");
  std::vector<std::string> listedShips, listedPlanets;
  ASSERT_TRUE(ReadShipList(listed, listedShips));
  ReadPlanetList(listed, listedPlanets);
  EXPECT_EQ(listedShips, std::vector<std::string>{"Wasp.shp"});
  EXPECT_TRUE(listedPlanets.empty());
}

TEST(BuiltInResources, TheScenesPicturesAndWavesByTheirResourceNames) {
  BuiltInResources resources;
  EXPECT_FALSE(resources.LoadBitmapResource("EXPLODEBMP").empty());
  // A name in lower case finds its picture too.
  EXPECT_FALSE(resources.LoadBitmapResource("shieldbmp").empty());
  EXPECT_THROW(resources.LoadBitmapResource("PRESHIPBMP"), std::runtime_error);
  // WARPWAV is built in, as the loop below shows, but as a wave: asking for it as a picture
  // throws.
  EXPECT_THROW(resources.LoadBitmapResource("WARPWAV"), std::runtime_error);
  for (const char* name : {"PHASERWAV", "EXPLODEWAV", "WARPWAV"}) {
    const auto wave = resources.wave(name);
    // Fatal, since the next line dereferences the wave.
    ASSERT_TRUE(wave) << name;
    EXPECT_TRUE(ParseWave(*wave)) << name;
  }
  // Unlike the picture loader, a wave that is not found gives an empty result instead of an
  // exception.
  EXPECT_FALSE(resources.wave("WARPBMP"));
}

}  // namespace
}  // namespace orvanel
