/*
 * Starts a scene window for each further scene of the plan, blacks out the remaining monitors, and
 * later passes input and closing on to those windows.
 */
#include "app/win32/monitor_scenes.h"

#include "app/win32/hosted_main_form.h"
#include "platform/monitor_plan.h"
#include "platform/win32/display_monitors.h"
#include "platform/win32/win32_registry.h"

namespace orvanel {

void MonitorScenes::show(HWND owner) {
  if (shown_) return;
  // Set before the work and cleared nowhere, so a second call does nothing, even after hide or a
  // failed first attempt.
  shown_ = true;
  Win32Registry registry;
  const MonitorPlan plan = PlanMonitors(DisplayMonitors(), StoredOtherMonitors(registry));
  std::vector<Rect> black = plan.black;
  // The first scene is the main one, which runs in the leader's window.
  for (std::size_t i = 1; i < plan.scenes.size(); ++i) {
    const MonitorScene& scene = plan.scenes[i];
    try {
      auto window = std::make_unique<SceneWindow>(app_, kMainFormCaption, scene.bounds, leader_);
      window->attach(MakeHostedMainForm(*window, scene.stream, scene.sounds));
      // Stored before Show, so the window object outlives a Show that throws; the monitor then
      // gets a black cover as well.
      scenes_.push_back(std::move(window));
      scenes_.back()->Show();
    } catch (const std::exception&) {
      black.push_back(scene.bounds);
    }
  }
  covers_.cover(owner, black);
}

void MonitorScenes::hide() {
  covers_.uncover();
  for (const auto& scene : scenes_) {
    if (scene->handle() != nullptr) scene->Close();
  }
}

void MonitorScenes::deliver(const InputEvent& event) {
  for (const auto& scene : scenes_) scene->deliver(event);
}

}  // namespace orvanel
