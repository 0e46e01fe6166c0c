/*
 * Loads BITMAP resources, scales them to a DPI and draws them, either as masked strips held in an
 * image list or as one opaque picture. Both ways share the same loading and scaling step. A
 * PictureList owns its image list and hands it over when moved; without one, drawing does nothing.
 */
#include "dialogkit/win32/picture_lists.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "bitmaps/drawing.h"
#include "platform/win32/dib_info.h"
#include "platform/win32/resource_loader.h"

namespace orvanel {

namespace {

// Matched exactly when the mask is made, so the scaling must not blend it with its neighbours.
constexpr COLORREF kOutside = RGB(255, 0, 255);

// The BITMAP resource `name` scaled from 96 DPI to `dpi` by repeating pixels, so that it
// stays crisp, sampled as StretchDraw samples (the same on every system); nothing when
// the program has no such picture.
std::optional<Bitmap> scaledPicture(const char* name, int dpi) {
  Bitmap picture;
  try {
    picture = Win32ResourceLoader().LoadBitmapResource(name);
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
  Bitmap scaled(MulDiv(picture.width(), dpi, 96), MulDiv(picture.height(), dpi, 96));
  StretchDraw(picture, scaled, Rect{0, 0, scaled.width(), scaled.height()});
  return scaled;
}

}  // namespace

PictureList::PictureList(const char* resource, int size96, int dpi) : size_(MulDiv(size96, dpi, 96)) {
  const std::optional<Bitmap> strip = scaledPicture(resource, dpi);
  // A missing resource leaves the list null but size_ set, so a button can still be laid out and
  // painted without its picture.
  if (!strip || size_ <= 0) return;
  // A strip 64 pixels wide of 16-pixel pictures becomes 96 and 24 at 144 DPI, giving 4 pictures.
  const int count = strip->width() / size_;
  const HDC screen = GetDC(nullptr);
  const auto [info, bits] = DibOf(*strip);
  const HBITMAP pictures = CreateDIBitmap(screen, &info.bmiHeader, CBM_INIT, bits, &info, DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  list_ = ImageList_Create(size_, size_, ILC_COLOR24 | ILC_MASK, count, 0);
  ImageList_AddMasked(list_, pictures, kOutside);
  // The image list has copied the pixels, so the bitmap is ours to delete.
  DeleteObject(pictures);
}

PictureList::~PictureList() {
  if (list_ != nullptr) ImageList_Destroy(list_);
}

// The source is left with a null list, so that only one of the two destroys it.
PictureList::PictureList(PictureList&& other) noexcept
    : list_(std::exchange(other.list_, nullptr)), size_(other.size_) {}

PictureList& PictureList::operator=(PictureList&& other) noexcept {
  // Without this check a self-move would destroy the list and then keep its dead handle.
  if (this != &other) {
    if (list_ != nullptr) ImageList_Destroy(list_);
    list_ = std::exchange(other.list_, nullptr);
    size_ = other.size_;
  }
  return *this;
}

void PictureList::draw(HDC dc, int index, int x, int y, bool disabled) const {
  if (list_ == nullptr) return;
  IMAGELISTDRAWPARAMS params{};
  params.cbSize = sizeof params;
  params.himl = list_;
  params.i = index;
  params.hdcDst = dc;
  params.x = x;
  params.y = y;
  params.rgbBk = CLR_NONE;
  params.rgbFg = CLR_DEFAULT;
  params.fStyle = ILD_TRANSPARENT;
  params.fState = disabled ? ILS_SATURATE : ILS_NORMAL;
  ImageList_DrawIndirect(&params);
}

bool DrawResourcePicture(HDC dc, const char* name, int x, int y, int dpi) {
  const std::optional<Bitmap> picture = scaledPicture(name, dpi);
  if (!picture) return false;
  const auto [info, bits] = DibOf(*picture);
  SetDIBitsToDevice(dc, x, y, static_cast<DWORD>(picture->width()), static_cast<DWORD>(picture->height()), 0, 0, 0,
                    static_cast<UINT>(picture->height()), bits, &info, DIB_RGB_COLORS);
  return true;
}

std::map<int, PictureList> ButtonPictureLists(std::span<const ButtonPicture> buttons, int dpi) {
  std::map<int, PictureList> lists;
  // When an id repeats, emplace keeps the first picture. A button whose resource is missing still
  // gets an entry, one that draws nothing.
  for (const ButtonPicture& button : buttons) lists.emplace(button.id, PictureList(button.resource, button.size96, dpi));
  return lists;
}

}  // namespace orvanel
