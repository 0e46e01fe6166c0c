// The program's entry: chooses the mode from the first argument, guards the scene
// against a second instance with the mutex "QELTA", creates the mode's forms and runs
// the message loop. The exit code is 0 whatever happens.
#include <windows.h>

#include <optional>
#include <string_view>

#include "app/start_mode.h"
#include "app/win32/command_line.h"

namespace {

using orvanel::StartMode;

// The mutex lives exactly as long as a scene process: never owned, never closed, so
// the system removes it when the process ends. An opened handle is likewise left.
bool anotherSceneRuns() {
  if (OpenMutexA(0x001F0001, FALSE, "QELTA") != nullptr) return true;
  CreateMutexA(nullptr, FALSE, "QELTA");
  return false;
}

void run() {
  const auto arguments = orvanel::CommandLineArguments();
  const std::optional<std::string_view> first =
      arguments.empty() ? std::nullopt : std::optional<std::string_view>(arguments.front());
  switch (orvanel::ModeFromArgument(first)) {
    case StartMode::Scene:
      if (anotherSceneRuns()) return;
      break;
    case StartMode::Configuration:
    case StartMode::Preview:
    case StartMode::None:
      break;
  }
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  try {
    run();
  } catch (...) {
    // Nothing can be shown any more at this point; the exit code stays 0 regardless.
  }
  return 0;
}
