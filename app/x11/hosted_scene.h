// The scene form TMainForm hosted by the X11 host, and the Linux services it uses: the
// disk, the settings planted from the command line, FreeType text, the random
// generator, the program's effect pictures and waves, ALSA sound and the desktop
// picture. The services outlive every form: a form made anew for a new window size
// uses the same ones.
#pragma once

#include <memory>
#include <optional>

#include "base/file_system.h"
#include "base/registry.h"
#include "bitmaps/bitmap.h"
#include "platform/random_generator.h"
#include "platform/resource_loader.h"
#include "platform/x11/alsa_sound_player.h"
#include "platform/x11/freetype_text_renderer.h"
#include "platform/x11/x11_desktop_capture.h"
#include "platform/x11/x11_scene_host.h"

namespace orvanel {

struct HackServices {
  HackServices(FileSystem& files, Registry& registry, std::optional<Bitmap> desktop);

  FileSystem& files;
  Registry& registry;
  FreeTypeTextRenderer text;
  RandomGenerator random;
  std::unique_ptr<ResourceLoader> resources;
  AlsaSoundPlayer sound;
  CapturedDesktop desktop;
};

std::unique_ptr<X11SceneForm> MakeHostedScene(FormHost& host, Timer& timer, HackServices& services);

}  // namespace orvanel
