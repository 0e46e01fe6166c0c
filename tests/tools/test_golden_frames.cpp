// The scene draws, frame for frame, what was last accepted into the golden CSV. A
// failure here means that something changed what the battle shows: when that change is
// intended, run scripts/golden-frames.sh and commit the new CSV with it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/resources/art_files.h"
#include "tools/frame_hash.h"
#include "tools/golden_frames.h"

namespace orvanel::test {
namespace {

TEST(GoldenFrames, TheSceneDrawsWhatWasAccepted) {
  const auto source = test::SourceDir();
  std::ifstream file(source / "tests" / "scene" / "golden" / "frames.csv");
  std::stringstream text;
  text << file.rdbuf();
  const std::vector<GoldenFrame> expected = ParseGoldenCsv(text.str());
  ASSERT_FALSE(expected.empty()) << "no golden frames: run scripts/golden-frames.sh";

  for (const GoldenCase& c : CasesOf(expected)) {
    const std::vector<GoldenFrame> actual = RecordGoldenFrames(c, source / "fleet", source / "resources" / "art");
    for (const GoldenFrame& want : expected) {
      if (want.seed != c.seed || !(want.screenSize == c.screenSize)) continue;
      const auto got = std::find_if(actual.begin(), actual.end(), [&](const GoldenFrame& f) { return f.tick == want.tick; });
      ASSERT_NE(got, actual.end());
      EXPECT_EQ(HashText(got->hash), HashText(want.hash))
          << "seed " << c.seed << ", " << c.screenSize.X << "x" << c.screenSize.Y << ", tick " << want.tick
          << ": the frame changed (scripts/golden-frames.sh accepts an intended change)";
    }
  }
}

}  // namespace
}  // namespace orvanel::test
