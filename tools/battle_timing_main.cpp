// orvanel_battle_timing: whole battles of the sample fleet, headless, timed tick by tick,
// against one memcpy of a frame measured in the same run. Not a Google Benchmark: a
// tick's cost depends on the state the battle is in, so every tick of several battles
// is timed as it comes and the mean, the 99th percentile and the worst are reported.
//
//   orvanel_battle_timing --size=1920x1080 [--ticks=6000] [--runs=3] [--seed=1]
//                         [--fleet=fleet] [--ship-size=WxH] [--art=resources/art]
//                         [--fit] [--memory-only]
//
// --ship-size stretches every ship of the fleet to that size (tools/large_fleet.h).
// --fit runs the battle at Fit the screen: on a logical screen a whole factor smaller
// than --size (platform/scene_scale.h), presented that factor larger.
// --profile-tick=N runs tick N (from 0) in profiledTick alone, for a profile of that
// tick: valgrind --tool=callgrind --toggle-collect='*profiledTick*' ... --runs=1
// A tick here is what the window host does for one timer message: Timer1Timer, then the
// presenting into a window-sized picture as the hosts present (platform/window_update.h):
// the window scrolls its own pixels where the form scrolled its picture, then takes one
// copy of each rectangle marked, merged as the window merges them. A window's scroll is
// one request that the display system carries out (GDI's BitBlt on a composited
// Windows desktop is the graphics card's work, XCopyArea the X server's), so the tick
// counts the program's work and the copies; the window picture is still moved, so that
// it stays right, but outside the timed part. The same ticks with that move counted as
// a memmove in the program (as Wine moves a window surface) are reported beside them.
// With --memory-only the presenting is left out, so that the peak resident memory is the
// scene's own (the window's picture lives in the display server, not in the program).
// Prints one line: size, ticks, memcpy_us, mean_us, p99_us, worst_us, the three ratios
// to the memcpy, and p99_moved_x and worst_moved_x with the move counted; then the
// states whose ticks were slowest and the minor page faults of the first run (memory
// touched for the first time); or, with
// --memory-only, the peak resident memory, and how much of it the fleet's files take
// (held in memory here, on the disk in the program).
#include <algorithm>
#include <chrono>
#include <cstring>
#include <exception>
#include <iostream>
#include <map>
#include <numeric>
#include <sys/resource.h>
#include <stdexcept>
#include <vector>

#include "base/geometry.h"
#include "bitmaps/whole_scale.h"
#include "platform/window_update.h"
#include "scene/headless/headless_battle.h"
#include "tools/large_fleet.h"
#include "tools/options.h"
#include "tools/peak_memory.h"
#include "tools/state_names.h"

