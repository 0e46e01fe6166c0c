/*
 * Runs the ship file editor: moves a ship's values between its file and the control fields, checks
 * them and writes them back. EditShipFile fills the fields and then waits in showModal; meanwhile
 * the button handlers work on the same fields, and OKBtnClick leads through CheckValues to
 * SaveShipFile. folder_, fileName_ and saved_ carry the current use between these calls, so they
 * are set before the editor is shown. Paths are made by joining folder_ and a bare name, with no
 * separator added.
 */
#include "config/ship_file_model.h"

#include <algorithm>

#include "base/errors.h"
#include "base/file_system.h"
#include "config/file_names.h"
#include "config/filename_model.h"
#include "config/get_pos_model.h"
#include "bitmaps/bmp_codec.h"
#include "ships/integer_value.h"
#include "ships/ship_file.h"

namespace orvanel {

namespace {

std::int32_t readOr(const std::string& text, std::int32_t fallback) {
  return ParseIntegerValue(text).value_or(fallback);
}

// The check of a position: x may lie one pixel outside the picture on either side, y
// anywhere from the top row to one below the bottom row.
bool validX(const std::string& text, int width) {
  // The fallback lies outside the accepted range, so a text that is no integer is refused. For a
  // width of 32, the values -1 to 33 pass.
  const std::int32_t x = readOr(text, -2);
  return x >= -1 && x <= width + 1;
}

bool validY(const std::string& text, int height) {
  // Here -1 is already out of range and serves as the fallback; for a height of 32, the values 0
  // to 32 pass.
  const std::int32_t y = readOr(text, -1);
  return y >= 0 && y <= height;
}

// Visible() is true for exactly as long as the editor is shown.
class ShownWhileAlive {
 public:
  explicit ShownWhileAlive(bool& visible) : visible_(visible) { visible_ = true; }
  ~ShownWhileAlive() { visible_ = false; }
  ShownWhileAlive(const ShownWhileAlive&) = delete;
  ShownWhileAlive& operator=(const ShownWhileAlive&) = delete;

