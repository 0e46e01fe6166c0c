// FileList: what one list of the properties dialog shows: items with a caption (a file
// name without folder), an image index and a selection, kept sorted by caption with the
// system's comparison, plus the focused item. Items keep their ItemId for as long as
// they stay in the list, so the Win32 list view can map its rows to them and a held id
// (the Edit button's item) can tell whether its item is still there.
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
  std::vector<ItemId> selectedIds() const;    // in list order
  std::vector<std::string> captions() const;  // in list order

  std::optional<ItemId> focused() const { return focused_; }
  void setFocused(std::optional<ItemId> id);

 private:
  FileListItem* findMutable(ItemId id);
  std::vector<FileListItem>::iterator placeFor(const std::string& caption);

  CaptionOrder order_;
  std::vector<FileListItem> items_;
  std::optional<ItemId> focused_;
  ItemId nextId_ = 1;
};

}  // namespace orvanel
