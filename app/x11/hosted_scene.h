// The scene form TMainForm hosted by the X11 host, and the Linux services it uses: the
// disk with the built-in fleet on it, the settings planted from the command line,
// FreeType text, the random generator, the program's built-in effect pictures and waves,
// ALSA sound and the desktop picture. The services outlive every form: a form made anew
// for a new window size uses the same ones.
#pragma once

#include <memory>

#include "app/scene_sources.h"
#include "app/x11/built_in_resources.h"
#include "platform/embedded_file_system.h"
#include "platform/linux/alsa_sound_player.h"
#include "platform/linux/freetype_text_renderer.h"
#include "platform/linux/posix_file_system.h"
#include "platform/mounted_file_system.h"
#include "platform/random_generator.h"
#include "platform/x11/x11_desktop_capture.h"
#include "platform/x11/x11_scene_host.h"
#include "settings/memory_registry.h"

namespace orvanel {

struct HackServices {
  HackServices();

  PosixFileSystem disk;
  EmbeddedFileSystem builtInFleet;
  MountedFileSystem files;
  MemoryRegistry registry;
  FreeTypeTextRenderer text;
  RandomGenerator random;
  BuiltInResources resources;
  AlsaSoundPlayer sound;
  CapturedDesktop desktop;
};

std::unique_ptr<SceneForm> MakeHostedScene(FormHost& host, Timer& timer, HackServices& services);

}  // namespace orvanel
