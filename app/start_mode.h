// The command-line dispatch of the screen saver: which mode a first argument selects.
//
// Only the first two characters of the first argument count, upper-cased, compared in
// the order "/S", "/C", "/P"; anything after them (the ":1234" of "/c:1234", the "aver"
// of "/Saver") is ignored here. No argument, or any other argument, selects no mode.
#pragma once

#include <optional>
#include <string_view>

namespace orvanel {

enum class StartMode { None, Scene, Configuration, Preview };

StartMode ModeFromArgument(std::optional<std::string_view> firstArgument);

// The application's title in the scene mode; the other modes keep the default title.
inline constexpr std::string_view kSceneApplicationTitle = "Orvanel Screen Saver";

}  // namespace orvanel
