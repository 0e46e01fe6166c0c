// The battle at a whole factor k (Fit the screen): tick for tick, the window of a large
// screen shows the battle of a screen k times smaller with every pixel a k x k block,
// the strip of fewer than k pixels beyond those blocks black; the same states, draws and
// sounds. Each case crosses a battle's effects and a backdrop change.
#include <gtest/gtest.h>

#include "scene/headless/headless_battle.h"
#include "tests/resources/art_files.h"
#include "tests/support/pictures.h"

namespace orvanel::test {
namespace {

HeadlessBattle battleOf(Point screen, std::uint64_t seed, SceneSize size) {
  BattleSetup setup;
  setup.screenSize = screen;
  setup.seed = seed;
  setup.size = size;
  setup.keepWindow = true;
  return HeadlessBattle(setup, FleetFromDisk(test::SourceDir() / "fleet"),
                        EffectPicturesFromDisk(test::SourceDir() / "resources" / "art"));
}

TEST(ScaledBattles, TheWindowAtFactorKIsTheLogicalBattlesWindowEnlarged) {
  struct Case {
    Point screen;
    int k;
    std::uint64_t seed;
  };
  // Seeds whose first backdrop change ends early on the logical screen.
  const Case cases[] = {
      {{3840, 2160}, 2, 6}, {{5120, 2880}, 2, 7}, {{2560, 1440}, 1, 1}, {{4001, 2203}, 2, 11}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.screen.X << "x" << c.screen.Y << " seed " << c.seed);
    HeadlessBattle large = battleOf(c.screen, c.seed, szFitTheScreen);
    HeadlessBattle logical = battleOf({c.screen.X / c.k, c.screen.Y / c.k}, c.seed, szActualPixels);
    large.start();
    logical.start();
    ASSERT_EQ(large.host().sceneScale(), c.k);
    ASSERT_EQ(large.host().screenSize(), logical.host().screenSize());
    // Up to a few ticks of the next pair entering after the first backdrop change.
    bool fired = false, changing = false, changed = false;
    int ticksAfterChange = 0;
    for (int tick = 0; tick < 600 && ticksAfterChange < 4; ++tick) {
      large.tick();
      logical.tick();
      const TSceneState state = logical.form().State;
      ASSERT_EQ(large.form().State, state) << "after tick " << tick;
      fired = fired || state == ssShip1HullSparks || state == ssShip2HullSparks || state == ssShip1ShieldSparks ||
              state == ssShip2ShieldSparks;
      const bool scrolling = state >= ssScrollRight && state <= ssScrollUp;
      changed = changed || (changing && !scrolling);
      changing = scrolling;
      if (changed) ++ticksAfterChange;
      const auto where = firstDifferenceFromEnlarged(large.host().window(), logical.host().window(), c.k);
      ASSERT_FALSE(where) << "after tick " << tick << " at " << where->X << "," << where->Y;
    }
    EXPECT_TRUE(fired && changed) << "the case should cross a phaser's hit and a whole backdrop change";
    EXPECT_EQ(large.sounds().calls(), logical.sounds().calls());
  }
}

}  // namespace
}  // namespace orvanel::test
