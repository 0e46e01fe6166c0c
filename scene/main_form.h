// TMainForm: the full-screen scene, as a portable class.
//
// It knows nothing of Windows: its window, timer and pointer come through FormHost and
// Timer, the settings through Registry, and text, files, random numbers, sounds, the
// desktop picture and its own pictures through the small interfaces of SceneServices.
// The host calls the handlers (FormCreate, FormShow, Timer1Timer, AppMessage,
// FormClose) one at a time on one thread; everything the form draws goes into
// host.screen(), composed off screen and copied there in one step per rectangle.
//
// The battle's operations are methods of the form, one file per concern: the state
// machine, ship loading, sprites and warp, beams and sparks, shields and explosions,
// backdrops, sounds. They are public so that tests can drive each on its own.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bitmaps/bitmap.h"
#include "platform/form_host.h"
#include "scene/backdrop_change.h"
#include "scene/scene_ship.h"
#include "scene/scene_state.h"
#include "settings/settings_table.h"

namespace orvanel {

class Registry;
class FileSystem;
class TextRenderer;
class RandomSource;
class ResourceLoader;
class SoundPlayer;
class DesktopCapture;

struct SceneServices {
  Registry& registry;
  FileSystem& files;
  TextRenderer& text;  // renders in the form's font: "MS Sans Serif", 13 pixels
  RandomSource& random;
  ResourceLoader& resources;
  SoundPlayer& sound;
  DesktopCapture& desktop;  // the desktop as it was before the scene covered it
};

class TMainForm {
 public:
  TMainForm(FormHost& host, Timer& timer1, SceneServices services);

  // Window and lifecycle.
  void FormCreate();
  void FormShow();
  void FormClose();
  // The application-wide input hook, installed by FormShow.
  void AppMessage(const InputEvent& Event);
  void ShowMessageText(const std::string& Text);
  void ClearMessageArea();

  // State machine.
  void Timer1Timer();
  void EnterState(TSceneState S);
  TSceneState ChooseEnteringShip();
  TSceneState ChooseAttack();
  TSceneState ChooseBackdropChange();
  void ShowBackground();
  void GrowExplosionRect();

  // Ship selection and loading.
  void LoadBattleShips();
  void MakeTextShip(TSceneShip& Ship, const std::string& Text, bool FacesRight);
  void FlipShip(TSceneShip& Ship);
  void SetShieldPoint(TSceneShip& Ship);

  // Sprites, movement and warp.
  void RestoreArea(int X, int Y, int Width, int Height);
  void DrawSprite(const Bitmap& Picture, int X, int Y);
  void DrawShip(const TSceneShip& Ship);
  void EraseShipTrail(const TSceneShip& Ship, int Edge);
  void DrawWarpFrame(const TSceneShip& Ship, int Frame);
  void EraseWarpFrame(const TSceneShip& Ship, int Frame);

  // Phaser beams and impact sparks.
  void DrawPhaserBeam(const TSceneShip& Ship, bool HalfWay, bool AtShield);
  void DrawBeamBetweenShips(bool AttackerFacesRight, bool HalfWay, Color Colour, bool AtShield);
  void DrawBeamLine(Point Start, Point End, int Width, Color Colour);
  static Rect BeamRect(Point Start, Point End, int MaxX, int Margin, int MaxY);
  void ErasePhaserBeam();
  void AimPhaserImpact(bool AttackerIsShip1, bool AtShield);
  void RestoreImpactArea();
  void DrawImpactSparks(const TSceneShip& Ship);

  // Shields, hits and explosions. Canvas is the surface drawn on: the screen.
  void DrawShieldHit(const TSceneShip& Ship, Bitmap& Canvas);
  void PrepareExplosionImage(std::int16_t Amount);
  void SetExplosionRect(const TSceneShip& Ship);
  void DrawExplosionFrame(const Rect& Rect, const TSceneShip& Ship, bool Burst);

  // Backdrops, planets and backdrop changes.
  void DrawStarField(Bitmap& Bitmap, const Rect& Rect);
  Point RandomPlanetPos(const Bitmap& Picture, bool InLeftHalf);
  void PrepareBackdropChange(TBackdropChange& Change);
  void BuildBackground(TBackgroundKind Kind);
  // One step of the change in `State`: moves Bitmap's contents in place and draws what
  // the move uncovered. Returns the parts of Bitmap that the step drew beyond moving (the
  // uncovered strip and how far its stars reach past it and, on a change's first step,
  // the planets' places); all empty for any other state.
  std::array<Rect, 3> StepBackdropChange(Bitmap& Bitmap, TBackdropChange& Change, TSceneState State);

