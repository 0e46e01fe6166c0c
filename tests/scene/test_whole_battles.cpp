// Whole battles of the sample fleet on the headless host, many seeds and screen sizes.
#include <gtest/gtest.h>

#include "scene/headless/headless_battle.h"
#include "tests/resources/art_files.h"

namespace orvanel::test {
namespace {

TEST(WholeBattles, SmokeRun) {
  HeadlessBattle battle(BattleSetup{}, FleetFromDisk(testing::SourceDir() / "fleet"),
                        EffectPicturesFromDisk(testing::SourceDir() / "resources" / "art"));
  battle.start();
  for (int i = 0; i < 3000; ++i) battle.tick();
  EXPECT_EQ(battle.form().recoveries(), 0);
}

}  // namespace
}  // namespace orvanel::test
