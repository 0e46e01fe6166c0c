/*
 * Turns the program's first argument into a start mode and, in a separate step, reads the owner
 * window's number from that same argument.
 */
#include "app/start_mode.h"

#include <array>
#include <charconv>
#include <string>
#include <utility>

namespace orvanel {

namespace {

// ASCII only: the switches are ASCII, and a locale must not turn another byte into one.
char upperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

StartMode ModeFromArgument(std::optional<std::string_view> firstArgument) {
  if (!firstArgument) return StartMode::None;
  // substr(0, 2) accepts text shorter than two characters, so an empty argument gives an empty
  // prefix and falls through to None.
  std::string prefix(firstArgument->substr(0, 2));
  for (char& c : prefix) c = upperAscii(c);

  static constexpr std::array<std::pair<std::string_view, StartMode>, 3> kSwitches{{
      {"/S", StartMode::Scene},
      {"/C", StartMode::Configuration},
      {"/P", StartMode::Preview},
  }};
  for (const auto& [text, mode] : kSwitches)
    if (prefix == text) return mode;
  return StartMode::None;
}

std::optional<std::uint64_t> ConfigurationOwner(std::string_view firstArgument) {
  if (firstArgument.size() < 4 || firstArgument[2] != ':') return std::nullopt;
  const std::string_view digits = firstArgument.substr(3);
  std::uint64_t handle = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), handle);
  // Parsing must reach the end of the text: "/c:12x" stops at the x and, like a number too large
  // for 64 bits, gives nothing.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return handle;
}

}  // namespace orvanel
