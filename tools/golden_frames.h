// Golden frames: fingerprints of the screen at chosen ticks of seeded battles of the
// sample fleet, kept in a small CSV under version control, so that any change to what
// the scene draws shows up in a diff and has to be accepted on purpose.
//
//   seed,width,height,tick,hash          (hash: FrameHash as 16 hex digits)
//
// GoldenCases() lists what the CSV covers; RecordGoldenFrames runs them; the test runs
// the cases of the committed file and compares. scripts/golden-frames.sh rewrites it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "bitmaps/bitmap.h"

namespace orvanel {

struct GoldenCase {
  std::uint64_t seed = 0;
  Point screenSize;
  std::vector<int> ticks;  // ascending; a frame is taken after that many ticks
};

struct GoldenFrame {
  std::uint64_t seed = 0;
  Point screenSize;
  int tick = 0;
  std::uint64_t hash = 0;
  friend bool operator==(const GoldenFrame&, const GoldenFrame&) = default;
};

std::vector<GoldenCase> GoldenCases();

// The frames of `c`, from a battle of the fleet folder with the effect pictures of
// `artFolder` (both as HeadlessBattle's FleetFromDisk and EffectPicturesFromDisk read them).
std::vector<GoldenFrame> RecordGoldenFrames(const GoldenCase& c, const std::filesystem::path& fleetFolder,
                                            const std::filesystem::path& artFolder);

std::string GoldenCsv(const std::vector<GoldenFrame>& frames);
// Throws std::runtime_error naming the line that does not read.
std::vector<GoldenFrame> ParseGoldenCsv(const std::string& text);
// The cases that a list of frames covers, in the order they first appear.
std::vector<GoldenCase> CasesOf(const std::vector<GoldenFrame>& frames);

}  // namespace orvanel
