/*
 * Adapts TMainForm to the SceneForm interface the host drives, forwarding each event and lending
 * it the shared services.
 */
#include "app/x11/hosted_scene.h"

#include "orvanel_built_in_fleet.h"
#include "scene/main_form.h"

namespace orvanel {

namespace {

class HostedScene : public SceneForm {
 public:
  HostedScene(FormHost& host, Timer& timer, HackServices& s)
      : form_(host, timer, {s.registry, s.files, s.text, s.random, s.resources, s.sound, s.desktop}) {}

  void FormCreate() override { form_.FormCreate(); }
  void FormShow() override { form_.FormShow(); }
  void FormClose() override { form_.FormClose(); }
  void TimerTick() override { form_.Timer1Timer(); }

 private:
  TMainForm form_;
};

}  // namespace

// Members initialise in declaration order, so `disk` and `builtInFleet` must stay declared before
// `files`. The sound callback keeps `this`, so it reads waves from this very object.
HackServices::HackServices()
    : builtInFleet(kBuiltInFleetFolder, BuiltInFleet()),
      files(disk, builtInFleet),
      sound([this](const std::string& name) { return resources.wave(name); }) {}

std::unique_ptr<SceneForm> MakeHostedScene(FormHost& host, Timer& timer, HackServices& services) {
  return std::make_unique<HostedScene>(host, timer, services);
}

}  // namespace orvanel
