/*
 * Plays random fleets one after another until the tick budget is spent, adding up battles,
 * recoveries and trails in one SoakProgress. Each round seeds a generator, draws fleet, setup and
 * desktop from it, then ticks the battle while watching its state and screen. The key presses come
 * from the same generator, so the order of draws matters: adding or moving one changes what a
 * given fleet number plays.
 */
#include "tools/soak_run.h"

#include <algorithm>
#include <array>
#include <random>

#include "scene/headless/headless_battle.h"
#include "tools/random_fleet.h"

namespace orvanel {

namespace {

constexpr char kSampleFolder[] = "C:\\Sample";

bool entering(TSceneState state) { return state == ssShip1Enters || state == ssShip2Enters; }

Bitmap randomDesktop(std::mt19937_64& random, Point screen) {
  std::uniform_int_distribution<int> scale(1, 3);
  // Each side is half, once or one and a half times the screen's, so 320x200 may give 160x300; a
  // one-pixel side halves to 0 and is raised to 1.
  Bitmap desktop(std::max(1, screen.X * scale(random) / 2), std::max(1, screen.Y * scale(random) / 2));
  const Color colour = static_cast<Color>(random() & 0xFFFFFF);
  for (int y = 0; y < desktop.height(); y += 7)
    for (int x = 0; x < desktop.width(); ++x) desktop.setPixel(x, y, colour);
  return desktop;
}

// Fleet N's own generator: the same N and seed give the same fleet and battle, however
// many fleets ran before it.
std::mt19937_64 fleetRandom(std::uint64_t seed, std::int64_t fleet) {
  // seed_seq keeps only 32 bits of each value, so both numbers go in as two halves.
  std::seed_seq seq{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
                    static_cast<std::uint32_t>(fleet), static_cast<std::uint32_t>(static_cast<std::uint64_t>(fleet) >> 32)};
  return std::mt19937_64(seq);
}

}  // namespace

// Needs at least one screen size, for the modulo below, and ticksPerFleet of at least 1, or the
// budget would never run down.
SoakProgress RunSoak(const SoakOptions& options, const std::function<void(const SoakProgress&)>& progress) {
  const MemoryFileSystem sample = FleetFromDisk(options.sampleFleet, kSampleFolder);
  const PlantedResources effects = EffectPicturesFromDisk(options.art);
  static constexpr std::array<std::int32_t, 6> kBackgrounds = {bgSpace, bgSpace, bgDesktop, bgBlack, 7, -254};

  SoakProgress done;
  for (std::int64_t number = options.firstFleet; done.ticks < options.ticks; ++number) {
    std::mt19937_64 random = fleetRandom(options.seed, number);
    RandomFleet fleet = MakeRandomFleet(random, sample, kSampleFolder);
    // Goes by the fleet's number, not the count played, so a replay gets the same size.
    const Point size = options.screenSizes[static_cast<std::size_t>(number) % options.screenSizes.size()];
    BattleSetup setup{.screenSize = size,
                      .seed = random(),
                      .background = kBackgrounds[random() % kBackgrounds.size()],
                      .allowSame = random() % 2 == 0,
                      .soundsOn = random() % 2 == 0,
                      .folder = fleet.folder,
                      .ships = fleet.ships,
                      .planets = fleet.planets};
    HeadlessBattle battle(setup, std::move(fleet.files), effects);
    battle.desktop().plant(randomDesktop(random, size));
    battle.start();

    // The last fleet gets what is left: 50000 ticks at 20000 per fleet run as 20000, 20000 and
    // 10000.
    const std::int64_t ticks = std::min(options.ticksPerFleet, options.ticks - done.ticks);
    TSceneState last = battle.form().State;
    std::optional<TrailSpot> firstTrail;
    while (battle.ticks() < ticks) {
      if (random() % 5000 == 0) battle.pressKey();  // paused until the next such key
      // Drawn only while the timer is off, so a pause ends after about eight ticks on average.
      if (!battle.timer().enabled() && random() % 8 == 0) battle.pressKey();
      battle.tick();
      const TSceneState now = battle.form().State;
      // Counts the change into an entering state, not each tick spent there.
      if (entering(now) && !entering(last)) ++done.battles;
      last = now;
      if (battle.betweenBattles() && !SamePixels(battle.host().screen(), *battle.form().Backdrop)) {
        ++done.trails;
        if (!firstTrail) firstTrail = TrailSpot{battle.ticks(), now};
      }
      // A recording player keeps every call; a soak must not grow by what it records.
      battle.sounds().clear();
    }
    done.ticks += battle.ticks();
    done.recoveries += battle.form().recoveries();
    ++done.fleets;
    done.lastFleet = number;
    done.lastScreenSize = size;
    done.lastFleetTrail = firstTrail;
    if (progress) progress(done);
  }
  return done;
}

}  // namespace orvanel
