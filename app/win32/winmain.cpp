// The program's entry: chooses the mode from the first argument, guards the scene
// against a second instance with the mutex "QELTA", creates the mode's forms (the
// first is the main form) and runs the message loop until the main form closes. The
// exit code is 0 whatever happens.
#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/start_mode.h"
#include "app/win32/command_line.h"
#include "app/win32/configuration_forms.h"
#include "app/win32/hosted_main_form.h"
#include "app/win32/monitor_scenes.h"
#include "app/win32/single_instance.h"
#include "platform/win32/application.h"
#include "platform/win32/scene_window.h"
#include "preview/preview_argument.h"
#include "preview/win32/hosted_preview_form.h"

namespace {

using namespace orvanel;

void createSceneForms(Application& app) {
  app.setTitle(std::string(kSceneApplicationTitle));
  auto& window = app.CreateForm<SceneWindow>(kMainFormCaption);
  window.setOtherScreens(std::make_unique<MonitorScenes>(app, window));
  window.attach(MakeHostedMainForm(window));
}

// Started from the display settings as "/c:<window>", the dialog belongs to that window.
std::unique_ptr<ConfigurationForms> createConfigurationForms(Application& app, std::string_view firstArgument) {
  const auto ownerHandle = ConfigurationOwner(firstArgument);
  HWND owner = ownerHandle ? reinterpret_cast<HWND>(static_cast<UINT_PTR>(*ownerHandle)) : nullptr;
  if (owner != nullptr && !IsWindow(owner)) owner = nullptr;
  return std::make_unique<ConfigurationForms>(app, owner);
}

// A handle that names no window (0, or one already gone) leaves nothing to draw into,
// and a top-level preview nobody could close would be worse: the program just ends.
void createPreviewForms(Application& app, const std::vector<std::string>& arguments) {
  const std::string text = arguments.size() > 1 ? arguments[1] : std::string();
  const auto handle = ParsePreviewHandle(text);
  if (!handle) throw std::runtime_error(InvalidIntegerMessage(text));
  const auto parent = reinterpret_cast<HWND>(static_cast<INT_PTR>(*handle));
  if (*handle == 0 || !IsWindow(parent)) return;
  auto& window = app.CreateForm<SceneWindow>(PreviewWindowStyle(parent));
  window.attach(MakeHostedPreviewForm(window, parent));
}

void run() {
  const auto arguments = CommandLineArguments();
  const auto first =
      arguments.empty() ? std::nullopt : std::optional<std::string_view>(arguments.front());
  const StartMode mode = ModeFromArgument(first);
  if (mode == StartMode::None) return;
  // A second scene ends at once, showing nothing.
  if (mode == StartMode::Scene && !ClaimSingleInstance("QELTA")) return;

  // Made before the application, so that it outlives the forms that use it.
  std::unique_ptr<ConfigurationForms> configuration;
  Application app;
  const bool created = app.guard([&] {
    switch (mode) {
      case StartMode::Scene: createSceneForms(app); break;
      case StartMode::Configuration: configuration = createConfigurationForms(app, *first); break;
      case StartMode::Preview: createPreviewForms(app, arguments); break;
      case StartMode::None: break;
    }
  });
  // A start that failed has shown its error; no form of it is shown.
  if (created) app.Run();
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
