// The lists of the properties dialog: refreshing them from the folders and moving
// entries between them.
#include "config/file_names.h"
#include "config/props_model.h"
#include "config/props_page.h"
#include "config/ship_file_model.h"
#include "base/file_system.h"

namespace orvanel {

PropsModel::Page PropsModel::shipsPage() {
  return {TFolderKind::fkShips,
          ListId::UsedList,
          ListId::AvailableList,
          UsedList,
          AvailableList,
          ShipsDir,
          "*.shp",
          {"Select files to copy to the Ships folder", "shp",
           "All relevant files (*.shp,*.bmp)|*.shp;*.bmp|Ship files (*.shp)|*.shp|Bitmaps (*.bmp)|*.bmp|"
           "All files (*.*)|*.*"},
          &MakeShipFileName,
          "A ship file called "};
}

PropsModel::Page PropsModel::planetsPage() {
  return {TFolderKind::fkPlanets,
          ListId::PlanetUsedList,
          ListId::PlanetAvailableList,
          PlanetUsedList,
          PlanetAvailableList,
          PlanetsDir,
          "*.bmp",
          {"Select files to copy to the Planets folder", "bmp", "Bitmaps (*.bmp)|*.bmp|All files (*.*)|*.*"},
          &MakeBmpFileName,
          "A planet BMP called "};
}

// EditItem refers to a list entry by id, so it is dropped once that entry is removed: EditBtnClick
// uses the result of find without a check.
void PropsModel::forgetEditItemIfGone() {
  if (EditItem && !list(EditItem->list).contains(EditItem->id)) EditItem.reset();
}

// Sorts the folder's files into the page's two lists. With "a.shp" and "b.shp" used and "b.shp"
// and "c.shp" on disk, "a.shp" stays marked missing, "b.shp" becomes present and "c.shp" alone
// fills the available list.
void PropsModel::refreshLists(const Page& page) {
  // Done before the folder check, so that a folder not found leaves the used entries marked
  // missing; the available list then keeps its old contents.
  page.used.setAllImageIndexes(kFileMissingImage);
  if (!CheckFolders(page.kind)) return;
  std::vector<std::string> available;
  for (const std::string& name : files_.listFiles(page.dir, page.pattern)) {
    if (const auto used = page.used.findCaption(name)) {
      page.used.setImageIndex(*used, kFilePresentImage);
    } else {
      available.push_back(name);
    }
  }
  page.available.refill(available);
  // The available list is filled anew: the item the Edit button held has gone with it.
  if (EditItem && EditItem->list == page.availableId) EditItem.reset();
}

void PropsModel::RefreshShipLists() { refreshLists(shipsPage()); }
void PropsModel::RefreshPlanetLists() { refreshLists(planetsPage()); }

// The file is taken to be present without a look at the disk; the next refresh sets the image
// anew. The caption must be read before the entry is removed.
void PropsModel::addSelected(const Page& page) {
  for (const ItemId id : page.available.selectedIds()) {
    page.used.add(page.available.find(id)->caption, kFilePresentImage);
    page.available.remove(id);
  }
  forgetEditItemIfGone();
}

// An entry whose file is missing has nowhere to go back to, and leaves both lists.
void PropsModel::removeSelected(const Page& page) {
  for (const ItemId id : page.used.selectedIds()) {
    const std::string caption = page.used.find(id)->caption;
    // A failed folder check counts as a missing file, so the entry leaves the used list even then.
    if (CheckFolders(page.kind) && files_.FileExists(page.dir + caption)) page.available.add(caption);
    page.used.remove(id);
  }
  forgetEditItemIfGone();
}

void PropsModel::AddBtnClick() { addSelected(shipsPage()); }
void PropsModel::RemoveBtnClick() { removeSelected(shipsPage()); }
void PropsModel::AddPlanetBtnClick() { addSelected(planetsPage()); }
void PropsModel::RemovePlanetBtnClick() { removeSelected(planetsPage()); }

void PropsModel::CreateBtnClick() {
  if (!CheckFolders(TFolderKind::fkShips)) return;
  std::string NewName;
  editor_.EditShipFile(ShipsDir, "", NewName);
  if (NewName.empty()) return;
  RefreshShipLists();
  // Looked up after the refresh, which is what brings the new file into the list. A name that the
  // used list already holds is not found here, and the selection is left alone.
  const auto created = AvailableList.findCaption(NewName);
  if (!created) return;
  AvailableList.selectOnly(*created);
  AvailableList.setFocused(*created);
  services_.focusList(ListId::AvailableList);
}

// Remembers the entry for EditBtnClick. Focus anywhere but in the two ship lists clears it, and
// the click then does nothing.
void PropsModel::EditBtnMouseEnter(std::optional<ListId> focused) {
  EditItem.reset();
  if (focused != ListId::UsedList && focused != ListId::AvailableList) return;
  if (const auto item = list(*focused).focused()) EditItem = ListItemRef{*focused, *item};
}

void PropsModel::EditBtnClick() {
  forgetEditItemIfGone();
  if (!EditItem) return;
  // A copy, because refreshing the available list while the editor is open resets EditItem, and
  // the list is still needed afterwards to get the focus back.
  const ListItemRef item = *EditItem;
  if (!CheckFolders(TFolderKind::fkShips)) return;
  const std::string caption = list(item.list).find(item.id)->caption;
  if (!files_.FileExists(ShipsDir + caption)) return;
  std::string unused;
  editor_.EditShipFile(ShipsDir, caption, unused);
  services_.focusList(item.list);
}

}  // namespace orvanel
