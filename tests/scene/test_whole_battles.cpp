// Whole battles on the headless host, many seeds and screen sizes, the sample fleet
// with and without ships and planets that are broken or hold values far out of range.
// Whatever the battle did, between two battles the screen shows the backdrop alone:
// any pixel of a ship, beam, spark, flare or fireball left behind is a trail.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "fleet_builder.h"
#include "scene/headless/headless_battle.h"
#include "scene_fixture.h"
#include "tests/resources/art_files.h"

namespace orvanel::test {
namespace {

// The sample fleet and, when `hostile`, ships and planets no one should have made.
MemoryFileSystem fleet(bool hostile) {
  MemoryFileSystem files = FleetFromDisk(test::SourceDir() / "fleet");
  if (!hostile) return files;
  files.addFile(std::string(kShipsDir) + "Broken.bmp", "BM not really");
  files.addFile(std::string(kShipsDir) + "Broken.shp", "[Ship]\nBMPName=Broken.bmp\n[Phaser]\nWidth=2\n");
  plantShip(files, "Speck", 5, 3,
            "HitAtX=2000000000\nHitAtY=-2000000000\nShieldHits=-3\n[Phaser]\nAtX=-2000000000\nWidth=100000\n");
  plantShip(files, "Spire", 40, 1200, "ShieldHits=2\n[Phaser]\nAtY=600\nWidth=7\n");
  files.addFile("C:\\Fleet\\Planets\\Cracked.bmp", "BM");
  plantPicture(files, "C:\\Fleet\\Planets\\Band.bmp", gradientPicture(700, 30));
  return files;
}

std::vector<std::string> shipList(bool hostile) {
  std::vector<std::string> ships{"Corsair.shp", "Drifter.shp", "Halberd.shp", "Kestrel.shp", "Leviathan.shp",
                                 "Mantis.shp",  "Obelisk.shp", "Seraph.shp",  "Wasp.shp"};
  if (hostile) ships.insert(ships.end(), {"Broken.shp", "Speck.shp", "Spire.shp", "Missing.shp"});
  return ships;
}

std::vector<std::string> planetList(bool hostile) {
  std::vector<std::string> planets{"Ashfall.bmp", "Boreas.bmp", "Cinder.bmp", "Halcyon.bmp", "Jovara.bmp",
                                   "Thalassa.bmp"};
  if (hostile) planets.insert(planets.end(), {"Cracked.bmp", "Band.bmp", "Gone.bmp"});
  return planets;
}

TEST(WholeBattles, NoTrailIsLeftBetweenBattles) {
  struct RunCase {
    Point screen;
    std::int32_t background;
    bool hostile;
  };
  const RunCase cases[] = {
      {{1023, 767}, bgSpace, false}, {{640, 480}, bgBlack, false}, {{641, 479}, bgSpace, true},
      {{333, 211}, bgSpace, true},   {{150, 90}, bgDesktop, true}, {{97, 41}, bgSpace, false},
  };
  for (const RunCase& c : cases) {
    for (std::uint64_t seed : {1u, 2u}) {
      SCOPED_TRACE(::testing::Message() << c.screen.X << "x" << c.screen.Y << " kind " << c.background << " hostile "
                                      << c.hostile << " seed " << seed);
      BattleSetup setup;
      setup.screenSize = c.screen;
      setup.seed = seed;
      setup.background = c.background;
      setup.allowSame = seed == 2;
      setup.ships = shipList(c.hostile);
      setup.planets = planetList(c.hostile);
      HeadlessBattle battle(setup, fleet(c.hostile), EffectPicturesFromDisk(test::SourceDir() / "resources" / "art"));
      battle.desktop().plant(gradientPicture(c.screen.X, c.screen.Y));
      battle.start();
      EXPECT_FALSE(battle.betweenBattles()) << "the window is black until the first tick";
      int boundaries = 0;
      for (int tick = 0; tick < 1500; ++tick) {
        battle.tick();
        if (!battle.betweenBattles()) continue;
        ++boundaries;
        ASSERT_TRUE(samePicture(battle.host().screen(), *battle.form().Backdrop)) << "after tick " << battle.ticks();
      }
      EXPECT_GE(boundaries, 1);
      EXPECT_EQ(battle.form().recoveries(), 0);
    }
  }
}

// The window as the hosts present it (scrolled where the scene scrolls its screen, then
// the marked rectangles copied) shows exactly the screen after every tick: nothing a
// step of a backdrop change draws goes unmarked, in any direction, with planets that fit
// their half of the screen and planets far larger than the screen.
TEST(WholeBattles, TheWindowShowsTheScreenAfterEveryTick) {
  struct RunCase {
    Point screen;
    bool hostile;
    std::uint64_t seed;
  };
  // Seed 6 at 333 x 211 changes the backdrop in all four directions.
  const RunCase cases[] = {{{160, 120}, false, 1}, {{333, 211}, true, 6}, {{97, 41}, false, 3}, {{240, 90}, true, 8}};
  std::set<TSceneState> changes;
  for (const RunCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.screen.X << "x" << c.screen.Y << " hostile " << c.hostile << " seed "
                                      << c.seed);
    BattleSetup setup;
    setup.screenSize = c.screen;
    setup.seed = c.seed;
    setup.ships = shipList(c.hostile);
    setup.planets = planetList(c.hostile);
    setup.keepWindow = true;
    HeadlessBattle battle(setup, fleet(c.hostile), EffectPicturesFromDisk(test::SourceDir() / "resources" / "art"));
    battle.start();
    ASSERT_TRUE(samePicture(battle.host().window(), battle.host().screen()));
    for (int tick = 0; tick < 1500; ++tick) {
      const TSceneState state = battle.form().State;
      battle.tick();
      if (state >= ssScrollRight && state <= ssScrollUp) changes.insert(state);
      ASSERT_TRUE(samePicture(battle.host().window(), battle.host().screen()))
          << "after tick " << battle.ticks() << " in state " << static_cast<int>(state);
    }
  }
  EXPECT_EQ(changes, (std::set<TSceneState>{ssScrollRight, ssScrollLeft, ssScrollDown, ssScrollUp}));
}

// A sound player that fails once, in the middle of a battle, as any operation might.
class FailingOnceSoundPlayer : public SoundPlayer {
 public:
  void PlayWave(const std::string&, SoundSource, bool) override {
    if (failed_) return;
    failed_ = true;
    throw std::runtime_error("the sound device went away");
  }

