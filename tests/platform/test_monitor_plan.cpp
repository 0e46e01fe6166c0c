// Which monitor shows what while the scene runs, the setting that chooses it, and the
// random streams that keep the monitors' battles apart.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/monitor_plan.h"
#include "platform/random_generator.h"
#include "settings/memory_registry.h"

namespace orvanel {
namespace {

constexpr Rect kLeft{0, 0, 1920, 1080};
constexpr Rect kRight{1920, 0, 4480, 1440};
// Touches kLeft only at the corner (0, 0), which doesn't count as overlapping.
constexpr Rect kAbove{-1280, -1024, 0, 0};

TEST(MonitorPlan, TheMainMonitorIsHeardAndTheOthersGetTheirOwnSilentStreamsOrBlack) {
  struct Case {
    const char* name;
    std::vector<MonitorArea> monitors;
    std::int32_t others;
    std::vector<MonitorScene> scenes;
    std::vector<Rect> black;
  };
  // A scene is given as its bounds, its stream and whether it is heard. The main monitor comes
  // first with stream 0 wherever it was listed; the others follow in listed order with 1, 2 and so
  // on. In the overlap case the last rectangle lies inside kRight, not the primary, so a monitor
  // is held against the others already taken as well.
  const Case cases[] = {
      {"one monitor", {{kLeft, true}}, omOwnBattles, {{kLeft, 0, true}}, {}},
      {"black others", {{kLeft, true}, {kRight, false}, {kAbove, false}}, omBlack, {{kLeft, 0, true}}, {kRight, kAbove}},
      {"an unknown choice is black", {{kLeft, true}, {kRight, false}}, 7, {{kLeft, 0, true}}, {kRight}},
      {"battles of their own, primary listed last",
       {{kRight, false}, {kAbove, false}, {kLeft, true}},
       omOwnBattles,
       {{kLeft, 0, true}, {kRight, 1, false}, {kAbove, 2, false}},
       {}},
      {"no primary: the first is the main one", {{kRight, false}, {kLeft, false}}, omOwnBattles,
       {{kRight, 0, true}, {kLeft, 1, false}}, {}},
      {"a mirrored or overlapping monitor gets nothing",
       {{kLeft, true}, {kLeft, false}, {{100, 100, 800, 600}, false}, {kRight, false}, {{2000, 0, 2500, 500}, false}},
       omOwnBattles,
       {{kLeft, 0, true}, {kRight, 1, false}},
       {}},
      {"nor does one of no size", {{kLeft, true}, {{1920, 0, 1920, 1080}, false}}, omBlack, {{kLeft, 0, true}}, {}},
      {"no monitors at all", {}, omOwnBattles, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MonitorPlan plan = PlanMonitors(c.monitors, c.others);
    EXPECT_EQ(plan.scenes, c.scenes);
    EXPECT_EQ(plan.black, c.black);
  }
}

TEST(MonitorPlan, TheStoredChoiceCountsOnlyWhenItIsABattleOfTheirOwn) {
  struct Case {
    std::optional<MemoryValue> stored;
    std::int32_t read;
  };
  // Only a number equal to omOwnBattles selects that choice; a missing value, another number or a
  // string reads as omBlack.
  const Case cases[] = {
      {std::nullopt, omBlack},
      {MemoryValue::dword(omOwnBattles), omOwnBattles},
      {MemoryValue::dword(omBlack), omBlack},
      {MemoryValue::dword(2), omBlack},
      {MemoryValue::dword(-1), omBlack},
      {MemoryValue::string("1"), omBlack},  // a value of the wrong type never stops the scene
  };
  for (const Case& c : cases) {
    MemoryRegistry registry;
    // For nullopt nothing is written, so that case reads a registry without the value.
    if (c.stored) registry.setValue(kSettingsKey, "Other Monitors", *c.stored);
    // The -99 only labels the missing value in a failure message.
    EXPECT_EQ(StoredOtherMonitors(registry), c.read) << (c.stored ? c.stored->number : -99);
  }
}

// Takes the generator by reference, so each call moves it on by 64 draws and a second call would
// give later values of the stream.
std::vector<std::int32_t> draws(RandomGenerator& random) {
  std::vector<std::int32_t> values;
  for (int i = 0; i < 64; ++i) values.push_back(random.Random(1000));
  return values;
}

// main and again share both seed and stream and must agree in every draw. second and third have
// the same seed but other stream numbers, so only the stream can set them apart.
TEST(RandomStreams, GeneratorsSeededAlikeOnStreamsOfTheirOwnDrawApart) {
  RandomGenerator main(12345, 0), again(12345, 0), second(12345, 1), third(12345, 2);
  const auto mainDraws = draws(main);
  EXPECT_EQ(draws(again), mainDraws) << "a stream repeats itself from a seed";
  const auto secondDraws = draws(second);
  const auto thirdDraws = draws(third);
  // Counts the places where two of the three streams drew the same value. That is 64 places with 3
  // pairs each, or 192 comparisons; with 1000 equally likely values chance alone gives about 0.2
  // matches, so a limit of 3 leaves room for coincidence but not for streams that run alike.
  int same = 0;
  for (std::size_t i = 0; i < mainDraws.size(); ++i)
    same += (mainDraws[i] == secondDraws[i]) + (mainDraws[i] == thirdDraws[i]) + (secondDraws[i] == thirdDraws[i]);
  EXPECT_LE(same, 3) << "streams seeded alike draw apart";
}

}  // namespace
}  // namespace orvanel
