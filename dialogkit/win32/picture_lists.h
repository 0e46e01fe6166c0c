// Pictures of the dialogs, drawn at the window's DPI.
//
// Our dialog pictures are 24-bit BITMAP resources in which magenta (0xFF00FF) marks what
// lies outside the picture (resources/art.rc). A PictureList holds a strip of such
// square pictures, scaled from their 96-DPI size to a DPI by repeating pixels, so they
// stay crisp (nearest neighbour, sampled as bitmaps/drawing.h's StretchDraw), with
// magenta left out when drawn. DrawResourcePicture draws an opaque
// picture the same way.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <map>
#include <span>

namespace orvanel {

class PictureList {
 public:
  PictureList() = default;
  // The strip `resource` of 96-DPI pictures `size96` pixels square, for `dpi`.
  PictureList(const char* resource, int size96, int dpi);
  ~PictureList();
  PictureList(PictureList&& other) noexcept;
  PictureList& operator=(PictureList&& other) noexcept;
  PictureList(const PictureList&) = delete;
  PictureList& operator=(const PictureList&) = delete;

  HIMAGELIST handle() const { return list_; }
  int size() const { return size_; }
  // Draws picture `index` with its top-left corner at (x, y); greyed when `disabled`.
  void draw(HDC dc, int index, int x, int y, bool disabled = false) const;

 private:
  HIMAGELIST list_ = nullptr;
  int size_ = 0;
};

// Draws the BITMAP resource `name` with its top-left corner at (x, y), scaled from 96
// DPI to `dpi`. False when the program has no such picture.
bool DrawResourcePicture(HDC dc, const char* name, int x, int y, int dpi);

// A picture button and the resource of its picture, `size96` pixels square at 96 DPI.
struct ButtonPicture {
  int id;
  const char* resource;
  int size96;
};

// Each button's picture at `dpi`, by the button's id.
std::map<int, PictureList> ButtonPictureLists(std::span<const ButtonPicture> buttons, int dpi);

}  // namespace orvanel
