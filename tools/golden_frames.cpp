/*
 * Plays battles with fixed seeds and screen sizes and turns the screen at chosen ticks into hashes
 * that travel as CSV text. GoldenCases gives the cases, RecordGoldenFrames plays one of them and
 * GoldenCsv writes the resulting rows. The way back is ParseGoldenCsv, then CasesOf, which
 * regroups the rows into cases that can be recorded again and compared with them.
 */
#include "tools/golden_frames.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "scene/headless/headless_battle.h"
#include "tools/frame_hash.h"

namespace orvanel {

std::vector<GoldenCase> GoldenCases() {
  // Every 60 ticks (3 s of scene time) for a battle and a half: entries, beams, sparks,
  // shield flares, an explosion or a warp, and the first backdrop change.
  std::vector<int> ticks;
  // Both ends count, so this is 26 ticks; two sizes with three seeds each make 6 cases and 156
  // frames.
  for (int t = 0; t <= 1500; t += 60) ticks.push_back(t);
  std::vector<GoldenCase> cases;
  for (Point size : {Point{640, 480}, Point{1023, 601}})
    for (std::uint64_t seed : {1u, 2u, 3u}) cases.push_back({seed, size, ticks});
  return cases;
}

std::vector<GoldenFrame> RecordGoldenFrames(const GoldenCase& c, const std::filesystem::path& fleetFolder,
                                            const std::filesystem::path& artFolder) {
  BattleSetup setup;
  setup.screenSize = c.screenSize;
  setup.seed = c.seed;
  HeadlessBattle battle(setup, FleetFromDisk(fleetFolder), EffectPicturesFromDisk(artFolder));
  battle.start();
  std::vector<GoldenFrame> frames;
  // The battle only runs forward, so the ticks must ascend: a smaller tick after a larger one
  // would store the later screen under the earlier number. Tick 0 is the screen straight after
  // start().
  for (int tick : c.ticks) {
    while (battle.ticks() < tick) battle.tick();
    frames.push_back({c.seed, c.screenSize, tick, FrameHash(battle.host().screen())});
  }
  return frames;
}

std::string GoldenCsv(const std::vector<GoldenFrame>& frames) {
  std::ostringstream out;
  out << "seed,width,height,tick,hash\n";
  for (const GoldenFrame& f : frames)
    out << f.seed << ',' << f.screenSize.X << ',' << f.screenSize.Y << ',' << f.tick << ',' << HashText(f.hash)
        << '\n';
  return out.str();
}

std::vector<GoldenFrame> ParseGoldenCsv(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  std::vector<GoldenFrame> frames;
  for (int number = 1; std::getline(in, line); ++number) {
    if (number == 1 || line.empty()) continue;  // the header
    GoldenFrame f;
    std::string hash;
    char c1 = 0, c2 = 0, c3 = 0, c4 = 0;
    std::istringstream fields(line);
    fields >> f.seed >> c1 >> f.screenSize.X >> c2 >> f.screenSize.Y >> c3 >> f.tick >> c4 >> hash;
    const bool commas = c1 == ',' && c2 == ',' && c3 == ',' && c4 == ',';
    // Sixteen hex digits are exactly 64 bits, so once this check has passed stoull can neither
    // fail nor overflow.
    if (!fields || !commas || hash.size() != 16 || hash.find_first_not_of("0123456789abcdef") != std::string::npos)
      throw std::runtime_error("golden frames, line " + std::to_string(number) + ": " + line);
    f.hash = std::stoull(hash, nullptr, 16);
    frames.push_back(f);
  }
  return frames;
}

std::vector<GoldenCase> CasesOf(const std::vector<GoldenFrame>& frames) {
  std::vector<GoldenCase> cases;
  for (const GoldenFrame& f : frames) {
    auto same = [&](const GoldenCase& c) { return c.seed == f.seed && c.screenSize == f.screenSize; };
    auto found = std::find_if(cases.begin(), cases.end(), same);
    if (found == cases.end()) found = cases.insert(cases.end(), {f.seed, f.screenSize, {}});
    found->ticks.push_back(f.tick);
  }
  // RecordGoldenFrames needs ascending ticks, whatever order the rows came in.
  for (GoldenCase& c : cases) std::sort(c.ticks.begin(), c.ticks.end());
  return cases;
}

}  // namespace orvanel
