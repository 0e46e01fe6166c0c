#include "config/props_model.h"

#include "config/file_names.h"
#include "config/full_path.h"
#include "config/props_page.h"
#include "config/ship_file_model.h"
#include "base/errors.h"
#include "base/file_system.h"
#include "settings/reg_unit.h"

namespace orvanel {

PropsModel::PropsModel(Registry& registry, FileSystem& files, ConfigServices& services, ProgramHelp& help,
                       ShipFileModel& editor)
    : UsedList(captionOrder(services)),
      AvailableList(captionOrder(services)),
      PlanetUsedList(captionOrder(services)),
      PlanetAvailableList(captionOrder(services)),
      registry_(registry),
      files_(files),
      services_(services),
      help_(help),
      editor_(editor) {
  editor_.AddShipFiles = [this] { return AddShipFiles(); };
}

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

bool PropsModel::OKBtnClick() {
  if (!CheckFolders(TFolderKind::fkShips)) return false;
  try {
    for (const SettingRow& row : kSettings) saveSetting(row);
  } catch (const RegistryError& error) {
    services_.showError(std::string("The settings could not be saved: ") + error.what());
    return false;
  }
  return true;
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
  if (editor_.Visible()) editor_.RefreshBmpList(ShipsDir);
}

bool PropsModel::CheckFolders(TFolderKind Which) {
  DirEdit = TrimBlanks(DirEdit);
  if (!DirEdit.empty()) {
    DirEdit = FullPathName(DirEdit, services_.currentFolder());
    if (DirEdit.back() != '\\') DirEdit += '\\';
  }
  const bool ships = Which == TFolderKind::fkShips;
  bool found = !DirEdit.empty() && files_.DirectoryExists(DirEdit);
  if (found) {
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
