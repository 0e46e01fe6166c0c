#include "app/win32/hosted_main_form.h"

#include "app/scene_sources.h"
#include "platform/random_generator.h"
#include "platform/win32/gdi_text_renderer.h"
#include "platform/win32/known_folders.h"
#include "platform/win32/resource_loader.h"
#include "platform/win32/win32_desktop_capture.h"
#include "platform/win32/win32_file_system.h"
#include "platform/win32/win32_registry.h"
#include "platform/win32/win32_sound_player.h"
#include "scene/main_form.h"

namespace orvanel {

namespace {

class HostedMainForm : public SceneForm {
 public:
  explicit HostedMainForm(SceneWindow& window)
      : form_(window, window,
              SceneServices{sources_.registry(), sources_.files(), text_, random_, resources_, sound_, desktop_}) {}

  void FormCreate() override { form_.FormCreate(); }
  void FormShow() override { form_.FormShow(); }
  void FormClose() override { form_.FormClose(); }
  void TimerTick() override { form_.Timer1Timer(); }

 private:
  Win32Registry registry_;
  Win32FileSystem files_;
  SceneSources sources_{registry_, files_, ProgramFolderIn(AllUsersDataFolder())};
  GdiTextRenderer text_;
  RandomGenerator random_;
  Win32ResourceLoader resources_;
  Win32SoundPlayer sound_;
  Win32DesktopCapture desktop_;
  TMainForm form_;
};

}  // namespace

std::unique_ptr<SceneForm> MakeHostedMainForm(SceneWindow& window) {
  return std::make_unique<HostedMainForm>(window);
}

}  // namespace orvanel
