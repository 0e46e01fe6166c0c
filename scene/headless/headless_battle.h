// HeadlessBattle: the whole scene without a window, deterministic from a seed, at any
// screen size, over any fleet planted in memory. Tests, benchmarks, the soak run and
// the render command stand on it.
//
//   HeadlessBattle battle({.screenSize = {1024, 768}, .seed = 7}, FleetFromDisk("fleet"),
//                         EffectPicturesFromDisk("resources/art"));
//   battle.start();                       // FormShow, as the window's showing runs it
//   for (int i = 0; i < 5000; ++i) battle.tick();
//   const Bitmap& frame = battle.host().screen();
//
// The settings are planted in an in-memory registry from the setup; text is drawn in
// fixed-size glyph boxes, sounds are recorded and the desktop is a planted picture
// (black unless one is planted before start). tick() runs Timer1Timer only while the
// timer is enabled, as a real timer would: a paused scene does not move. start(), tick()
// and pressKey() each present what their handler marked, as a window host does.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/fake_text_renderer.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/memory_file_system.h"
#include "settings/memory_registry.h"
#include "platform/headless/planted_desktop.h"
#include "platform/headless/planted_resources.h"
#include "platform/headless/recording_sound_player.h"
#include "platform/headless/seeded_random.h"
#include "scene/main_form.h"

namespace orvanel {

struct BattleSetup {
  Point screenSize{1024, 768};
  std::uint64_t seed = 1;
  std::int32_t background = bgSpace;  // stored as the "Background" setting
  std::int32_t size = szActualPixels;  // stored as the "Size" setting
  bool allowSame = false;
  bool soundsOn = true;
  std::string folder = "C:\\Fleet";  // the "Ship Dir" setting
  // The ship and planet lists; when absent, every "*.shp" of folder\Ships and every
  // "*.bmp" of folder\Planets, in name order.
  std::optional<std::vector<std::string>> ships;
  std::optional<std::vector<std::string>> planets;
  // The host keeps a window picture (of the screen's full size) that follows what it
  // presents (HeadlessHost).
  bool keepWindow = false;
};

// The services of a headless battle, with its settings planted: enough to run the scene
// in any host, a real window's included (a test under Wine or on an X server that
// compares it with a headless battle).
class BattleServices {
 public:
  // `random`, when given, replaces the seeded generator (a test's scripted draws); it
  // must outlive the services.
  BattleServices(const BattleSetup& setup, MemoryFileSystem files, PlantedResources effects,
                 RandomSource* random = nullptr);
  BattleServices(const BattleServices&) = delete;
  BattleServices& operator=(const BattleServices&) = delete;

  SceneServices services() { return {registry_, files_, text_, random_, resources_, sound_, desktop_}; }
  RecordingSoundPlayer& sounds() { return sound_; }
  PlantedDesktop& desktop() { return desktop_; }
  MemoryFileSystem& files() { return files_; }

 private:
  MemoryRegistry registry_;
  MemoryFileSystem files_;
  FakeTextRenderer text_;
  SeededRandom seeded_;
  RandomSource& random_;
  PlantedResources resources_;
  RecordingSoundPlayer sound_;
  PlantedDesktop desktop_;
};

class HeadlessBattle {
 public:
  // `random`, when given, replaces the seeded generator (a test's scripted draws); it
  // must outlive the battle.
  HeadlessBattle(BattleSetup setup, MemoryFileSystem files, PlantedResources effects, RandomSource* random = nullptr);
  HeadlessBattle(const HeadlessBattle&) = delete;
  HeadlessBattle& operator=(const HeadlessBattle&) = delete;

  void start();
  void tick();
  // A key press as the host would hand it to the scene: pauses or resumes.
  void pressKey();

  TMainForm& form() { return form_; }
  HeadlessHost& host() { return host_; }
  HeadlessTimer& timer() { return timer_; }
  RecordingSoundPlayer& sounds() { return services_.sounds(); }
  PlantedDesktop& desktop() { return services_.desktop(); }
  MemoryFileSystem& files() { return services_.files(); }
  std::int64_t ticks() const { return ticks_; }

  // Between two battles: no ship is in the battle and no backdrop change has moved yet.
  // The screen then shows the backdrop alone. Not before the first tick, which shows it.
  bool betweenBattles() const;

 private:
  BattleServices services_;
  HeadlessHost host_;
  HeadlessTimer timer_;
  TMainForm form_;
  std::int64_t ticks_ = 0;
};

// Every file of <folder>/Ships and <folder>/Planets on the disk, planted under `as`.
MemoryFileSystem FleetFromDisk(const std::filesystem::path& folder, const std::string& as = "C:\\Fleet");

// "EXPLODEBMP", "SHIELDBMP" and "WARPBMP" read from explode.bmp, shield.bmp and
// warp.bmp in `artFolder` (the program's own art, as its resources hold it).
PlantedResources EffectPicturesFromDisk(const std::filesystem::path& artFolder);

}  // namespace orvanel