  // Sounds.
  void PlayResSound(const std::string& Name, bool Wait);
  void PlayFileSound(const std::string& Path, bool Wait);

  // How many ticks failed and were recovered from by starting the next battle.
  int recoveries() const { return recoveries_; }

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
  TBackdropChange BackdropChange;
  TSceneShip Ship1;
  TSceneShip Ship2;

 private:
  // FormShow's settings steps; returns why the scene cannot run, empty when it can.
  std::string ReadSettings();
  // FormShow's reading of the battle's size on the screen; never raises.
  SceneSize ReadSceneSize();
  // FormShow's preparation of a scene that can run: pictures, backdrop, ships.
  void PrepareScene();
  // Marks the part of `rect` that lies on the screen for presenting.
  void InvalidateScreen(const Rect& rect);
  // Copies `picture` to the screen with its top-left corner at (x, y), clipped to the
  // screen, and marks what changed.
  void PresentAt(const Bitmap& picture, int x, int y);
  // Restores `area` (on the screen) from the backdrop, marks it, and returns it as a
  // picture sharing the screen's pixels for the tick to draw its frame on: the window
  // shows the frame only when the tick is presented, so it is composed in place.
  Bitmap RestoreScreenPart(const Rect& area);
  // Reads the picture file at `path` into `picture`, keeping its memory where it can;
  // false, with the pixels anything, when the file is missing, unreadable, too large or
  // not a picture the codec takes. Never throws.
  bool LoadPictureFile(const std::string& path, Bitmap& picture) const;
  // The planet picture at `path`, keyed on its top-left pixel, in a spare picture when
  // there is one; nothing when it cannot be used.
  std::unique_ptr<Bitmap> LoadPlanet(const std::string& path);
  // The desktop as the user left it into `picture`, at the logical screen's size.
  void TakeDesktop(Bitmap& picture);
  // Change.Planet1 and Planet2 become none; their pictures are kept as spares.
  void ReleasePlanets(TBackdropChange& Change);
  // Reads the ship file `Entry` into `Ship` with its picture, or a text picture, turned
  // to face the other ship and keyed as its file says.
  void LoadShip(TSceneShip& Ship, const std::string& Entry, bool IsShip1);
  // The other half of every transition: State = S, then EnterState(S).
  void GoToState(TSceneState S);
  // One step of the current state (the tick table).
  void StepState();
  // A tick that failed half-way leaves the scene in a state it can go on from: the
  // next battle, on the clean backdrop.
  void RecoverFromFailedTick();
  // The rows of the tick table that the two ships share, with the acting ship given.
  void MoveShip(TSceneShip& Ship, int Edge, int Dx, int Dy);
  void StepEntering(TSceneShip& Ship, const TSceneShip& Other, TSceneState OtherEnters);
  void StepFiring(const TSceneShip& Attacker, TSceneShip& Target, bool AtShield, TSceneState Sparks);
  void StepSparks(const TSceneShip& Attacker, const TSceneShip& Target, bool AtShield, TSceneState Next);
  void StepExploding(const TSceneShip& Ship, TSceneState Fades);
  void StepFading(const TSceneShip& Ship, TSceneState WinnerLeaves);
  void StepWarp(const TSceneShip& Ship, TSceneState OtherLeaves);
  void StepChange();
  void EndBattle(TSceneShip& Leaving);

  FormHost& host_;
  SceneServices services_;
  // FormShow ran to its end. A key press must not start the timer of a scene whose
  // preparation failed half-way: its ticks would work on pictures that do not exist.
  bool started_ = false;
  // A recovery that itself failed is tried again on the next tick.
  bool recoveryPending_ = false;
  int recoveries_ = 0;
  // The shield flare turned and dimmed for the hit being shown. Kept from tick to tick,
  // so that a frame reuses its memory: fresh memory costs more than the drawing itself.
  Bitmap effectSource_;
  // Planet pictures of earlier changes, kept for the next ones' planets.
  std::vector<std::unique_ptr<Bitmap>> sparePictures_;
  // What the running attack has drawn on the screen (beams, the shield flare). Points
  // from ship files may lie far outside the pictures and so the beam outside the area
  // between the ships: ErasePhaserBeam restores this too, so no beam stays behind.
  Rect attackMarks_;
};

}  // namespace orvanel
