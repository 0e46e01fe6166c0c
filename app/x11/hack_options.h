// The command line of the xscreensaver hack `orvanel`, read into HackOptions.
//
// Every option may start with one dash or two (`-root`, `--root`), as xscreensaver's own
// hacks take them; a value follows as the next argument or after "=" (`--fleet=DIR`).
//
//   -root                  draw on the root window (or on $XSCREENSAVER_WINDOW)
//   -window-id ID          draw on the window ID (decimal, or hexadecimal after 0x), also
//                          after -root: xscreensaver's settings preview a hack by adding
//                          it to the hack's own command line
//   -display NAME          the X display to use
//   -fps                   show the frame rate
//   -fleet DIR             the fleet folder (its Ships/ and Planets/ subfolders)
//   -ships A,B,...         the ship files taking part (".shp" may be left out)
//   -planets A,B,...       the planet pictures (".bmp" may be left out); "" for none
//   -two-same              the two ships of a battle may be the same ship
//   -sounds, -no-sounds    play the sounds (off unless asked for)
//   -backdrop KIND         space, desktop or black
//   -help                  the usage, on standard output
//
// ParseHackOptions never exits and never prints: it returns the options or the one
// sentence that says what is wrong with the command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "scene/main_form.h"

namespace orvanel {

struct HackOptions {
  bool root = false;
  std::optional<std::uint64_t> windowId;
  std::string display;  // empty: $DISPLAY
  bool showFps = false;
  std::optional<std::string> fleet;  // none: the installed fleet, else the built-in one
  std::optional<std::vector<std::string>> ships;    // none: every ship of the fleet
  std::optional<std::vector<std::string>> planets;  // none: every planet of the fleet
  bool twoSame = false;
  bool sounds = false;
  TBackgroundKind backdrop = bgSpace;
  bool help = false;
};

struct HackOptionsError {
  std::string message;
};

std::variant<HackOptions, HackOptionsError> ParseHackOptions(const std::vector<std::string>& arguments);

// A window's number as xscreensaver and X tools write it: decimal, or hexadecimal after
// "0x". Nothing for anything else, and for 0, which names no window.
std::optional<std::uint64_t> ParseWindowId(std::string_view text);

// What `-help` prints, and what follows an error's message.
std::string HackUsage();

}  // namespace orvanel
