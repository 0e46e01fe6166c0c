// A scene form on the headless host, with every service a stand-in the test controls:
// an in-memory registry, planted folders, fixed-size glyph boxes, planted random
// values and small planted resource pictures. One Scene per case: cases in a table
// each build their own.
#pragma once

#include <string>

#include "platform/headless/fake_text_renderer.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/memory_file_system.h"
#include "platform/headless/memory_registry.h"
#include "platform/headless/planted_resources.h"
#include "platform/headless/scripted_random.h"
#include "platform/message_ids.h"
#include "scene/main_form.h"
#include "settings/reg_unit.h"

namespace orvanel::test {

inline constexpr Point kScreenSize{640, 480};
inline constexpr Point kStartCursor{300, 200};
inline constexpr int kGlyphWidth = FakeTextRenderer::kGlyphWidth;
inline constexpr int kGlyphHeight = FakeTextRenderer::kGlyphHeight;

inline Message mouseMove(int x, int y) {
  return {wm::MouseMove, 0, static_cast<std::int64_t>(y & 0xFFFF) << 16 | (x & 0xFFFF)};
}

struct Scene {
  explicit Scene(Point screenSize = kScreenSize) : host(screenSize, kStartCursor) {
    resources.plant("EXPLODEBMP", Bitmap(25, 24));
    resources.plant("SHIELDBMP", Bitmap(26, 22));
    resources.plant("WARPBMP", Bitmap(5, 5));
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
  PlantedResources resources;
  HeadlessHost host;
  HeadlessTimer timer;
  TMainForm form{host, timer, {registry, files, text, random, resources}};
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

}  // namespace orvanel::test
