#include "config/props_model.h"

#include <iterator>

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
  std::string dir;
  if (ReadShipDir(registry_, dir)) DirEdit = dir;

  const auto fillUsed = [](FileList& used, const std::vector<std::string>& names) {
    used.clear();
    for (const std::string& name : names) used.add(name, kFilePresentImage);
  };
  std::vector<std::string> names;
  ReadShipList(registry_, names);
  fillUsed(UsedList, names);
  RefreshShipLists();
  names.clear();
  ReadPlanetList(registry_, names);
  fillUsed(PlanetUsedList, names);
  RefreshPlanetLists();

  // A value of the wrong type shows its default, and the user hears of it once.
  std::vector<std::string> unreadable;
  const auto readSetting = [&]<typename T>(bool (*read)(Registry&, T&), const char* name, T fallback) {
    T value = fallback;
    try {
      if (!read(registry_, value)) value = fallback;
    } catch (const RegistryError&) {
      unreadable.emplace_back(name);
      value = fallback;
    }
    return value;
  };
  TwoSameBtnDown = readSetting(&ReadAllowSame, "Allow Same", false);
  SoundBtnDown = readSetting(&ReadSoundsOn, "Sounds On", true);
  const std::int32_t kind = readSetting(&ReadBackground, "Background", std::int32_t{0});
  // A stored kind the box does not offer leaves it without a selection.
  BackComboIndex = kind >= 0 && kind < static_cast<std::int32_t>(std::size(kBackComboItems)) ? kind : -1;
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
    WriteShipDir(registry_, DirEdit);
    WriteShipList(registry_, GetUsedShips());
    WritePlanetList(registry_, GetUsedPlanets());
    WriteAllowSame(registry_, TwoSameBtnDown);
    WriteSoundsOn(registry_, SoundBtnDown);
    WriteBackground(registry_, BackComboIndex);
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
