// orvanel_golden_frames: records the golden frames of GoldenCases() and writes them as
// the CSV the scene's golden test compares with. Run it only to accept a change to what
// the scene draws (scripts/golden-frames.sh).
//
//   orvanel_golden_frames --out=tests/scene/golden/frames.csv [--fleet=fleet] [--art=resources/art]
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "tools/golden_frames.h"
#include "tools/options.h"

int main(int argc, char** argv) {
  try {
    orvanel::Options options(argc, argv);
    const std::string out = options.text("out", "");
    const std::string fleet = options.text("fleet", "fleet");
    const std::string art = options.text("art", "resources/art");
    options.finish();
    if (out.empty()) throw std::runtime_error("--out=FILE is required");
    std::vector<orvanel::GoldenFrame> frames;
    for (const orvanel::GoldenCase& c : orvanel::GoldenCases())
      for (const orvanel::GoldenFrame& f : orvanel::RecordGoldenFrames(c, fleet, art)) frames.push_back(f);
    // Written next to the target and moved over it, so a failed run leaves the old file.
    const std::string temporary = out + ".new";
    std::ofstream(temporary, std::ios::binary) << orvanel::GoldenCsv(frames);
    std::filesystem::rename(temporary, out);
    std::cout << frames.size() << " frames written to " << out << '\n';
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "orvanel_golden_frames: " << e.what() << '\n';
    return 2;
  }
}
