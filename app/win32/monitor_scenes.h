// MonitorScenes: the other monitors of a full-screen scene, as the user chose them:
// black, or each a battle of its own (platform/monitor_plan.h decides which gets what).
//
// It reads the choice when the scene shows them, and owns the scenes it starts there:
// each a SceneWindow following the main scene's window, with a hosted TMainForm of its
// own. A scene that cannot be made leaves its monitor black; one that fails later fails
// alone, as any handler does. Hiding closes them all; their windows' objects stay until
// this one goes, as a scene may be closing itself when it happens.
#pragma once

#include <memory>
#include <vector>

#include "platform/win32/other_screens.h"
#include "platform/win32/scene_window.h"
#include "platform/win32/screen_covers.h"

namespace orvanel {

class MonitorScenes : public OtherScreens {
 public:
  MonitorScenes(Application& app, SceneWindow& leader) : app_(app), leader_(leader) {}

  void show(HWND owner) override;
  void hide() override;
  void deliver(const InputEvent& event) override;

 private:
  Application& app_;
  SceneWindow& leader_;
  bool shown_ = false;
  ScreenCovers covers_;
  std::vector<std::unique_ptr<SceneWindow>> scenes_;
};

}  // namespace orvanel
