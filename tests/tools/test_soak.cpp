// A short soak: a few thousand ticks over random fleets with broken pictures, broken
// ship files and extreme values, on screens from smaller than a ship to full HD. Under
// the sanitizers any read or write out of bounds ends the test; a tick that fails and is
// recovered from counts as a fault too: outside input must never get that far.
#include <gtest/gtest.h>

#include "tests/resources/art_files.h"
#include "tools/soak_run.h"

namespace orvanel::test {
namespace {

TEST(Soak, RandomBrokenFleetsNeverFailATick) {
  SoakOptions options;
  options.ticks = 6000;
  options.ticksPerFleet = 500;
  options.screenSizes = {{64, 48}, {333, 201}, {1920, 1080}, {1, 1}};
  options.seed = 20261215;
  options.sampleFleet = test::SourceDir() / "fleet";
  options.art = test::SourceDir() / "resources" / "art";

  const SoakProgress done = RunSoak(options);
  EXPECT_EQ(done.ticks, options.ticks);
  EXPECT_EQ(done.fleets, 12);
  EXPECT_GT(done.battles, 12);  // fleets fight, not only load
  EXPECT_EQ(done.recoveries, 0);
}

}  // namespace
}  // namespace orvanel::test
