// The command-line dispatch of the screen saver: which mode a first argument selects.
//
// Only the first two characters of the first argument count, upper-cased, compared in
// the order "/S", "/C", "/P"; anything after them (the ":1234" of "/c:1234", the "aver"
// of "/Saver") is ignored here. No argument, or any other argument, selects no mode.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace orvanel {

enum class StartMode { None, Scene, Configuration, Preview };

StartMode ModeFromArgument(std::optional<std::string_view> firstArgument);

// The window that Windows names after "/c:" for the configuration dialog to belong to
// (the display settings): its handle as decimal digits. Nothing for a plain "/c" or
// anything that is no such number.
std::optional<std::uint64_t> ConfigurationOwner(std::string_view firstArgument);

// The application's title in the scene mode; the other modes keep the default title.
inline constexpr std::string_view kSceneApplicationTitle = "Orvanel Screen Saver";

}  // namespace orvanel
