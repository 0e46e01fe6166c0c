/*
 * Reads the hack's arguments from left to right into one HackOptions. ParseHackOptions splits each
 * argument with optionIn, sets a flag or finds the option's value, and hands lists, backdrops and
 * window numbers to the small parsers above it. Those report bad text as nullopt, which it turns
 * into a message; the first error ends the parse and drops what was read so far. When an option is
 * repeated, the last one counts.
 */
#include "app/x11/hack_options.h"

#include <charconv>
#include <string_view>

#include "platform/wildcard.h"

namespace orvanel {

namespace {

struct Argument {
  std::string name;                  // without its dashes
  // Absent and empty differ: "-fleet=" has an empty value, while "-fleet" takes the next argument.
  std::optional<std::string> value;  // given after "="
};

std::optional<Argument> optionIn(const std::string& argument) {
  std::string_view text = argument;
  if (!text.starts_with("-") || text == "-" || text == "--") return std::nullopt;
  text.remove_prefix(text.starts_with("--") ? 2 : 1);
  // Only the first "=" splits, so "--fleet=/a=b" gives the name "fleet" and the value "/a=b".
  const auto equals = text.find('=');
  if (equals == std::string_view::npos) return Argument{std::string(text), std::nullopt};
  return Argument{std::string(text.substr(0, equals)), std::string(text.substr(equals + 1))};
}

// "a, b,c" -> {"a.ext", "b.ext", "c.ext"}: blanks around names dropped, the extension
// added where it is missing. An empty text is an empty list.
std::optional<std::vector<std::string>> namesFrom(std::string_view text, std::string_view extension) {
  std::vector<std::string> names;
  if (text.find_first_not_of(" \t") == std::string_view::npos) return names;
  while (true) {
    const auto comma = text.find(',');
    std::string_view name = text.substr(0, comma);
    const auto first = name.find_first_not_of(" \t");
    // A trailing comma fails here too: "a," leaves an empty text for the next round.
    if (first == std::string_view::npos) return std::nullopt;  // an empty name between commas
    // For " b " the first and last kept positions are both 1, so the length is 1 - 1 + 1 = 1.
    name = name.substr(first, name.find_last_not_of(" \t") - first + 1);
    // A name is a file of the folder, never a path into another one.
    if (name.find_first_of("/\\") != std::string_view::npos || name == "." || name == "..") return std::nullopt;
    std::string entry(name);
    // The pattern wants at least one character before the extension, so a bare ".shp" becomes
    // ".shp.shp".
    if (!MatchesWildcard(entry, "?*" + std::string(extension))) entry += extension;
    names.push_back(std::move(entry));
    if (comma == std::string_view::npos) return names;
    text.remove_prefix(comma + 1);
  }
}

std::optional<TBackgroundKind> backdropFrom(std::string_view text) {
  if (text == "space") return bgSpace;
  if (text == "desktop") return bgDesktop;
  if (text == "black") return bgBlack;
  return std::nullopt;
}

HackOptionsError error(const std::string& message) { return {message}; }

}  // namespace

std::optional<std::uint64_t> ParseWindowId(std::string_view text) {
  int base = 10;
  if (text.starts_with("0x") || text.starts_with("0X")) {
    // from_chars does not accept the 0x prefix itself, so it is cut off first; "0x1A" leaves "1A",
    // which is 26 in base 16.
    text.remove_prefix(2);
    base = 16;
  }
  std::uint64_t id = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id, base);
  // from_chars stops without an error at the first character it cannot use, so "12ab" would pass
  // as 12 without the end check; a number too large for 64 bits sets the error instead.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || id == 0) return std::nullopt;
  return id;
}

std::variant<HackOptions, HackOptionsError> ParseHackOptions(const std::vector<std::string>& arguments) {
  HackOptions options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const auto option = optionIn(arguments[i]);
    if (!option) return error("unexpected argument \"" + arguments[i] + "\"");
    const std::string& name = option->name;
    const std::string shown = "-" + name;

    // Flags take no value.
    bool* flag = name == "root"       ? &options.root
                 : name == "fps"      ? &options.showFps
                 : name == "two-same" ? &options.twoSame
                 : name == "sounds"   ? &options.sounds
                 : name == "help" || name == "h" ? &options.help
                                                 : nullptr;
    // A null flag means that the name is no switch that turns something on; no-sounds is tested by
    // name because it shares options.sounds but stores false.
    if (flag != nullptr || name == "no-sounds") {
      if (option->value) return error(shown + " takes no value");
      if (flag != nullptr) *flag = true;
      if (name == "no-sounds") options.sounds = false;
      continue;
    }

    const bool takesValue = name == "window-id" || name == "display" || name == "fleet" || name == "ships" ||
                            name == "planets" || name == "backdrop";
    if (!takesValue) return error("unknown option \"" + arguments[i] + "\"");
    std::string value;
    if (option->value) {
      value = *option->value;
    } else if (i + 1 < arguments.size()) {
      // The next argument is taken whatever it looks like, so "-fleet -root" names a folder
      // "-root"; advancing i keeps the loop from reading it again as an option.
      value = arguments[++i];
    } else {
      return error(shown + " needs a value");
    }

    if (name == "window-id") {
      options.windowId = ParseWindowId(value);
      if (!options.windowId) return error("-window-id needs a window's number, not \"" + value + "\"");
    } else if (name == "display") {
      options.display = value;
    } else if (name == "fleet") {
      if (value.empty()) return error("-fleet needs a folder");
      options.fleet = value;
    } else if (name == "ships") {
      options.ships = namesFrom(value, ".shp");
      // namesFrom accepts an empty text, so the empty list has to be refused here.
      if (!options.ships || options.ships->empty())
        return error("-ships needs ship file names separated by commas, not \"" + value + "\"");
    } else if (name == "planets") {
      options.planets = namesFrom(value, ".bmp");
      if (!options.planets) return error("-planets needs picture names separated by commas, not \"" + value + "\"");
    } else if (name == "backdrop") {
      const auto kind = backdropFrom(value);
      if (!kind) return error("-backdrop is space, desktop or black, not \"" + value + "\"");
      options.backdrop = *kind;
    }
  }
  return options;
}

// This text is separate from the parser's own name tests, so a changed option must be changed in
// both places.
std::string HackUsage() {
  return "usage: orvanel [-root] [-window-id ID] [-display NAME] [-fps] [-fleet DIR]\n"
         "               [-ships A,B,...] [-planets A,B,...] [-two-same] [-sounds | -no-sounds]\n"
         "               [-backdrop space|desktop|black]\n"
         "A battle between two starships, as an xscreensaver hack. Without -root or -window-id\n"
         "it runs in a window of its own, which a mouse move, a click or Alt ends and any other\n"
         "key pauses. -window-id wins over -root, as xscreensaver's settings add it to the\n"
         "command line for their preview. Without -fleet it shows the installed fleet. Options\n"
         "may also start with two dashes.\n";
}

}  // namespace orvanel
