/*
 * Keeps a Win32 list view and a FileList in step, in both directions. ShowListChanges applies the
 * list's recorded changes to the rows and then sets their states; FollowListView takes the states
 * of the rows back into the list. Rows and items are matched by id, since row numbers shift with
 * insertions and deletions.
 */
#include "config/win32/file_list_view.h"

#include <commctrl.h>

#include <algorithm>

namespace orvanel {

namespace {

ItemId idOfRow(HWND view, int row) {
  LVITEMA item{};
  item.mask = LVIF_PARAM;
  item.iItem = row;
  SendMessageA(view, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
  return static_cast<ItemId>(item.lParam);
}

// -1 when no row holds the item.
int rowOf(HWND view, ItemId id) {
  LVFINDINFOA find{};
  find.flags = LVFI_PARAM;
  find.lParam = static_cast<LPARAM>(id);
  return static_cast<int>(SendMessageA(view, LVM_FINDITEMA, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&find)));
}

bool among(const std::vector<ItemId>& ids, ItemId id) { return std::ranges::find(ids, id) != ids.end(); }

}  // namespace

void ShowListChanges(HWND view, const FileList& list, const ListChanges& changes) {
  // A renamed row goes to its sorted place: out, and in again below.
  for (const auto* ids : {&changes.removed, &changes.renamed}) {
    // Each id is turned into a row just before its deletion, because the deletion before it may
    // have moved the rows.
    for (const ItemId id : *ids) ListView_DeleteItem(view, rowOf(view, id));
  }
  // From the top down, so that every row above a new one stands already.
  const std::vector<FileListItem>& items = list.items();
  for (std::size_t row = 0; row < items.size(); ++row) {
    const FileListItem& entry = items[row];
    // With A and C standing and B and D new, B goes in at row 1 and D at row 3.
    if (!among(changes.inserted, entry.id) && !among(changes.renamed, entry.id)) continue;
    LVITEMA item{};
    item.mask = LVIF_TEXT | LVIF_PARAM | LVIF_IMAGE;
    item.iItem = static_cast<int>(row);
    // The structure wants a non-const pointer, but an insertion only reads the text.
    item.pszText = const_cast<char*>(entry.caption.c_str());
    item.lParam = static_cast<LPARAM>(entry.id);
    item.iImage = entry.imageIndex;
    SendMessageA(view, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
  }
  for (const ItemId id : changes.imageChanged) {
    LVITEMA item{};
    item.mask = LVIF_IMAGE;
    item.iItem = rowOf(view, id);
    item.iImage = list.find(id)->imageIndex;
    SendMessageA(view, LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));
  }
  // The rows stand in the list's order now; their states follow its selection.
  for (std::size_t row = 0; row < items.size(); ++row) {
    const int index = static_cast<int>(row);
    const UINT shown = ListView_GetItemState(view, index, LVIS_SELECTED | LVIS_FOCUSED);
    const UINT wanted =
        (items[row].selected ? LVIS_SELECTED : 0u) | (list.focused() == items[row].id ? LVIS_FOCUSED : 0u);
    // Only real differences are sent to the view.
    if (shown == wanted) continue;
    ListView_SetItemState(view, index, wanted, LVIS_SELECTED | LVIS_FOCUSED);
    if ((wanted & ~shown & LVIS_FOCUSED) != 0) ListView_EnsureVisible(view, index, FALSE);
  }
}

void FollowListView(HWND view, FileList& list, int row) {
  // Row 3 gives the range 3 to 4, end excluded; -1 gives 0 to the row count.
  const int first = row < 0 ? 0 : row;
  const int end = row < 0 ? ListView_GetItemCount(view) : row + 1;
  for (int index = first; index < end; ++index) {
    const ItemId id = idOfRow(view, index);
    const UINT state = ListView_GetItemState(view, index, LVIS_SELECTED | LVIS_FOCUSED);
    list.viewSelected(id, (state & LVIS_SELECTED) != 0);
    if ((state & LVIS_FOCUSED) != 0) {
      list.viewFocused(id);
    } else if (list.focused() == id) {
      // Cleared only while the list still names this item: when the focus moves from one row to
      // another and the new row is followed first, looking at the old row must not wipe the new
      // focus.
      list.viewFocused(std::nullopt);
    }
  }
}

}  // namespace orvanel
