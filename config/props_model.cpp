/*
 * Carries the properties dialog from opening to OK: stored settings fill the public fields,
 * handlers that change or revisit the folder refresh both pages, and OK checks the folder, copies
 * an offered fleet if need be and only then stores. CheckFolders is the step they share: it
 * rewrites DirEdit in full form and derives ShipsDir or PlanetsDir from it. Those two are
 * therefore current only after a successful check for their own page.
 */
#include "config/props_model.h"

#include "config/file_names.h"
#include "config/full_path.h"
#include "config/own_fleet.h"
#include "config/props_page.h"
#include "config/ship_file_model.h"
#include "base/errors.h"
#include "base/file_system.h"
#include "platform/path_key.h"
#include "settings/reg_unit.h"

namespace orvanel {

PropsModel::PropsModel(Registry& registry, FileSystem& files, ConfigServices& services, ProgramHelp& help,
                       ShipFileModel& editor, OwnFleet& ownFleet)
    : UsedList(captionOrder(services)),
      AvailableList(captionOrder(services)),
      PlanetUsedList(captionOrder(services)),
      PlanetAvailableList(captionOrder(services)),
      registry_(registry),
      files_(files),
      services_(services),
      help_(help),
      editor_(editor),
      ownFleet_(ownFleet) {
  // The callback holds a pointer to this model, so the editor must not call it once the model is
  // gone.
  editor_.AddShipFiles = [this] { return AddShipFiles(); };
}

// Static and given the constructor's parameter, because the lists are initialised before
// services_. The returned function keeps a reference, so the services must outlive the lists.
FileList::CaptionOrder PropsModel::captionOrder(const ConfigServices& services) {
  return [&services](const std::string& a, const std::string& b) { return services.compareCaptions(a, b); };
}

FileList& PropsModel::list(ListId id) {
  switch (id) {
    case ListId::UsedList:
      return UsedList;
    case ListId::AvailableList:
      return AvailableList;
    case ListId::PlanetUsedList:
      return PlanetUsedList;
    case ListId::PlanetAvailableList:
      break;
  }
  return PlanetAvailableList;
}

void PropsModel::FormShow() {
  EditItem.reset();
  // A value of the wrong type shows its default, and the user hears of it once.
  std::vector<std::string> unreadable;
  // Settings come first: the refreshes below need the folder and the used entries to sort the
  // files by.
  for (const SettingRow& row : kSettings) showSetting(row, unreadable);
  RefreshShipLists();
  RefreshPlanetLists();
  if (unreadable.empty()) return;
  std::string message = "These stored settings could not be read and show their defaults: ";
  for (std::size_t i = 0; i < unreadable.size(); ++i) {
    if (i > 0) message += ", ";
    message += unreadable[i];
  }
  services_.showError(message);
}

// The order matters: CheckFolders puts DirEdit into full form, keepOwnFleet may then replace it,
// and the loop stores the result. Only the Ships subfolder is required; a missing Planets
// subfolder does not stop OK.
bool PropsModel::OKBtnClick() {
  if (!CheckFolders(TFolderKind::fkShips) || !keepOwnFleet()) return false;
  try {
    for (const SettingRow& row : kSettings) saveSetting(row);
  } catch (const RegistryError& error) {
    services_.showError(std::string("The settings could not be saved: ") + error.what());
    return false;
  }
  return true;
}

// The copy is made before anything is stored: when it fails, nothing is, and the
// dialog keeps every choice. Once made, the dialog shows the user's folder, which OK
// stores, also when storing fails and the user tries again.
bool PropsModel::keepOwnFleet() {
  const auto own = ownFleet_.keptIn(DirEdit);
  if (!own) return true;
  if (const auto failure = ownFleet_.copy(DirEdit)) {
    services_.showError("The fleet could not be copied to your own folder, so nothing was saved:\r\n" + *failure);
    return false;
  }
  // Set before the refreshes, whose folder check calls showFleetPlace: that compares DirEdit with
  // copiedTo_ to say that the fleet now lives there.
  copiedTo_ = *own;
  DirEdit = *own;
  RefreshShipLists();
  RefreshPlanetLists();
  return true;
}

// Without the final "\": a line too long for the dialog loses the middle of the path,
// and keeps its last part.
void PropsModel::showFleetPlace() {
  const auto own = ownFleet_.keptIn(DirEdit);
  const bool copied = !copiedTo_.empty() && PathKey(DirEdit) == PathKey(copiedTo_);
  if (!own && !copied) {
    FleetLbl.clear();
    return;
  }
  const std::string folder = own ? *own : copiedTo_;
  // A pending copy takes precedence over one already made. The cut relies on the folder ending
  // with "\": "C:\Fleet\" is shown as "C:\Fleet".
  FleetLbl = (own ? "OK copies this fleet to " : "Your fleet now lives in ") + folder.substr(0, folder.size() - 1);
}

void PropsModel::HelpBtnClick() { help_.show(ActivePage == 0 ? kShipsPageHelpTopic : kPlanetsPageHelpTopic); }

void PropsModel::AboutBtnClick() { services_.showModal(ModalForm::About); }

void PropsModel::ShipDirBtnClick() {
  const auto folder =
      services_.browseForFolder({"Browse for Folder", "Select the folder that contains all the shp and bmp files"});
  if (!folder) return;
  DirEdit = *folder;
  RefreshShipLists();
  RefreshPlanetLists();
}

void PropsModel::DirEditExit() {
  RefreshShipLists();
  RefreshPlanetLists();
}

void PropsModel::AppActivate() {
  RefreshShipLists();
  RefreshPlanetLists();
  // Comes after the ship refresh, which has just derived ShipsDir from the folder box again.
  if (editor_.Visible()) editor_.RefreshBmpList(ShipsDir);
}

// Succeeds only when both the folder and the page's subfolder exist. For fkShips, "C:\Fleet"
// becomes "C:\Fleet\" and ShipsDir "C:\Fleet\Ships\". When the main folder is missing, the
// subfolder field keeps its earlier value, so callers must heed the result before using it.
bool PropsModel::CheckFolders(TFolderKind Which) {
  DirEdit = TrimBlanks(DirEdit);
  if (const auto offered = ownFleet_.offeredFolder(DirEdit)) {
    DirEdit = *offered;
  } else if (!DirEdit.empty()) {
    DirEdit = FullPathName(DirEdit, services_.currentFolder());
    // Subfolder and file names are appended directly, so the separator has to be there.
    if (DirEdit.back() != '\\') DirEdit += '\\';
  }
  showFleetPlace();
  const bool ships = Which == TFolderKind::fkShips;
  bool found = !DirEdit.empty() && files_.DirectoryExists(DirEdit);
  if (found) {
    // Happens before the subfolder is checked, so Help works even in a folder that lacks it.
    help_.setFile(DirEdit + "QELTA.hlp");
    std::string& subfolder = ships ? ShipsDir : PlanetsDir;
    subfolder = DirEdit + (ships ? "Ships\\" : "Planets\\");
    found = files_.DirectoryExists(subfolder);
  }
  bool& panelEnabled = ships ? AvailablePnlEnabled : PlanetAvailablePnlEnabled;
  panelEnabled = found;
  return found;
}

}  // namespace orvanel
