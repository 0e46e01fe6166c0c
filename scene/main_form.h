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
#include "scene/scene_ship.h"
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
  // The application-wide input hook, installed by FormShow.
  void AppMessage(const InputEvent& Event);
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
  TSceneShip Ship1;
  TSceneShip Ship2;

 private:
  // FormShow's settings steps; returns why the scene cannot run, empty when it can.
  std::string ReadSettings();
  // FormShow's preparation of a scene that can run: pictures, backdrop, ships.
  void PrepareScene();
  // Marks the part of `rect` that lies on the screen for presenting.
  void InvalidateScreen(const Rect& rect);

  FormHost& host_;
  SceneServices services_;
  // FormShow ran to its end. A key press must not start the timer of a scene whose
  // preparation failed half-way: its ticks would work on pictures that do not exist.
  bool started_ = false;
};

}  // namespace orvanel