 private:
  bool failed_ = false;
};

// A failing tick raises no error and leaves no half-drawn battle: the scene shows its
// backdrop and the next battle begins, and goes on from there.
TEST(WholeBattles, AFailingTickStartsTheNextBattleOnTheCleanBackdrop) {
  Scene s(kScreenSize, Draws::Seeded);
  s.plantUsableSettings();
  s.setSetting("Background", MemoryValue::dword(bgBlack));
  FailingOnceSoundPlayer sound;
  TMainForm form(s.host, s.timer, {s.registry, s.files, s.text, s.seeded, s.resources, sound, s.desktop});
  form.FormShow();
  int tick = 0;
  while (form.recoveries() == 0 && tick++ < 2000) EXPECT_NO_THROW(form.Timer1Timer());
  ASSERT_EQ(form.recoveries(), 1);
  EXPECT_TRUE(form.State == ssShip1Enters || form.State == ssShip2Enters);
  EXPECT_EQ(form.Tick, 0);
  EXPECT_NE(form.Ship1.Active, form.Ship2.Active);
  EXPECT_TRUE(samePicture(s.host.screen(), *form.Backdrop));
  EXPECT_TRUE(s.timer.enabled());

  for (int i = 0; i < 1000; ++i) form.Timer1Timer();
  EXPECT_EQ(form.recoveries(), 1);
  EXPECT_NE(form.State, ssShowError);
}

}  // namespace
}  // namespace orvanel::test
