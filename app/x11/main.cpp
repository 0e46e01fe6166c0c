// orvanel: the battle as an xscreensaver hack. It draws on the window xscreensaver gives
// it ($XSCREENSAVER_WINDOW, or -window-id), on the root window (-root), or in a window
// of its own, and runs until xscreensaver ends it (SIGTERM) or, in its own window, until
// the scene's input rules end it. A bad command line gets one clear message and exit
// status 1, as does a display, window or fleet that cannot be used; no failure ends it
// any other way. A window destroyed under it ends it quietly, with status 0.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/x11/hack_options.h"
#include "app/x11/hack_settings.h"
#include "app/x11/hack_target.h"
#include "app/x11/hosted_scene.h"
#include "platform/linux/alsa_sound_player.h"
#include "platform/linux/freetype_text_renderer.h"
#include "platform/linux/posix_file_system.h"
#include "platform/linux/stop_signals.h"
#include "platform/random_generator.h"
#include "platform/x11/x11_desktop_capture.h"
#include "platform/x11/x11_errors.h"
#include "platform/x11/x11_scene_host.h"
#include "settings/memory_registry.h"

namespace {

using namespace orvanel;

int fail(const std::string& message) {
  std::fprintf(stderr, "orvanel: %s\n", message.c_str());
  return 1;
}

int run(const HackOptions& options, int stopFd) {
  Display* display = XOpenDisplay(options.display.empty() ? nullptr : options.display.c_str());
  if (display == nullptr) return fail("cannot open the display " + std::string(XDisplayName(options.display.c_str())));
  const auto chosen = ChooseTarget(display, options, std::getenv("XSCREENSAVER_WINDOW"));
  if (const auto* problem = std::get_if<std::string>(&chosen)) {
    XCloseDisplay(display);
    return fail(*problem);
  }
  const auto* target = &std::get<HackTarget>(chosen);
  // From here on, a window destroyed under the hack is its end, not a fault.
  WatchWindow(target->window);

  HackServices services;
  const FleetChoice fleet =
      ChooseFleet(options, services.files, {ORVANEL_INSTALLED_FLEET, kBuiltInFleetFolder});
  if (!fleet.problem.empty()) {
    ReleaseTarget(display, *target);
    XCloseDisplay(display);
    return fail(fleet.problem);
  }
  PlantHackSettings(services.registry, services.files, options, fleet.folder);
  // Taken before the scene covers the desktop, and only when it is shown.
  if (options.backdrop == bgDesktop) services.desktop.take(CaptureDesktopFor(display, *target, stopFd));

  int status = 0;
  try {
    X11SceneHost host(display, target->window, target->own());
    host.showFrameRate(options.showFps);
    host.onEveryTurn([&] { services.sound.refill(); });
    if (!host.run([&](FormHost& form, Timer& timer) { return MakeHostedScene(form, timer, services); }, stopFd))
      status = 1;
  } catch (const std::exception& error) {  // a window the hack cannot draw on, say
    status = fail(error.what());
  }
  StopWatching(display);
  ReleaseTarget(display, *target);
  XCloseDisplay(display);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const auto parsed = ParseHackOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (const auto* error = std::get_if<HackOptionsError>(&parsed)) {
    std::fprintf(stderr, "orvanel: %s\n%s", error->message.c_str(), HackUsage().c_str());
    return 1;
  }
  const auto& options = std::get<HackOptions>(parsed);
  if (options.help) {
    std::fputs(HackUsage().c_str(), stdout);
    return 0;
  }
  const int stopFd = CatchStopSignals();
  if (stopFd < 0) return fail("cannot watch for the signal to stop");
  try {
    return run(options, stopFd);
  } catch (const std::exception& error) {
    return fail(error.what());
  }
}
