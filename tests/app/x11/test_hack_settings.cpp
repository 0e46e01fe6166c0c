// Which fleet the hack shows, and the settings the scene reads from the command line.
#include <gtest/gtest.h>

#include "app/x11/hack_settings.h"
#include "platform/headless/memory_file_system.h"
#include "platform/headless/memory_registry.h"
#include "settings/reg_unit.h"

namespace orvanel {
namespace {

MemoryFileSystem fleetAt(const std::string& folder) {
  MemoryFileSystem files;
  files.addFile(folder + "/Ships/Wasp.shp", "[Ship]\n");
  files.addFile(folder + "/Ships/Kestrel.shp", "[Ship]\n");
  files.addFile(folder + "/Ships/Kestrel.bmp", "BM");
  files.addFile(folder + "/Planets/Boreas.bmp", "BM");
  return files;
}

TEST(HackSettings, TheGivenFleetElseTheInstalledOne) {
  MemoryFileSystem files = fleetAt("/usr/share/orvanel/fleet");
  files.addDirectory("/home/u/empty");
  files.addDirectory("/home/u/mine/Ships");
  HackOptions options;
  EXPECT_EQ(ChooseFleet(options, files, "/usr/share/orvanel/fleet").folder, "/usr/share/orvanel/fleet/");
  options.fleet = "/home/u/mine";
  EXPECT_EQ(ChooseFleet(options, files, "/usr/share/orvanel/fleet").folder, "/home/u/mine/");

  options.fleet = "/home/u/none";
  EXPECT_EQ(ChooseFleet(options, files, "").problem, "the fleet folder /home/u/none does not exist");
  options.fleet = "/home/u/empty";
  EXPECT_EQ(ChooseFleet(options, files, "").problem, "the fleet folder /home/u/empty has no Ships folder");
  EXPECT_NE(ChooseFleet({}, MemoryFileSystem(), "/nowhere").problem.find("give one with -fleet"), std::string::npos);
}

TEST(HackSettings, EveryShipAndPlanetInNameOrderUnlessListed) {
  const MemoryFileSystem files = fleetAt("/f");
  HackOptions options;
  options.backdrop = bgBlack;
  options.sounds = true;
  MemoryRegistry registry;
  PlantHackSettings(registry, files, options, "/f/");
  std::string dir;
  std::vector<std::string> ships, planets;
  std::int32_t background = -1;
  bool sounds = false, same = true;
  ASSERT_TRUE(ReadShipDir(registry, dir) && ReadShipList(registry, ships) && ReadPlanetList(registry, planets) &&
              ReadBackground(registry, background) && ReadSoundsOn(registry, sounds) && ReadAllowSame(registry, same));
  EXPECT_EQ(dir.substr(0, 3), "/f/");
  EXPECT_EQ(ships, (std::vector<std::string>{"Kestrel.shp", "Wasp.shp"}));
  EXPECT_EQ(planets, std::vector<std::string>{"Boreas.bmp"});
  EXPECT_EQ(background, bgBlack);
  EXPECT_TRUE(sounds);
  EXPECT_FALSE(same);

  options.ships = std::vector<std::string>{"Wasp.shp"};
  options.planets = std::vector<std::string>{};
  MemoryRegistry listed;
  PlantHackSettings(listed, files, options, "/f/");
  std::vector<std::string> listedShips, listedPlanets;
  ASSERT_TRUE(ReadShipList(listed, listedShips));
  ReadPlanetList(listed, listedPlanets);
  EXPECT_EQ(listedShips, std::vector<std::string>{"Wasp.shp"});
  EXPECT_TRUE(listedPlanets.empty());
}

}  // namespace
}  // namespace orvanel
