// The file commands of the properties dialog's lists: copying files into a folder,
// deleting them, and renaming them in place.
#include <algorithm>
#include <cctype>
#include <set>

#include "base/file_system.h"
#include "config/file_names.h"
#include "config/props_model.h"
#include "config/props_page.h"
#include "ships/ship_file.h"

namespace orvanel {

namespace {

std::string lowerCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The picture a ship file names; empty when it names none or cannot be read.
std::string pictureNameOf(const FileSystem& files, const std::string& shipFile) {
  TShipDef def;
  ReadShipFile(files, shipFile, def);
  return def.BmpName;
}

// A picture name that is a ship file's would take another ship with it.
bool isShipFileName(const std::string& name) {
  return name.size() >= 4 && SameFileName(std::string_view(name).substr(name.size() - 4), ".shp");
}

// Deleted now, or gone before: another program may have deleted it meanwhile.
bool deleted(FileSystem& files, const std::string& path) { return files.deleteFile(path) || !files.FileExists(path); }

// One message for every file of a command that failed, naming the folder: a folder the
// user cannot change refuses them all, and the user hears of it once.
void reportFailures(ConfigServices& services, const char* one, const char* several, const std::string& folder,
                    const std::vector<std::string>& names) {
  if (names.empty()) return;
  if (names.size() == 1) {
    services.showError(one + ("\r\n" + folder) + names.front());
    return;
  }
  std::string text = several + ("\r\n" + folder) + "\r\n";
  for (const std::string& name : names) text += "\r\n" + name;
  services.showError(text);
}

}  // namespace

bool PropsModel::addFiles(const Page& page) {
  if (!CheckFolders(page.kind)) return false;
  bool copied = false;
  std::vector<std::string> failed;
  for (const std::string& chosen : services_.chooseFiles(page.copyDialog)) {
    const std::string name = BareFileName(chosen);
    const std::string target = page.dir + name;
    if (SameFileName(target, chosen)) continue;  // it lies in the folder already
    if (files_.FileExists(target) &&
        !services_.confirm("This file already exists:\r\n" + target + "\r\nCopy over it anyway?")) {
      continue;
    }
    if (files_.copyFile(chosen, target, false)) {
      copied = true;
    } else {
      failed.push_back(name);
    }
  }
  if (copied) refreshLists(page);
  reportFailures(services_, "Couldn't copy file to:", "Couldn't copy these files to:", page.dir, failed);
  return copied;
}

bool PropsModel::AddShipFiles() { return addFiles(shipsPage()); }
bool PropsModel::AddPlanetFiles() { return addFiles(planetsPage()); }

// Ship files are outside input: a picture is deleted only when its name is a bare file
// name of the ships folder and no ship file's, and only when no ship file left in the
// folder still names it.
void PropsModel::DeleteShipFiles() {
  if (!CheckFolders(TFolderKind::fkShips)) return;
  const std::vector<std::string> doomed = [this] {
    std::vector<std::string> captions;
    for (const ItemId id : AvailableList.selectedIds()) captions.push_back(AvailableList.find(id)->caption);
    return captions;
  }();
  if (doomed.empty()) return;
  if (!services_.confirm("This will permenantly delete the shp and bmp files of the selected available ships. "
                         "Are you sure this is what you want to do?")) {
    return;
  }
  std::set<std::string> doomedNames;
  for (const std::string& caption : doomed) doomedNames.insert(lowerCase(caption));
  std::set<std::string> picturesStillNamed;
  for (const std::string& name : files_.listFiles(ShipsDir, "*.shp")) {
    if (!doomedNames.contains(lowerCase(name)))
      picturesStillNamed.insert(lowerCase(pictureNameOf(files_, ShipsDir + name)));
  }

  std::vector<std::string> kept;
  std::vector<std::string> failed;
  for (const std::string& caption : doomed) {
    const std::string shipFile = ShipsDir + caption;
    const std::string bmpName = pictureNameOf(files_, shipFile);
    // A ship file that stays keeps its picture too.
    if (!deleted(files_, shipFile)) {
      failed.push_back(caption);
      continue;
    }
    const std::string picture = ShipPicturePath(shipFile, bmpName);
    if (picture.empty() || isShipFileName(bmpName)) continue;
    if (!picturesStillNamed.contains(lowerCase(bmpName))) {
      if (!deleted(files_, picture)) failed.push_back(BareFileName(picture));
    } else if (std::ranges::none_of(kept, [&](const std::string& name) { return SameFileName(name, bmpName); })) {
      kept.push_back(bmpName);
    }
  }
  RefreshShipLists();
  reportFailures(services_, "Couldn't delete file:", "Couldn't delete these files from:", ShipsDir, failed);
  if (kept.empty()) return;
  std::string names;
  for (const std::string& name : kept) names += "\r\n" + name;
  services_.showInformation("These pictures were kept because other ship files still use them:" + names);
}

void PropsModel::DeletePlanetFiles() {
  if (!CheckFolders(TFolderKind::fkPlanets)) return;
  const std::vector<ItemId> selected = PlanetAvailableList.selectedIds();
  if (selected.empty()) return;
  if (!services_.confirm("This will permenantly delete thebmp files of the selected available planets. "
                         "Are you sure this is what you want to do?")) {
    return;
  }
  std::vector<std::string> failed;
  for (const ItemId id : selected) {
    const std::string& caption = PlanetAvailableList.find(id)->caption;
    if (!deleted(files_, PlanetsDir + caption)) failed.push_back(caption);
  }
  RefreshPlanetLists();
  reportFailures(services_, "Couldn't delete file:", "Couldn't delete these files from:", PlanetsDir, failed);
}

// A used entry whose file is missing cannot be renamed; available entries always can.
bool PropsModel::UsedListEditing(ListId list, ItemId item) {
  if (list != ListId::UsedList && list != ListId::PlanetUsedList) return true;
  const FileListItem* found = this->list(list).find(item);
  return found && found->imageIndex != kFileMissingImage;
}

void PropsModel::UsedListEdited(ListId list, ItemId item, const std::string& S) {
  renameEntry(shipsPage(), list, item, S);
}

void PropsModel::PlanetUsedListEdited(ListId list, ItemId item, const std::string& S) {
  renameEntry(planetsPage(), list, item, S);
}

void PropsModel::renameEntry(const Page& page, ListId list, ItemId item, const std::string& text) {
  FileList& entries = this->list(list);
  const FileListItem* entry = entries.find(item);
  if (!entry || text.empty()) return;
  const std::string oldName = entry->caption;
  const std::string newName = page.makeName(text);
  if (newName.empty() || newName == oldName || !CheckFolders(page.kind)) return;
  if (const auto problem = FileNameProblem(newName)) {
    services_.showError(*problem);
    return;
  }
  if (files_.renameFile(page.dir + oldName, page.dir + newName)) {
    entries.setCaption(item, newName);
  } else if (files_.FileExists(page.dir + newName) && !SameFileName(oldName, newName)) {
    services_.showError(page.existsMessage + newName + " already exists");
  } else {
    services_.showError("Couldn't rename " + oldName + " to:\r\n" + page.dir + newName);
  }
}

}  // namespace orvanel
