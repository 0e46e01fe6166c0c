// A scene form on the headless host, with every service a stand-in the test controls:
// an in-memory registry, planted folders, fixed-size glyph boxes, planted random
// values and small planted resource pictures. One Scene per case: cases in a table
// each build their own.
#pragma once

#include <string>

#include "platform/headless/fake_text_renderer.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/memory_file_system.h"
#include "settings/memory_registry.h"
#include "platform/headless/planted_desktop.h"
#include "platform/headless/planted_resources.h"
#include "platform/headless/recording_sound_player.h"
#include "platform/headless/scripted_random.h"
#include "platform/headless/seeded_random.h"
#include "scene/main_form.h"
#include "settings/reg_unit.h"

namespace orvanel::test {

inline constexpr Point kScreenSize{640, 480};
inline constexpr Point kStartCursor{300, 200};
inline constexpr int kGlyphWidth = FakeTextRenderer::kGlyphWidth;
inline constexpr int kGlyphHeight = FakeTextRenderer::kGlyphHeight;
// A screen wider than the usual test screen, for ships that need room to fly.
inline constexpr Point kWideScreen{1024, 768};
// A backdrop colour that is neither the screen's black nor a ship's colour.
inline constexpr Color kGrey = 0x101010;
// A sound file from the settings, played by the file's name.
inline const std::string kWarning = "c:\\Programs\\Orvanel\\Wavs\\warning.wav";

// Where a scene's random draws come from: values the test plants, or a fixed seed for a
// test that does not care which draws a whole battle makes.
enum class Draws { Scripted, Seeded };

// Small black stand-ins for the program's own effect pictures.
inline PlantedResources smallEffectPictures() {
  PlantedResources resources;
  resources.plant("EXPLODEBMP", Bitmap(25, 24));
  resources.plant("SHIELDBMP", Bitmap(26, 22));
  resources.plant("WARPBMP", Bitmap(5, 5));
  return resources;
}

struct Scene {
  explicit Scene(Point screenSize = kScreenSize, Draws draws = Draws::Scripted)
      : Scene(registry, files, screenSize, draws) {}
  // A scene that reads its settings and files through `reads` and `readFiles` instead
  // of the registry and files below (which it then leaves alone).
  Scene(Registry& reads, FileSystem& readFiles, Point screenSize = kScreenSize, Draws draws = Draws::Scripted)
      : resources(smallEffectPictures()),
        host(screenSize, kStartCursor),
        form{host, timer,
             {reads, readFiles, text, draws == Draws::Scripted ? static_cast<RandomSource&>(random) : seeded,
              resources, sound, desktop}} {
    host.onClose([this] { form.FormClose(); });
  }

  // A folder with a ships folder and one ship: settings the scene can run with.
  void plantUsableSettings() {
    setSetting("Ship Dir", MemoryValue::string("C:\\Fleet"));
    files.addDirectory("C:\\Fleet\\Ships");
    registry.setValue(kShipFilesKey, "Ship1", MemoryValue::string("cruiser.shp"));
  }

  void setSetting(const std::string& name, MemoryValue value) { registry.setValue(kSettingsKey, name, value); }

  MemoryRegistry registry;
  MemoryFileSystem files;
  FakeTextRenderer text;
  ScriptedRandom random;
  SeededRandom seeded{1};
  PlantedResources resources;
  RecordingSoundPlayer sound;
  PlantedDesktop desktop;
  HeadlessHost host;
  HeadlessTimer timer;
  TMainForm form;
};

// Whether every pixel of `rect` (clipped to the picture) has colour `color`.
inline bool allPixels(const Bitmap& picture, const Rect& rect, Color color) {
  for (int y = std::max(rect.Top, 0); y < std::min(rect.Bottom, picture.height()); ++y) {
    for (int x = std::max(rect.Left, 0); x < std::min(rect.Right, picture.width()); ++x) {
      if (picture.pixel(x, y) != color) return false;
    }
  }
  return true;
}

// Whether two pictures have the same size and the same pixels.
inline bool samePicture(const Bitmap& a, const Bitmap& b) {
  if (a.width() != b.width() || a.height() != b.height()) return false;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) return false;
    }
  }
  return true;
}

}  // namespace orvanel::test
