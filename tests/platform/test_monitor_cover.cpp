// Which monitors are covered black while the scene runs on the primary one, and that
// the covers open once and close with the scene.
#include <gtest/gtest.h>

#include "platform/monitor_cover.h"

namespace orvanel::test {
namespace {

// Reports whatever the test puts in list, in that order.
struct FixedScreens : Screens {
  std::vector<Monitor> list;
  std::vector<Monitor> monitors() const override { return list; }
};

// open_ holds the covers open at the moment, while closes counts the calls of closeAll, so a
// needless second closing shows even when nothing is left open.
struct RecordingCovers : CoverWindows {
  std::vector<Rect> open_;
  int closes = 0;
  void open(const Rect& bounds) override { open_.push_back(bounds); }
  void closeAll() override {
    open_.clear();
    ++closes;
  }
};

constexpr Rect kPrimary{0, 0, 1920, 1080};

TEST(MonitorsToCover, AllButThePrimary) {
  struct Case {
    const char* name;
    std::vector<Monitor> monitors;
    std::vector<Rect> covered;
  };
  // Edges are left, top, right, bottom. Monitors left of or above the primary have negative
  // coordinates, as left does from x = -1280 to 0.
  const Rect right{1920, 0, 3200, 1024}, left{-1280, -200, 0, 824}, above{0, -1080, 1920, 0};
  // The covers keep the order in which the monitors were reported. Bounds equal to the primary's
  // or to an earlier cover's are dropped, as are empty ones such as 1920 to 1920.
  const std::vector<Case> cases = {
      {"one monitor", {{kPrimary, true}}, {}},
      {"none reported", {}, {}},
      {"primary listed second", {{left, false}, {kPrimary, true}}, {left}},
      {"three around the primary", {{kPrimary, true}, {right, false}, {above, false}, {left, false}}, {right, above, left}},
      {"a clone of the primary", {{kPrimary, true}, {kPrimary, false}, {right, false}}, {right}},
      {"the same monitor twice", {{kPrimary, true}, {right, false}, {right, false}}, {right}},
      {"an empty rectangle", {{kPrimary, true}, {{1920, 0, 1920, 1080}, false}}, {}},
      {"none marked primary: the one at (0, 0)", {{right, false}, {kPrimary, false}}, {right}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MonitorsToCover(c.monitors), c.covered);
  }
}

TEST(MonitorCover, OpensOnceAndClosesWithTheScene) {
  FixedScreens screens;
  screens.list = {{kPrimary, true}, {{1920, 0, 3840, 1080}, false}};
  RecordingCovers windows;
  {
    MonitorCover cover(screens, windows);
    cover.cover();
    // A second call while covered opens nothing more, so one rectangle is recorded, not two.
    cover.cover();
    EXPECT_EQ(windows.open_, (std::vector<Rect>{{1920, 0, 3840, 1080}}));
    cover.uncover();
    EXPECT_TRUE(windows.open_.empty());
    // Nothing is open any more, so closeAll must not be called again and closes stays at 1.
    cover.uncover();
    EXPECT_EQ(windows.closes, 1);
    cover.cover();  // shown again: the monitors are asked again
    EXPECT_EQ(windows.open_.size(), 1u);
  }
  // The inner block ended with a cover open, so the destructor had to close it, which makes the
  // second closing. windows is declared outside the block because cover uses it until then.
  EXPECT_TRUE(windows.open_.empty()) << "the covers outlived the scene";
  EXPECT_EQ(windows.closes, 2);
}

}  // namespace
}  // namespace orvanel::test