namespace orvanel {
namespace {

using Clock = std::chrono::steady_clock;

double microseconds(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

std::int64_t minorFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

// The window picture follows what the host presented last, all of it.
void followWindow(Bitmap& window, const HeadlessHost& host) {
  ScrollWindowPixels(window, host.presented(), host.sceneScale());
  CopyMarkedRects(host.screen(), window, host.presented(), host.sceneScale());
}

// The window as it shows the host's screen, all of it.
bool windowShowsScreen(const Bitmap& window, const HeadlessHost& host) {
  Bitmap expected(window.width(), window.height());
  EnlargeRect(host.screen(), BoundsOf(host.screen()), host.sceneScale(), expected);
  return SamePixels(window, expected);
}

// One tick with its presenting, out of line so that a profiler can pick it out.
[[gnu::noinline]] void profiledTick(HeadlessBattle& battle, Bitmap& window, bool presenting) {
  battle.tick();
  if (presenting) followWindow(window, battle.host());
}

int run(int argc, char** argv) {
  Options options(argc, argv);
  BattleSetup setup;
  setup.screenSize = options.size("size", {1920, 1080});
  setup.seed = static_cast<std::uint64_t>(options.number("seed", 1));
  const std::int64_t ticks = options.number("ticks", 6000);
  const std::string fleet = options.text("fleet", "fleet");
  const Point shipSize = options.size("ship-size", {0, 0});
  const std::string art = options.text("art", "resources/art");
  const std::int64_t runs = options.number("runs", 3);
  const bool memoryOnly = options.flag("memory-only");
  setup.size = options.flag("fit") ? szFitTheScreen : szActualPixels;
  const std::int64_t profileTick = options.number("profile-tick", -1);
  options.finish();
  if (ticks < 1 || runs < 1) throw std::runtime_error("--ticks and --runs must be positive");

  const std::string folder = "C:\\Fleet";
  MemoryFileSystem files = shipSize.X > 0 ? LargeFleet(FleetFromDisk(fleet, folder), folder, shipSize)
                                                : FleetFromDisk(fleet, folder);
  std::uint64_t fileBytes = 0;
  for (const char* sub : {"\\Ships", "\\Planets"})
    for (const std::string& name : files.listFiles(folder + sub, "*"))
      fileBytes += *files.readFilePart(folder + sub + "\\" + name, 0, {});
  const PlantedResources effects = EffectPicturesFromDisk(art);
  Bitmap window = memoryOnly ? Bitmap() : Bitmap(setup.screenSize.X, setup.screenSize.Y);

  // The reference: one frame's bytes copied with memcpy, timed now and then through the
  // run so that it sees the same load on the machine as the ticks.
  const std::size_t frameBytes =
      static_cast<std::size_t>(Bitmap::paddedRowBytes(setup.screenSize.X)) * static_cast<std::size_t>(setup.screenSize.Y);
  std::vector<std::uint8_t> from(memoryOnly ? 0 : frameBytes, 1), to(memoryOnly ? 0 : frameBytes, 2);
  std::vector<double> copies;
  // The same seeded battle runs `runs` times and each tick counts with its fastest run:
  // the work is the same every time, so what the slower runs add is the machine's other
  // load (a shared machine preempts for milliseconds), not the scene's cost.
  std::vector<double> tickTimes(static_cast<std::size_t>(ticks), 1e300);
  std::vector<double> movedTimes(tickTimes);  // with the window's scroll as a memmove of ours
  std::vector<TSceneState> tickStates(static_cast<std::size_t>(ticks)), nextStates(tickStates);
  std::vector<std::int64_t> tickFaults(static_cast<std::size_t>(ticks));
  std::int64_t recoveries = 0;
  for (std::int64_t run = 0; run < (memoryOnly ? 1 : runs); ++run) {
    // One run only measures memory: it takes the files, so that they are held once.
    HeadlessBattle battle(setup, memoryOnly ? std::move(files) : files, effects);
    battle.start();
    if (!memoryOnly) {
      window.setSize(setup.screenSize.X, setup.screenSize.Y);  // black, as the window first paints
      followWindow(window, battle.host());
    }
    for (std::size_t i = 0; i < tickTimes.size(); ++i) {
      if (!memoryOnly && i % 200 == 0) {
        const auto t0 = Clock::now();
        std::memcpy(to.data(), from.data(), frameBytes);
        copies.push_back(microseconds(Clock::now() - t0));
        from[i % frameBytes] = to[frameBytes - 1];  // keep the copy observable
      }
      tickStates[i] = battle.form().State;
      const std::int64_t faultsBefore = minorFaults();
      const auto t0 = Clock::now();
      if (static_cast<std::int64_t>(i) == profileTick) {
        profiledTick(battle, window, !memoryOnly);
        tickTimes[i] = movedTimes[i] = microseconds(Clock::now() - t0);
      } else {
        battle.tick();
        const auto ticked = Clock::now();
        Clock::duration move{}, copies{};
        if (!memoryOnly) {
          const HeadlessHost& host = battle.host();
          const WindowUpdate::Steps& steps = host.presented();
          ScrollWindowPixels(window, steps, host.sceneScale());  // the display system's work
          const auto moved = Clock::now();
          CopyMarkedRects(host.screen(), window, steps, host.sceneScale());
          move = moved - ticked;
          copies = Clock::now() - moved;
        }
        tickTimes[i] = std::min(tickTimes[i], microseconds(ticked - t0 + copies));
        movedTimes[i] = std::min(movedTimes[i], microseconds(ticked - t0 + move + copies));
      }
      if (run == 0) tickFaults[i] = minorFaults() - faultsBefore;
      nextStates[i] = battle.form().State;
    }
    recoveries += battle.form().recoveries();
    if (!memoryOnly && !windowShowsScreen(window, battle.host()))
      throw std::runtime_error("the window's picture no longer shows the screen's");
  }
  const double peakMb = static_cast<double>(PeakResidentBytes()) / (1024.0 * 1024.0);
  if (memoryOnly) {
    std::cout << setup.screenSize.X << 'x' << setup.screenSize.Y << (setup.size == szFitTheScreen ? "-fit" : "")
              << " ticks " << ticks << " peak_mb " << peakMb
              << " files_mb " << static_cast<double>(fileBytes) / (1024.0 * 1024.0) << '\n';
    return 0;
  }

  std::sort(copies.begin(), copies.end());
  const double copy = copies[copies.size() / 2];
  std::vector<double> sorted = tickTimes;
  std::sort(sorted.begin(), sorted.end());
  const double mean = std::accumulate(sorted.begin(), sorted.end(), 0.0) / static_cast<double>(sorted.size());
  const double p99 = sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
  const double worst = sorted.back();
  std::sort(movedTimes.begin(), movedTimes.end());
  const double p99Moved = movedTimes[std::min(movedTimes.size() - 1, movedTimes.size() * 99 / 100)];
  const double worstMoved = movedTimes.back();
  std::cout << setup.screenSize.X << 'x' << setup.screenSize.Y << (setup.size == szFitTheScreen ? "-fit" : "")
            << " ticks " << ticks << " memcpy_us " << copy
            << " mean_us " << mean << " p99_us " << p99 << " worst_us " << worst << " mean_x " << mean / copy
            << " p99_x " << p99 / copy << " worst_x " << worst / copy << " p99_moved_x " << p99Moved / copy
            << " worst_moved_x " << worstMoved / copy << " recoveries "
            << recoveries << '\n';
  std::map<TSceneState, double> worstByState;  // by the state the tick began in
  for (std::size_t i = 0; i < tickTimes.size(); ++i)
    worstByState[tickStates[i]] = std::max(worstByState[tickStates[i]], tickTimes[i]);
  std::vector<std::pair<double, TSceneState>> slowest;
  for (const auto& [state, time] : worstByState) slowest.push_back({time, state});
  std::sort(slowest.rbegin(), slowest.rend());
  std::cout << "  slowest ticks by state:";
  for (std::size_t i = 0; i < std::min<std::size_t>(4, slowest.size()); ++i)
    std::cout << ' ' << StateName(slowest[i].second) << ' ' << slowest[i].first / copy << 'x';
  const std::size_t worstTick = static_cast<std::size_t>(std::max_element(tickTimes.begin(), tickTimes.end()) - tickTimes.begin());
  std::cout << "\n  the worst tick: " << worstTick << ", " << StateName(tickStates[worstTick]) << " to "
            << StateName(nextStates[worstTick]) << ", " << tickFaults[worstTick] << " minor page faults\n";
  const auto mostFaults = std::max_element(tickFaults.begin(), tickFaults.end());
  std::cout << "  minor page faults in the ticks: " << std::accumulate(tickFaults.begin(), tickFaults.end(), std::int64_t{0})
            << ", at most " << *mostFaults << " in one (tick " << mostFaults - tickFaults.begin() << ")\n";
  return 0;
}

}  // namespace
}  // namespace orvanel

int main(int argc, char** argv) { return orvanel::RunTool("orvanel_battle_timing", orvanel::run, argc, argv); }
