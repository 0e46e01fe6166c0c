// HostedMainForm: the scene form TMainForm bound to its window and to the Windows
// implementations of the services it uses (registry, files, GDI text, random numbers,
// the program's bitmap resources), which it owns for as long as the form lives. It
// reads the settings and files through SceneSources, so that a user without settings
// sees the installed sample fleet, or the one built into the program. A scene draws on
// the random stream it is given and is heard only when it says so (platform/monitor_plan.h).
#pragma once

#include <cstdint>
#include <memory>

#include "platform/win32/scene_window.h"

namespace orvanel {

// The scene form's caption, as its layout gives it.
inline constexpr char kMainFormCaption[] = "OrvanelScreenSaver";

std::unique_ptr<SceneForm> MakeHostedMainForm(SceneWindow& window, std::uint32_t stream = 0, bool sounds = true);

}  // namespace orvanel
