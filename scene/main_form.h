// TMainForm: the full-screen scene, as a portable class.
//
// It knows nothing of Windows: its window, timer and pointer come through FormHost and
// Timer, the settings through Registry, and text, files, random numbers and its own
// pictures through the small interfaces of SceneServices. The host calls the handlers
// (FormCreate, FormShow, Timer1Timer, AppMessage, FormClose) one at a time on one
// thread; everything the form draws goes into host.screen().
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bitmaps/bitmap.h"
#include "platform/form_host.h"
#include "scene/scene_state.h"

namespace orvanel {

class Registry;
class FileSystem;
class TextRenderer;
class RandomSource;
class ResourceLoader;

struct SceneServices {
  Registry& registry;
  FileSystem& files;
  TextRenderer& text;  // renders in the form's font: "MS Sans Serif", 13 pixels
  RandomSource& random;
  ResourceLoader& resources;
};

enum TBackgroundKind : std::uint8_t { bgSpace = 0, bgDesktop = 1, bgBlack = 2 };

class TMainForm {
 public:
  TMainForm(FormHost& host, Timer& timer1, SceneServices services);

  void FormCreate();
  void FormShow();
  void FormClose();
  void AppMessage(const Message& Msg, bool& Handled);
  void Timer1Timer();

  void EnterState(TSceneState S);
  void ShowMessageText(const std::string& Text);
  void ClearMessageArea();

  // The form's state, open to the host and to tests as a form's fields are.
  Timer& Timer1;
  std::unique_ptr<Bitmap> ExplodeWork, ImpactSave, ShieldPic, ExplodePic, WarpPic, Backdrop;
  TSceneState State = ssShip1Enters;
  TSceneState NextState = ssShip1Enters;
  Rect ExplosionRect;
  int Tick = 0;
  int Delay = 0;
  Point StartCursor;
  Rect ImpactRect;
  std::unique_ptr<std::vector<std::string>> ShipList, PlanetList;
  std::string ShipsDir;
  std::string PlanetsDir;
  bool AllowSame = false;
  bool SoundsOn = true;
  std::string ErrorText;
  TBackgroundKind BackgroundKind = bgSpace;

 private:
  FormHost& host_;
  SceneServices services_;
};

}  // namespace orvanel
