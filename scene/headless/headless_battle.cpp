/*
 * Plants a battle's settings in a memory registry before the form is built on them, then drives
 * the form by hand in place of a window. A fleet read from disk goes into the memory file system,
 * whose listings supply the ship and planet lists the setup leaves out. After that, start() comes
 * first and each tick() runs one timer step and presents it.
 */
#include "scene/headless/headless_battle.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "bitmaps/bmp_codec.h"
#include "settings/reg_unit.h"

namespace orvanel {

namespace {

// Sorting makes the list order independent of the listing order, so a random index picks the same
// file for the same seed.
std::vector<std::string> sortedNames(const MemoryFileSystem& files, const std::string& folder,
                                     const std::string& pattern) {
  std::vector<std::string> names = files.listFiles(folder, pattern);
  std::sort(names.begin(), names.end());
  return names;
}

// A file that cannot be opened gives an empty vector, not an error.
std::vector<std::uint8_t> diskFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool isScroll(TSceneState state) {
  return state == ssScrollRight || state == ssScrollLeft || state == ssScrollDown || state == ssScrollUp;
}

}  // namespace

// `seeded_` is declared before `random_`, so it already exists when the reference binds to it. The
// body must read `files_`, since `files` has been moved from.
BattleServices::BattleServices(const BattleSetup& setup, MemoryFileSystem files, PlantedResources effects,
                               RandomSource* random)
    : files_(std::move(files)), seeded_(setup.seed), random_(random ? *random : seeded_), resources_(std::move(effects)) {
  const std::string ships = setup.folder + "\\Ships\\";
  const std::string planets = setup.folder + "\\Planets\\";
  WriteShipDir(registry_, setup.folder);
  // A given list is stored in its own order, and one that is present but empty stays empty; only
  // an absent list falls back to the folder.
  WriteShipList(registry_, setup.ships ? *setup.ships : sortedNames(files_, ships, "*.shp"));
  WritePlanetList(registry_, setup.planets ? *setup.planets : sortedNames(files_, planets, "*.bmp"));
  WriteAllowSame(registry_, setup.allowSame);
  WriteSoundsOn(registry_, setup.soundsOn);
  WriteBackground(registry_, setup.background);
  WriteSize(registry_, setup.size);
}

HeadlessBattle::HeadlessBattle(BattleSetup setup, MemoryFileSystem files, PlantedResources effects,
                               RandomSource* random)
    : services_(setup, std::move(files), std::move(effects), random),
      host_(setup.screenSize),
      form_(host_, timer_, services_.services()) {
  host_.onClose([this] { form_.FormClose(); });
  if (setup.keepWindow) host_.keepWindow();
}

void HeadlessBattle::start() {
  form_.FormShow();
  host_.present();
}

void HeadlessBattle::tick() {
  // A tick while the timer is disabled is not counted, so ticks() can be lower than the number of
  // calls.
  if (!timer_.enabled()) return;
  host_.clearDirty();
  form_.Timer1Timer();
  host_.present();
  ++ticks_;
}

void HeadlessBattle::pressKey() {
  host_.post({InputKind::KeyPressed, {}});
}

bool HeadlessBattle::betweenBattles() const {
  // Until the first tick the window shows black, as it first paints itself; the first
  // battle's first tick shows the backdrop.
  if (ticks_ == 0) return false;
  const TMainForm& f = form_;
  if (f.Ship1.Active || f.Ship2.Active) {
    // The first ship of the next battle is chosen at once, but has not yet drawn.
    const bool entering = f.State == ssShip1Enters || f.State == ssShip2Enters;
    // Exactly one ship may be active: with both, a battle is already under way.
    return entering && f.Tick == 0 && f.Ship1.Active != f.Ship2.Active;
  }
  // With a backdrop 1024 wide, a left scroll starts at seam 1024; its first step makes that 994,
  // and this turns false.
  return isScroll(f.State) && f.Tick == 0 && f.BackdropChange.Seam == SeamAtStart(f.State, *f.Backdrop);
}

MemoryFileSystem FleetFromDisk(const std::filesystem::path& folder, const std::string& as) {
  MemoryFileSystem files;
  for (const char* sub : {"Ships", "Planets"}) {
    const std::string planted = as + "\\" + sub;
    files.addDirectory(planted);
    // The planted folder exists even when the disk has none; iterating a missing directory would
    // throw.
    if (!std::filesystem::is_directory(folder / sub)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(folder / sub)) {
      if (!entry.is_regular_file()) continue;
      files.addFile(planted + "\\" + entry.path().filename().string(), diskFile(entry.path()));
    }
  }
  return files;
}

PlantedResources EffectPicturesFromDisk(const std::filesystem::path& artFolder) {
  PlantedResources resources;
  resources.plant("EXPLODEBMP", DecodeBmp(diskFile(artFolder / "explode.bmp")));
  resources.plant("SHIELDBMP", DecodeBmp(diskFile(artFolder / "shield.bmp")));
  resources.plant("WARPBMP", DecodeBmp(diskFile(artFolder / "warp.bmp")));
  return resources;
}

}  // namespace orvanel
