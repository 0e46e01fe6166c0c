// FileList: what one list of the properties dialog shows: items with a caption (a file
// name without folder), an image index and a selection, kept sorted by caption with the
// system's comparison, plus the focused item. Items keep their ItemId for as long as
// they stay in the list, so the Win32 list view can map its rows to them and a held id
// (the Edit button's item) can tell whether its item is still there.
//
// A list also says what changed since a view last showed it (takeChanges), so that the
// view touches only those rows and keeps its scroll position and everything else.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orvanel {

using ItemId = std::uint64_t;

// Image indexes of the used lists: the file is missing (a cross) or present (a tick).
inline constexpr int kFileMissingImage = 0;
inline constexpr int kFilePresentImage = 1;

// What changed in a list since its changes were last taken, as a view applies it.
// Nothing at all when a command left the list as it was.
struct ListChanges {
  std::vector<ItemId> inserted;      // in list order
  std::vector<ItemId> removed;
  std::vector<ItemId> renamed;       // a renamed item may stand elsewhere now (sorted)
  std::vector<ItemId> imageChanged;  // the file was found or lost
  bool selectionChanged = false;     // which items are selected, or which one is focused

  bool none() const {
    return inserted.empty() && removed.empty() && renamed.empty() && imageChanged.empty() && !selectionChanged;
  }
};

struct FileListItem {
  ItemId id = 0;
  std::string caption;
  int imageIndex = kFileMissingImage;
  bool selected = false;
};

class FileList {
 public:
  using CaptionOrder = std::function<int(const std::string&, const std::string&)>;

  explicit FileList(CaptionOrder order);

  // In displayed, sorted order.
  const std::vector<FileListItem>& items() const { return items_; }
  bool empty() const { return items_.empty(); }

  // Inserts in sorted order (after items of an equal caption); returns the new id.
  ItemId add(std::string caption, int imageIndex = kFileMissingImage);
  void remove(ItemId id);
  void clear();
  // The list holds these captions and no others, as if cleared and each added: nothing
  // selected or focused, every image index the missing one. An item whose caption is
  // there again (exactly) stays with its id, so refilling with the same files changes
  // no row of a view.
  void refill(const std::vector<std::string>& captions);

  const FileListItem* find(ItemId id) const;
  bool contains(ItemId id) const { return find(id) != nullptr; }
  // The first item whose caption equals `caption` without regard to ASCII case.
  std::optional<ItemId> findCaption(const std::string& caption) const;

  // Changes the caption and moves the item to its sorted place.
  void setCaption(ItemId id, std::string caption);
  void setImageIndex(ItemId id, int imageIndex);
  void setAllImageIndexes(int imageIndex);

  void select(ItemId id, bool selected = true);
  void selectOnly(ItemId id);
  void selectAll();
  std::vector<ItemId> selectedIds() const;    // in list order
  std::vector<std::string> captions() const;  // in list order

  std::optional<ItemId> focused() const { return focused_; }
  void setFocused(std::optional<ItemId> id);

  // What changed since the last call (everything, the first time); from now on the list
  // counts as shown.
  ListChanges takeChanges();
  // The user selected or focused rows in the view itself: the list follows, and counts
  // it as shown, since the view shows it already. Unknown ids are ignored.
  void viewSelected(ItemId id, bool selected);
  void viewFocused(std::optional<ItemId> id);

 private:
  FileListItem* findMutable(ItemId id);
  std::vector<FileListItem>::iterator placeFor(const std::string& caption);

  CaptionOrder order_;
  std::vector<FileListItem> items_;
  std::optional<ItemId> focused_;
  ItemId nextId_ = 1;
  // What a view shows: the items and the focused item as the changes were last taken.
  std::vector<FileListItem> shown_;
  std::optional<ItemId> shownFocused_;
};

}  // namespace orvanel
