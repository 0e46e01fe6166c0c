/*
 * Bundles one scene form with its own set of Windows services and passes the create, show, close
 * and timer calls on to it. The factory returns the bundle as a SceneForm, so callers do not
 * depend on the concrete class.
 */
#include "app/win32/hosted_main_form.h"

#include "app/scene_sources.h"
#include "platform/random_generator.h"
#include "platform/silent_sound_player.h"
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
  // `sounds` picks the player once, at construction. The cast is needed because the two players
  // are different types and can share the conditional only as SoundPlayer references.
  HostedMainForm(SceneWindow& window, std::uint32_t stream, bool sounds)
      : random_(0, stream),
        form_(window, window,
              SceneServices{sources_.registry(), sources_.files(), text_, random_, resources_,
                            sounds ? static_cast<SoundPlayer&>(sound_) : silence_, desktop_}) {}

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
  SilentSoundPlayer silence_;
  Win32DesktopCapture desktop_;
  // Must stay the last member: it is built from the ones above, so it has to be constructed after
  // them and destroyed before them.
  TMainForm form_;
};

}  // namespace

std::unique_ptr<SceneForm> MakeHostedMainForm(SceneWindow& window, std::uint32_t stream, bool sounds) {
  return std::make_unique<HostedMainForm>(window, stream, sounds);
}

}  // namespace orvanel
