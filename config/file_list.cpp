/*
 * Keeps the items in the order of the given comparison, next to a second copy that stands for what
 * the view shows. Edits touch the first copy only; takeChanges compares the two by id, reports the
 * differences and makes the copies equal again. What the user does in the view itself goes into
 * both copies, so that it is not reported back to the view.
 */
#include "config/file_list.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "config/file_names.h"

namespace orvanel {

FileList::FileList(CaptionOrder order) : order_(std::move(order)) {}

// The first item that sorts strictly after the caption, or the end. Equal captions are passed
// over, so adding "b" to a, b, b, c gives index 3. This holds only while items_ is sorted.
std::vector<FileListItem>::iterator FileList::placeFor(const std::string& caption) {
  return std::ranges::find_if(items_, [&](const FileListItem& item) { return order_(caption, item.caption) < 0; });
}

ItemId FileList::add(std::string caption, int imageIndex) {
  const ItemId id = nextId_++;
  const auto place = placeFor(caption);
  items_.insert(place, FileListItem{id, std::move(caption), imageIndex, false});
  return id;
}

void FileList::remove(ItemId id) {
  std::erase_if(items_, [id](const FileListItem& item) { return item.id == id; });
  if (focused_ == id) focused_.reset();
}

void FileList::clear() {
  items_.clear();
  focused_.reset();
}

void FileList::refill(const std::vector<std::string>& captions) {
  std::unordered_map<std::string, int> wanted;
  for (const std::string& caption : captions) ++wanted[caption];
  // The counts let equal captions pair off one by one. With items a, a, b and captions a, b, c the
  // first a uses up its count and stays, the second finds 0 and goes, and b stays; below, only c
  // still has a count above 0 and is added.
  std::erase_if(items_, [&](const FileListItem& item) { return wanted[item.caption]-- <= 0; });
  for (FileListItem& item : items_) {
    item.imageIndex = kFileMissingImage;
    item.selected = false;
  }
  focused_.reset();
  for (const std::string& caption : captions) {
    if (wanted[caption]-- > 0) add(caption);
  }
}

const FileListItem* FileList::find(ItemId id) const {
  const auto found = std::ranges::find(items_, id, &FileListItem::id);
  return found == items_.end() ? nullptr : &*found;
}

FileListItem* FileList::findMutable(ItemId id) { return const_cast<FileListItem*>(find(id)); }

std::optional<ItemId> FileList::findCaption(const std::string& caption) const {
  const auto found =
      std::ranges::find_if(items_, [&](const FileListItem& item) { return SameFileName(item.caption, caption); });
  return found == items_.end() ? std::nullopt : std::optional(found->id);
}

void FileList::setCaption(ItemId id, std::string caption) {
  const FileListItem* current = find(id);
  if (!current) return;
  FileListItem item = *current;
  item.caption = std::move(caption);
  // Erasing ends the life of *current, hence the copy above, and would make an iterator from
  // placeFor invalid, hence the search afterwards. The focus is held by id and survives the move.
  std::erase_if(items_, [id](const FileListItem& other) { return other.id == id; });
  const auto place = placeFor(item.caption);
  items_.insert(place, std::move(item));
}

void FileList::setImageIndex(ItemId id, int imageIndex) {
  if (FileListItem* item = findMutable(id)) item->imageIndex = imageIndex;
}

void FileList::setAllImageIndexes(int imageIndex) {
  for (FileListItem& item : items_) item.imageIndex = imageIndex;
}

void FileList::select(ItemId id, bool selected) {
  if (FileListItem* item = findMutable(id)) item->selected = selected;
}

void FileList::selectOnly(ItemId id) {
  for (FileListItem& item : items_) item.selected = item.id == id;
}

void FileList::selectAll() {
  for (FileListItem& item : items_) item.selected = true;
}

std::vector<ItemId> FileList::selectedIds() const {
  std::vector<ItemId> ids;
  for (const FileListItem& item : items_) {
    if (item.selected) ids.push_back(item.id);
  }
  return ids;
}

std::vector<std::string> FileList::captions() const {
  std::vector<std::string> result;
  result.reserve(items_.size());
  for (const FileListItem& item : items_) result.push_back(item.caption);
  return result;
}

// An id that is not in the list clears the focus, whereas viewFocused ignores it.
void FileList::setFocused(std::optional<ItemId> id) { focused_ = id && contains(*id) ? id : std::nullopt; }

ListChanges FileList::takeChanges() {
  ListChanges changes;
  // The pointers lead into shown_, so shown_ may be replaced only after the comparison. Matched
  // ids leave the map, and what remains at the end was removed.
  std::unordered_map<ItemId, const FileListItem*> shown;
  for (const FileListItem& item : shown_) shown.emplace(item.id, &item);
  for (const FileListItem& item : items_) {
    const auto before = shown.find(item.id);
    if (before == shown.end()) {
      changes.inserted.push_back(item.id);
      changes.selectionChanged = changes.selectionChanged || item.selected;
      continue;
    }
    const FileListItem& was = *before->second;
    if (was.caption != item.caption) changes.renamed.push_back(item.id);
    if (was.imageIndex != item.imageIndex) changes.imageChanged.push_back(item.id);
    changes.selectionChanged = changes.selectionChanged || was.selected != item.selected;
    shown.erase(before);
  }
  for (const FileListItem& item : shown_) {
    if (shown.contains(item.id)) changes.removed.push_back(item.id);
  }
  changes.selectionChanged = changes.selectionChanged || focused_ != shownFocused_;
  shown_ = items_;
  shownFocused_ = focused_;
  return changes;
}

void FileList::viewSelected(ItemId id, bool selected) {
  select(id, selected);
  // An item added since the last takeChanges has no shown copy yet; it will still be reported as
  // inserted.
  const auto shown = std::ranges::find(shown_, id, &FileListItem::id);
  if (shown != shown_.end()) shown->selected = selected;
}

void FileList::viewFocused(std::optional<ItemId> id) {
  if (id && !contains(*id)) return;
  focused_ = id;
  shownFocused_ = id;
}

}  // namespace orvanel
