// orvanel: the battle as an xscreensaver hack. It draws on the window xscreensaver gives
// it ($XSCREENSAVER_WINDOW, or -window-id), on the root window (-root), or in a window
// of its own, and runs until xscreensaver ends it (SIGTERM) or, in its own window, until
// the scene's input rules end it. A bad command line gets one clear message and exit
// status 1, as does a display, window or fleet that cannot be used.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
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
#include "platform/random_generator.h"
#include "platform/x11/x11_desktop_capture.h"
#include "platform/x11/x11_scene_host.h"
#include "settings/memory_registry.h"

namespace {

using namespace orvanel;

int stopPipe[2] = {-1, -1};

void requestStop(int) {
  const char byte = 1;
  [[maybe_unused]] const auto written = write(stopPipe[1], &byte, 1);
}

// SIGTERM (xscreensaver ending the hack), SIGINT and SIGHUP end the loop, which then
// closes the form and the display as a user's close would.
bool catchStopSignals() {
  if (pipe2(stopPipe, O_CLOEXEC | O_NONBLOCK) != 0) return false;
  struct sigaction action {};
  action.sa_handler = requestStop;
  sigemptyset(&action.sa_mask);
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
  return true;
}

int fail(const std::string& message) {
  std::fprintf(stderr, "orvanel: %s\n", message.c_str());
  return 1;
}

int run(const HackOptions& options) {
  Display* display = XOpenDisplay(options.display.empty() ? nullptr : options.display.c_str());
  if (display == nullptr) return fail("cannot open the display " + std::string(XDisplayName(options.display.c_str())));
  const auto chosen = ChooseTarget(display, options, std::getenv("XSCREENSAVER_WINDOW"));
  if (const auto* problem = std::get_if<std::string>(&chosen)) {
    XCloseDisplay(display);
    return fail(*problem);
  }
  const auto* target = &std::get<HackTarget>(chosen);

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
  if (options.backdrop == bgDesktop) services.desktop.take(CaptureDesktopFor(display, *target));

  int status = 0;
  {
    X11SceneHost host(display, target->window, target->own());
    host.showFrameRate(options.showFps);
    host.onEveryTurn([&] { services.sound.refill(); });
    if (!host.run([&](FormHost& form, Timer& timer) { return MakeHostedScene(form, timer, services); }, stopPipe[0]))
      status = 1;
  }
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
  if (!catchStopSignals()) return fail("cannot watch for the signal to stop");
  return run(options);
}
