// orvanel_soak: battle after battle over random fleets with broken pictures, broken ship
// files and extreme values (RunSoak), printing one line per fleet with the resident
// memory, and a summary. Built in the native preset, so it runs under ASan and UBSan:
// any fault ends the run with the sanitizer's report. scripts/soak.sh runs it.
//
//   orvanel_soak [--ticks=1728000] [--ticks-per-fleet=20000] [--sizes=320x200,1920x1080]
//                [--seed=1] [--first-fleet=0] [--fleet=fleet] [--art=resources/art]
//
// A fleet that left a trail is named with its first trail's tick and state; the same
// seed with --first-fleet=N --ticks=<ticks-per-fleet> replays it alone.
//
// Exit status: 0 when no tick failed and no trail was left, 1 otherwise, 2 on bad options.
#include <chrono>
#include <exception>
#include <iostream>
#include <sstream>

#include "tools/options.h"
#include "tools/peak_memory.h"
#include "tools/soak_run.h"
#include "tools/state_names.h"

namespace orvanel {
namespace {

double megabytes(std::int64_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

int run(int argc, char** argv) {
  Options options(argc, argv);
  SoakOptions soak;
  soak.ticks = options.number("ticks", 1728000);  // 24 hours of 50 ms ticks
  soak.ticksPerFleet = options.number("ticks-per-fleet", 20000);
  soak.seed = static_cast<std::uint64_t>(options.number("seed", 1));
  soak.firstFleet = options.number("first-fleet", 0);
  soak.sampleFleet = options.text("fleet", "fleet");
  soak.art = options.text("art", "resources/art");
  std::istringstream sizes(options.text("sizes", "320x200,1920x1080"));
  for (std::string size; std::getline(sizes, size, ',');) soak.screenSizes.push_back(ParseSize(size));
  options.finish();
  if (soak.screenSizes.empty() || soak.ticks < 0 || soak.ticksPerFleet < 1 || soak.firstFleet < 0) throw std::runtime_error("bad options");

  const auto start = std::chrono::steady_clock::now();
  std::cout << "fleet,screen,ticks,battles,recoveries,trails,rss_mb,peak_mb,seconds" << std::endl;
  const SoakProgress done = RunSoak(soak, [&](const SoakProgress& p) {
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    std::cout << p.lastFleet << ',' << p.lastScreenSize.X << 'x' << p.lastScreenSize.Y << ',' << p.ticks << ','
              << p.battles << ',' << p.recoveries << ',' << p.trails << ',' << megabytes(ResidentBytes()) << ','
              << megabytes(PeakResidentBytes()) << ',' << seconds.count() << std::endl;
    if (p.lastFleetTrail)
      std::cout << "trail: fleet " << p.lastFleet << ", first at tick " << p.lastFleetTrail->tick << " in "
                << StateName(p.lastFleetTrail->state) << std::endl;
  });
  std::cout << "ticks run: " << done.ticks << " (" << static_cast<double>(done.ticks) * 0.05 / 3600.0
            << " hours of scene time), fleets: " << done.fleets << ", battles: " << done.battles
            << ", recovered ticks: " << done.recoveries << ", trails: " << done.trails
            << ", peak memory: " << megabytes(PeakResidentBytes()) << " MB" << std::endl;
  return done.recoveries == 0 && done.trails == 0 ? 0 : 1;
}

}  // namespace
}  // namespace orvanel

int main(int argc, char** argv) { return orvanel::RunTool("orvanel_soak", orvanel::run, argc, argv); }
