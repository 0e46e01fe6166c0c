// PropsModel: the properties dialog ("Orvanel Screen Saver Properties") with its two
// pages of lists. Its public fields are the dialog's controls as the Win32 dialog shows
// them; the settings live only there while the dialog is open. FormShow reads every
// setting, OKBtnClick writes every setting, and nothing else reads or writes one.
//
// The lists hold bare file names: ship files (".shp") of ShipsDir, planet pictures
// (".bmp") of PlanetsDir. Moving entries between the lists changes only the dialog;
// the file commands (copy, delete, rename, the editor) change the folders at once, and
// one that fails says so once, naming the folder.
// Every command that touches a folder first runs CheckFolders for its page and does
// nothing, silently, when the folder or its subfolder is missing.
//
// A user without settings sees a fleet that is not theirs to change (OwnFleet): OK
// then keeps a copy of it in the user's own folder and stores that, and FleetLbl says in
// one line where the fleet will live, or lives now.
//
// The Win32 dialog keeps the lists' selection and focused items in step with the
// model, calls the handlers, and after each one shows what the model changed (the lists
// say which rows changed, FileList::takeChanges).
#pragma once

#include <iterator>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "config/config_services.h"
#include "config/file_list.h"
#include "config/program_help.h"
#include "settings/settings_table.h"

namespace orvanel {

class FileSystem;
class OwnFleet;
class Registry;
class ShipFileModel;

enum class TFolderKind { fkShips, fkPlanets };

// The item the Edit button will open.
struct ListItemRef {
  ListId list;
  ItemId id;
  friend bool operator==(const ListItemRef&, const ListItemRef&) = default;
};

// BackCombo's items, in order: bgSpace, bgDesktop, bgBlack, drawn as these resources.
inline constexpr const char* kBackComboItems[] = {"SPACEBACK", "DESKTOPBACK", "BLACKBACK"};
static_assert(std::size(kBackComboItems) == kBackgroundKinds);

// SizeCombo's items, in order: szActualPixels, szFitTheScreen.
inline constexpr const char* kSizeComboItems[] = {"Actual pixels", "Fit the screen"};
static_assert(std::size(kSizeComboItems) == kSceneSizes);

// MonitorsCombo's items, in order: omBlack, omOwnBattles.
inline constexpr const char* kMonitorsComboItems[] = {"Black", "A battle of their own"};
static_assert(std::size(kMonitorsComboItems) == kOtherMonitorChoices);

class PropsModel {
 public:
  PropsModel(Registry& registry, FileSystem& files, ConfigServices& services, ProgramHelp& help, ShipFileModel& editor,
             OwnFleet& ownFleet);
  PropsModel(const PropsModel&) = delete;
  PropsModel& operator=(const PropsModel&) = delete;

  // Controls.
  std::string DirEdit;
  FileList UsedList;
  FileList AvailableList;
  FileList PlanetUsedList;
  FileList PlanetAvailableList;
  bool TwoSameBtnDown = DefaultFlag(Setting::AllowSame);
  bool SoundBtnDown = DefaultFlag(Setting::SoundsOn);
  int BackComboIndex = DefaultNumber(Setting::Background);  // TBackgroundKind; -1 when nothing is selected
  int SizeComboIndex = DefaultNumber(Setting::Size);        // SceneSize; -1 when nothing is selected
  int MonitorsComboIndex = DefaultNumber(Setting::OtherMonitors);  // OtherMonitors; -1 when nothing is selected
  int ActivePage = 0;           // PropsPcl: 0 the Ships page, 1 the Planets page
  bool AvailablePnlEnabled = true;
  bool PlanetAvailablePnlEnabled = true;
  std::string FleetLbl;  // where the fleet shown will live on OK, or lives now; empty when that is the folder box

  // Fields.
  std::optional<ListItemRef> EditItem;
  std::string ShipsDir;    // the folder followed by "Ships\"
  std::string PlanetsDir;  // the folder followed by "Planets\"

  FileList& list(ListId id);

  // The dialog (6.1).
  void FormShow();
  bool OKBtnClick();  // true when every setting was written and the dialog may close
  void HelpBtnClick();
  void AboutBtnClick();
  void ShipDirBtnClick();
  void DirEditExit();
  void AppActivate();
  bool CheckFolders(TFolderKind Which);

  // The lists (6.2).
  void RefreshShipLists();
  void RefreshPlanetLists();

  void AddBtnClick();
  void RemoveBtnClick();
  void AddPlanetBtnClick();
  void RemovePlanetBtnClick();

  bool AddShipFiles();  // true when at least one file was copied
  bool AddPlanetFiles();
  void DeleteShipFiles();
  void DeletePlanetFiles();

  void CreateBtnClick();
  // `focused` is the list that has the input focus as the mouse reaches the button.
  void EditBtnMouseEnter(std::optional<ListId> focused);
  void EditBtnClick();

  // In-place renaming: whether an edit of the item's caption may begin, and the end of
  // one with the typed text. The item's caption is the new name when the file was
  // renamed, and stays the old one otherwise.
  bool UsedListEditing(ListId list, ItemId item);
  void UsedListEdited(ListId list, ItemId item, const std::string& S);
  void PlanetUsedListEdited(ListId list, ItemId item, const std::string& S);

 private:
  struct Page;
  static FileList::CaptionOrder captionOrder(const ConfigServices& services);
  Page shipsPage();
  Page planetsPage();
  void refreshLists(const Page& page);
  void addSelected(const Page& page);
  void removeSelected(const Page& page);
  bool addFiles(const Page& page);
  void renameEntry(const Page& page, ListId list, ItemId item, const std::string& text);
  void forgetEditItemIfGone();
  bool keepOwnFleet();
  void showFleetPlace();

  // The settings (props_settings.cpp): the control that shows each setting while the
  // dialog is open, and reading a setting into it or writing it from there.
  using SettingControl = std::variant<std::string*, FileList*, bool*, int*>;
  SettingControl controlOf(Setting setting);
  void showSetting(const SettingRow& row, std::vector<std::string>& unreadable);
  void saveSetting(const SettingRow& row);

  Registry& registry_;
  FileSystem& files_;
  ConfigServices& services_;
  ProgramHelp& help_;
  ShipFileModel& editor_;
  OwnFleet& ownFleet_;
  std::string copiedTo_;  // the user's own folder, once this dialog copied the fleet there
};

}  // namespace orvanel
