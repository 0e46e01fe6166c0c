// orvanel_render_battle: renders a seeded battle headless to numbered PPM frames and a
// timeline of its states; scripts/render-battle.sh turns them into an animation and a
// contact sheet.
//
//   orvanel_render_battle --out=DIR [--fleet=fleet] [--art=resources/art] [--seed=1]
//       [--size=640x360] [--background=0] [--desktop=PICTURE.bmp] [--fit]
//       [--from=0] [--to=1500] [--every=1]
//
// Writes DIR/frame-TTTTTT.ppm after tick T for T = from, from+every, ... up to `to`,
// and DIR/timeline.csv: "tick,state" at every change of state (over all ticks). --fit
// fits the battle to the screen of --size (platform/scene_scale.h) and writes the window
// as the screen shows it; --desktop plants a picture of the screen's size as the
// desktop for --background=1.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "bitmaps/bmp_codec.h"
#include "scene/headless/headless_battle.h"
#include "tools/options.h"
#include "tools/state_names.h"

namespace orvanel {
namespace {

void writePpm(const Bitmap& frame, const std::filesystem::path& path) {
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << frame.width() << ' ' << frame.height() << "\n255\n";
  std::vector<char> rgb(static_cast<std::size_t>(frame.width()) * 3);
  for (int y = 0; y < frame.height(); ++y) {
    const std::uint8_t* bgr = frame.row(y);
    for (std::size_t i = 0; i < rgb.size(); i += 3) {
      rgb[i] = static_cast<char>(bgr[i + 2]);
      rgb[i + 1] = static_cast<char>(bgr[i + 1]);
      rgb[i + 2] = static_cast<char>(bgr[i]);
    }
    out.write(rgb.data(), static_cast<std::streamsize>(rgb.size()));
  }
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

int run(int argc, char** argv) {
  Options options(argc, argv);
  const std::filesystem::path out = options.text("out", "");
  const std::string fleet = options.text("fleet", "fleet");
  const std::string art = options.text("art", "resources/art");
  BattleSetup setup;
  setup.screenSize = options.size("size", {640, 360});
  setup.seed = static_cast<std::uint64_t>(options.number("seed", 1));
  setup.background = static_cast<std::int32_t>(options.number("background", bgSpace));
  setup.size = options.flag("fit") ? szFitTheScreen : szActualPixels;
  setup.keepWindow = true;
  const std::string desktop = options.text("desktop", "");
  const std::int64_t from = options.number("from", 0);
  const std::int64_t to = options.number("to", 1500);
  const std::int64_t every = options.number("every", 1);
  options.finish();
  if (out.empty() || every < 1 || from < 0 || to < from) throw std::runtime_error("see the usage at the top of the source");
  if (!std::filesystem::is_directory(std::filesystem::path(fleet) / "Ships"))
    throw std::runtime_error(fleet + " has no Ships folder");

  std::filesystem::create_directories(out);
  HeadlessBattle battle(setup, FleetFromDisk(fleet), EffectPicturesFromDisk(art));
  if (!desktop.empty()) {
    std::ifstream in(desktop, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    battle.desktop().plant(DecodeBmp(bytes));
  }
  battle.start();
  std::ofstream timeline(out / "timeline.csv");
  timeline << "tick,state\n" << 0 << ',' << StateName(battle.form().State) << '\n';
  TSceneState last = battle.form().State;
  for (std::int64_t tick = 0; tick <= to; battle.tick(), ++tick) {
    if (battle.form().State != last) {
      last = battle.form().State;
      timeline << tick << ',' << StateName(last) << '\n';
    }
    if (tick >= from && (tick - from) % every == 0) {
      char name[32];
      std::snprintf(name, sizeof name, "frame-%06lld.ppm", static_cast<long long>(tick));
      writePpm(battle.host().window(), out / name);
    }
  }
  return 0;
}

}  // namespace
}  // namespace orvanel

int main(int argc, char** argv) { return orvanel::RunTool("orvanel_render_battle", orvanel::run, argc, argv); }