 private:
  bool& visible_;
};

}  // namespace

ShipFileModel::ShipFileModel(FileSystem& files, ConfigServices& services, const ProgramHelp& help,
                             FilenameModel& filename, GetPosModel& picker)
    : files_(files), services_(services), help_(help), filename_(filename), picker_(picker) {}

std::int32_t ShipFileModel::SpinValue(const std::string& text) { return readOr(text, 0); }

void ShipFileModel::EditShipFile(const std::string& Folder, const std::string& FileName, std::string& NewName) {
  NewName.clear();
  folder_ = Folder;
  fileName_ = FileName;
  saved_ = false;
  if (FileName.empty()) {
    ClearControls();
  } else {
    LoadShipFile(Folder + FileName);
  }
  RefreshBmpList(Folder);
  {
    // The inner block ends the shown state before the result is worked out, and the destructor
    // ends it too if showModal throws.
    const ShownWhileAlive shown(visible_);
    services_.showModal(ModalForm::ShipFile);
  }
  // A changed ship keeps its name, so only a new ship that was written reports one.
  if (saved_ && FileName.empty()) NewName = fileName_;
}

void ShipFileModel::ClearControls() {
  BmpFileCombo.clear();
  HitXEdit.clear();
  HitYEdit.clear();
  RightSBtnDown = true;
  TransparentCheck = true;
  TransColor = 0;
  showPhaser(TShipDef{});
}

void ShipFileModel::LoadShipFile(const std::string& FileName) {
  TShipDef def;
  ReadShipFile(files_, FileName, def);  // an unreadable file shows a fresh ship's values
  BmpFileCombo = def.BmpName;
  HitXEdit = std::to_string(def.HitAtX);
  HitYEdit = std::to_string(def.HitAtY);
  RightSBtnDown = def.FacesRight;
  ShieldHitsSpin = std::to_string(def.ShieldHits);
  TransparentCheck = def.Transparent;
  TransColor = def.TransparentColor;
  showPhaser(def);
}

// A ship without phaser shows empty positions and the beam of a fresh record.
void ShipFileModel::showPhaser(const TShipDef& def) {
  const TShipDef beam = def.Phaser ? def : TShipDef{};
  PhaserCheck = def.Phaser;
  PhaserXEdit = def.Phaser ? std::to_string(def.PhaserX) : "";
  PhaserYEdit = def.Phaser ? std::to_string(def.PhaserY) : "";
  PhaserWidthSpin = std::to_string(beam.PhaserWidth);
  PhaserColour = beam.PhaserColour;
}

// Does no checking of its own: a number field that holds no integer is written as 0, so OKBtnClick
// runs CheckValues first. The phaser fields are copied only while the phaser is on; otherwise the
// record keeps its defaults for them.
bool ShipFileModel::SaveShipFile(const std::string& FileName) {
  TShipDef def;
  def.BmpName = BmpFileCombo.substr(0, TShipDef::kMaxBmpName);
  def.HitAtX = readOr(HitXEdit, 0);
  def.HitAtY = readOr(HitYEdit, 0);
  def.FacesRight = RightSBtnDown;
  def.ShieldHits = SpinValue(ShieldHitsSpin);
  def.Transparent = TransparentCheck;
  def.TransparentColor = TransColor;
  def.Phaser = PhaserCheck;
  if (def.Phaser) {
    def.PhaserX = readOr(PhaserXEdit, 0);
    def.PhaserY = readOr(PhaserYEdit, 0);
    def.PhaserColour = PhaserColour;
    def.PhaserWidth = SpinValue(PhaserWidthSpin);
  }
  try {
    WriteShipFile(files_, FileName, def);
    return true;
  } catch (const FileWriteError& error) {
    services_.showError(error.what());
    return false;
  }
}

std::optional<Bitmap> ShipFileModel::checkedPicture() {
  // The tidied name goes back into the combo, because callers build the picture's path again from
  // folder_ and BmpFileCombo after this check.
  BmpFileCombo = TrimBlanks(BareFileName(TrimBlanks(BmpFileCombo)));
  const std::string path = folder_ + BmpFileCombo;
  if (BmpFileCombo.empty() || !files_.FileExists(path)) {
    services_.showError("Bmp file specified does not exist");
    return std::nullopt;
  }
  auto picture = ReadUserPicture(files_, path);
  if (!picture) services_.showError("File specified is not a valid bmp file");
  return picture;
}

bool ShipFileModel::CheckBmpFile() { return checkedPicture().has_value(); }

bool ShipFileModel::CheckValues() {
  // Trimmed before the checks, since a trailing blank would make the number invalid. The tidied
  // text stays in the field even when a check fails.
  HitXEdit = TrimBlanks(HitXEdit);
  HitYEdit = TrimBlanks(HitYEdit);
  // The picture comes first because its width and height set the limits for the positions below.
  const auto picture = checkedPicture();
  if (!picture) return false;
  const int width = picture->width();
  const int height = picture->height();
  const auto refuse = [this](const char* message) {
    services_.showError(message);
    return false;
  };
  if (!validX(HitXEdit, width)) {
    return refuse("The hit X position should be a valid integer value between -1 and the width of the bitmap+1");
  }
  if (!validY(HitYEdit, height)) {
    return refuse("The hit Y position should be a valid integer value between 0 and the height of the bitmap");
  }
  // SpinValue turns a text that is no integer into 0, which passes here; the phaser width below
  // uses -1 as its fallback, so such a text is refused there.
  if (SpinValue(ShieldHitsSpin) < 0) return refuse("#Hits Shield can take should be an non-negative integer");
  // With the phaser off its fields may hold anything, as SaveShipFile does not store them.
  if (!PhaserCheck) return true;
  if (!validX(PhaserXEdit, width)) {
    return refuse("The Phaser X position should be a valid integer value between -1 and the width of the bitmap+1");
  }
  if (!validY(PhaserYEdit, height)) {
    return refuse("The Phaser Y position should be a valid integer value between 0 and the height of the bitmap");
  }
  if (readOr(PhaserWidthSpin, -1) <= 0) return refuse("The Phaser width should be an integer value greater than zero");
  return true;
}

bool ShipFileModel::OKBtnClick() {
  if (!CheckValues()) return false;
  std::string name = fileName_;
  if (name.empty()) {
    name = filename_.AskShipFileName(BmpFileCombo);
    if (name.empty()) return false;  // no name yet: the values stay for another try
    if (const auto problem = FileNameProblem(name)) {
      services_.showError(*problem);
      return false;
    }
  }
  if (!SaveShipFile(folder_ + name)) return false;
  // Both are set only after the write has succeeded: EditShipFile reads them to report the new
  // name, and a new ship whose write failed must still count as unnamed.
  fileName_ = name;
  saved_ = true;
  return true;
}

void ShipFileModel::RefreshBmpList(const std::string& Folder) {
  BmpFileItems = files_.listFiles(Folder, "*.bmp");
  std::ranges::sort(BmpFileItems,
                    [this](const std::string& a, const std::string& b) { return services_.compareCaptions(a, b) < 0; });
}

void ShipFileModel::pickPosition(std::string& xEdit, std::string& yEdit) {
  // The check also tidies BmpFileCombo, so it has to run before the path is built from it.
  if (!CheckBmpFile()) return;
  const Point picked = picker_.PickPosition(folder_ + BmpFileCombo);
  // A negative X means that nothing was picked, and both fields keep their text.
  if (picked.X < 0) return;
  xEdit = std::to_string(picked.X);
  yEdit = std::to_string(picked.Y);
}

void ShipFileModel::HitPosBtnClick() { pickPosition(HitXEdit, HitYEdit); }
void ShipFileModel::PhaserPosBtnClick() { pickPosition(PhaserXEdit, PhaserYEdit); }

void ShipFileModel::TransColorBtnClick() {
  if (!CheckBmpFile()) return;
  const Color picked = picker_.PickColour(folder_ + BmpFileCombo);
  // The marker is tested by its bits, so a picked colour must have none of them set.
  if ((picked & kNoColourPicked) == 0) TransColor = picked;
}

void ShipFileModel::PhaserColourBtnClick() {
  if (const auto chosen = services_.chooseColour(PhaserColour)) PhaserColour = *chosen;
}

void ShipFileModel::AddBmpBtnClick() {
  // Calling an empty std::function throws, so an unset command is skipped. The list is read again
  // only when a file was copied.
  if (AddShipFiles && AddShipFiles()) RefreshBmpList(folder_);
}

void ShipFileModel::HelpBtnClick() { help_.show(kShipFileHelpTopic); }

}  // namespace orvanel
