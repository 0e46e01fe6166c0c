// ShipFileModel: the ship file editor ("Edit Ship File"), which creates or changes one
// ship file of the ships folder. Its public fields are the editor's controls as the
// Win32 editor shows them; it keeps them between uses (so a new ship starts with the
// shield count shown last).
//
// EditShipFile fills the controls and shows the editor modally. The Win32 editor runs
// OKBtnClick for its OK button and closes only when that is true: the values are checked
// (one error box at most), a new ship is given its name through the file name prompt,
// and the file is written. A write that fails says "Unable to write to <full name>" and
// keeps the editor open with every value; a new ship is then asked for its name again
// on the next OK. So does a cancelled prompt, or a name with a folder or a forbidden
// character in it. Cancel, Esc and the close box close without writing.
//
// Integers in the edit fields follow the ship-file integer rule (leading blanks and a
// sign allowed, decimal, "$" or "0x" hexadecimal; trailing blanks make a text invalid).
// The spin fields have no limits; a text in them that is no integer counts as 0.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bitmaps/bitmap.h"
#include "config/config_services.h"
#include "config/program_help.h"

namespace orvanel {

class FileSystem;
class FilenameModel;
class GetPosModel;
struct TShipDef;

class ShipFileModel {
 public:
  ShipFileModel(FileSystem& files, ConfigServices& services, const ProgramHelp& help, FilenameModel& filename,
                GetPosModel& picker);

  // The ship list's copy command (true when a file was copied), for AddBmpBtn.
  std::function<bool()> AddShipFiles;

  // Controls.
  std::string BmpFileCombo;               // the combo's edit text
  std::vector<std::string> BmpFileItems;  // its list, sorted
  std::string HitXEdit;
  std::string HitYEdit;
  bool RightSBtnDown = true;  // LeftSBtn is down otherwise
  std::string ShieldHitsSpin = "3";
  bool TransparentCheck = true;  // also enables TransColorLbl, TransColorEdit, TransColorBtn
  Color TransColor = 0;          // TransColorEdit's background
  bool PhaserCheck = false;      // also enables PhaserBox and everything in it
  std::string PhaserXEdit;
  std::string PhaserYEdit;
  std::string PhaserWidthSpin = "1";
  Color PhaserColour = 0x00FF00;  // PhaserColourEdit's background

  // The value of a spin field's text: its integer, or 0 when it holds none.
  static std::int32_t SpinValue(const std::string& text);

  // Folder ends with "\"; an empty FileName makes a new ship, whose file name is given
  // in NewName once saved (NewName is empty otherwise).
  void EditShipFile(const std::string& Folder, const std::string& FileName, std::string& NewName);
  bool Visible() const { return visible_; }
  // The ships folder of the current use (with its "\").
  const std::string& Folder() const { return folder_; }

  void ClearControls();
  void LoadShipFile(const std::string& FileName);
  // Writes the controls to FileName; false (after an error box) when it cannot be written.
  bool SaveShipFile(const std::string& FileName);
  bool CheckBmpFile();
  bool CheckValues();
  void RefreshBmpList(const std::string& Folder);

  // Handlers.
  bool OKBtnClick();  // true when the editor may close
  void HitPosBtnClick();
  void PhaserPosBtnClick();
  void TransColorBtnClick();
  void PhaserColourBtnClick();
  void AddBmpBtnClick();
  void HelpBtnClick();  // help topic 100

 private:
  // The picture named in the combo, or nothing (after its error box).
  std::optional<Bitmap> checkedPicture();
  void showPhaser(const TShipDef& def);
  void pickPosition(std::string& xEdit, std::string& yEdit);

  FileSystem& files_;
  ConfigServices& services_;
  const ProgramHelp& help_;
  FilenameModel& filename_;
  GetPosModel& picker_;
  std::string folder_;    // the ships folder of the current use
  std::string fileName_;  // the ship file of the current use; empty for a new ship not yet saved
  bool saved_ = false;    // the current use wrote its file
  bool visible_ = false;
};

}  // namespace orvanel
