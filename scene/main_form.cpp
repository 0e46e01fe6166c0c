// TMainForm's window and lifecycle: creation, reading the settings and preparing the
// scene when shown, the input hook, and releasing everything on close.
#include "scene/main_form.h"

#include "base/errors.h"
#include "base/file_system.h"
#include "bitmaps/drawing.h"
#include "platform/random_source.h"
#include "platform/resource_loader.h"
#include "scene/input_rules.h"
#include "scene/screen_areas.h"
#include "settings/reg_unit.h"

namespace orvanel {

namespace {

constexpr int kTickInterval = 50;  // milliseconds

const std::string kMissingKeyText = "Missing key in registry. Edit settings to fix.";
const std::string kNoShipsText = "No ships specified";

std::string missingDirectoryText(const std::string& dir) { return "The directory \"" + dir + "\" doesn't exist."; }

std::unique_ptr<Bitmap> loadPicture(ResourceLoader& resources, const char* name) {
  return std::make_unique<Bitmap>(resources.LoadBitmapResource(name));
}

}  // namespace

TMainForm::TMainForm(FormHost& host, Timer& timer1, SceneServices services)
    : Timer1(timer1), host_(host), services_(services) {
  Timer1.setEnabled(false);
  Timer1.setInterval(kTickInterval);
}

void TMainForm::FormCreate() { host_.removeTaskbarButton(); }

void TMainForm::FormShow() {
  StartCursor = host_.cursorPos();
  // Installed before anything can fail, so that input closes even a scene that could
  // not be prepared.
  host_.setInputHook([this](const InputEvent& Event) { AppMessage(Event); });
  ErrorText.clear();
  host_.setCursorHidden(true);
  // The battle runs on the primary screen; the others stay black while it runs.
  host_.coverOtherScreens(true);
  ErrorText = ReadSettings();
  // Before anything screen-sized is built: the backdrop, and the error text's place.
  host_.setSceneSize(ReadSceneSize());
  services_.random.Randomize();
  if (!ErrorText.empty()) {
    State = ssShowError;
    EnterState(ssShowError);
    ShowMessageText(ErrorText);
  } else {
    PrepareScene();
  }
  started_ = true;
  Timer1.setEnabled(true);
}

std::string TMainForm::ReadSettings() {
  Registry& registry = services_.registry;
  std::string dir;
  if (!ReadShipDir(registry, dir)) return kMissingKeyText;
  PlanetsDir = dir + "Planets\\";
  ShipsDir = dir + "Ships\\";
  // The planets folder may be missing: a backdrop without planets is still a backdrop.
  if (!services_.files.DirectoryExists(ShipsDir)) return missingDirectoryText(ShipsDir);

  ShipList = std::make_unique<std::vector<std::string>>();
  if (!ReadShipList(registry, *ShipList)) return kMissingKeyText;
  if (ShipList->empty()) return kNoShipsText;

  PlanetList = std::make_unique<std::vector<std::string>>();
  ReadPlanetList(registry, *PlanetList);  // a missing or empty planet list is allowed
  if (!ReadAllowSame(registry, AllowSame)) AllowSame = DefaultFlag(Setting::AllowSame);
  if (!ReadSoundsOn(registry, SoundsOn)) SoundsOn = DefaultFlag(Setting::SoundsOn);
  return {};
}

SceneSize TMainForm::ReadSceneSize() {
  std::int32_t size = DefaultNumber(Setting::Size);
  // A size that cannot be read must not cost the user the battle, nor the text saying
  // why it cannot run: it counts as missing.
  try {
    ReadSize(services_.registry, size);
  } catch (const RegistryError&) {
    size = DefaultNumber(Setting::Size);
  }
  return size == szFitTheScreen ? szFitTheScreen : szActualPixels;
}

void TMainForm::PrepareScene() {
  Ship1.Bitmap = std::make_unique<Bitmap>();
  Ship2.Bitmap = std::make_unique<Bitmap>();
  ExplodePic = loadPicture(services_.resources, "EXPLODEBMP");
  ExplodeWork = std::make_unique<Bitmap>();
  PrepareExplosionImage(0);
  ImpactSave = std::make_unique<Bitmap>();
  ShieldPic = loadPicture(services_.resources, "SHIELDBMP");
  WarpPic = loadPicture(services_.resources, "WARPBMP");
  Point screen = host_.screenSize();
  Backdrop = std::make_unique<Bitmap>(screen.X, screen.Y);

  std::int32_t kind = DefaultNumber(Setting::Background);
  ReadBackground(services_.registry, kind);
  // Only the low byte counts: out-of-range kinds are kept, not corrected.
  BackgroundKind = static_cast<TBackgroundKind>(kind & 0xFF);
  BuildBackground(BackgroundKind);

  Ship1.Active = false;
  Ship2.Active = false;
  GoToState(ChooseEnteringShip());
}

void TMainForm::InvalidateScreen(const Rect& rect) {
  const Point screen = host_.screenSize();
  Rect visible = IntersectRect(rect, {0, 0, screen.X, screen.Y});
  if (!visible.empty()) host_.invalidate(visible);
}

void TMainForm::PresentAt(const Bitmap& picture, int x, int y) {
  CopyRect(picture, BoundsOf(picture), host_.screen(), x, y);
  InvalidateScreen({x, y, x + picture.width(), y + picture.height()});
}

Bitmap TMainForm::RestoreScreenPart(const Rect& area) {
  CopyRect(*Backdrop, area, host_.screen(), area.Left, area.Top);
  InvalidateScreen(area);
  return PartOf(host_.screen(), area);
}

void TMainForm::AppMessage(const InputEvent& Event) {
  switch (InputActionFor(Event, StartCursor)) {
    case InputAction::Close:
      host_.close();
      break;
    case InputAction::TogglePause:
      if (started_) Timer1.setEnabled(!Timer1.enabled());
      break;
    case InputAction::None:
      break;
  }
}

void TMainForm::FormClose() {
  // A closed form does not tick, nor can a key press wake it.
  started_ = false;
  Timer1.setEnabled(false);
  // The screen takes back what it shows into its own picture: the host must never show
  // a backdrop that is gone.
  host_.screen();
  Ship1.Bitmap.reset();
  Ship2.Bitmap.reset();
  ShieldPic.reset();
  ExplodePic.reset();
  ExplodeWork.reset();
  ImpactSave.reset();
  Backdrop.reset();
  WarpPic.reset();
  BackdropChange.Planet1.reset();
  BackdropChange.Planet2.reset();
  sparePictures_.clear();
  ShipList.reset();
  PlanetList.reset();
  host_.setCursorHidden(false);
  host_.coverOtherScreens(false);
}

}  // namespace orvanel
