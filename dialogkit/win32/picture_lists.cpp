#include "dialogkit/win32/picture_lists.h"

#include <utility>

namespace orvanel {

namespace {

constexpr COLORREF kOutside = RGB(255, 0, 255);

class ResourceBitmap {
 public:
  explicit ResourceBitmap(const char* name)
      : bitmap_(static_cast<HBITMAP>(
            LoadImageA(GetModuleHandleA(nullptr), name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION))) {}
  ~ResourceBitmap() {
    if (bitmap_ != nullptr) DeleteObject(bitmap_);
  }
  ResourceBitmap(const ResourceBitmap&) = delete;
  ResourceBitmap& operator=(const ResourceBitmap&) = delete;

  HBITMAP handle() const { return bitmap_; }
  SIZE size() const {
    BITMAP info{};
    GetObjectA(bitmap_, sizeof info, &info);
    return {info.bmWidth, info.bmHeight};
  }

 private:
  HBITMAP bitmap_;
};

// Copies `source` onto `dc` scaled by repeating pixels (no blending across edges).
void stretchCrisp(HDC dc, int x, int y, int width, int height, HBITMAP source, SIZE sourceSize) {
  const HDC sourceDc = CreateCompatibleDC(dc);
  const HGDIOBJ old = SelectObject(sourceDc, source);
  const int oldMode = SetStretchBltMode(dc, COLORONCOLOR);
  StretchBlt(dc, x, y, width, height, sourceDc, 0, 0, sourceSize.cx, sourceSize.cy, SRCCOPY);
  SetStretchBltMode(dc, oldMode);
  SelectObject(sourceDc, old);
  DeleteDC(sourceDc);
}

}  // namespace

PictureList::PictureList(const char* resource, int size96, int dpi) : size_(MulDiv(size96, dpi, 96)) {
  const ResourceBitmap strip(resource);
  if (strip.handle() == nullptr) return;
  const SIZE stripSize = strip.size();
  const int count = stripSize.cx / size96;
  const HDC screen = GetDC(nullptr);
  const HBITMAP scaled = CreateCompatibleBitmap(screen, size_ * count, size_);
  const HDC dc = CreateCompatibleDC(screen);
  const HGDIOBJ old = SelectObject(dc, scaled);
  stretchCrisp(dc, 0, 0, size_ * count, size_, strip.handle(), {count * size96, size96});
  SelectObject(dc, old);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  list_ = ImageList_Create(size_, size_, ILC_COLOR24 | ILC_MASK, count, 0);
  ImageList_AddMasked(list_, scaled, kOutside);
  DeleteObject(scaled);
}

PictureList::~PictureList() {
  if (list_ != nullptr) ImageList_Destroy(list_);
}

PictureList::PictureList(PictureList&& other) noexcept
    : list_(std::exchange(other.list_, nullptr)), size_(other.size_) {}

PictureList& PictureList::operator=(PictureList&& other) noexcept {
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
  const ResourceBitmap picture(name);
  if (picture.handle() == nullptr) return false;
  const SIZE size = picture.size();
  stretchCrisp(dc, x, y, MulDiv(size.cx, dpi, 96), MulDiv(size.cy, dpi, 96), picture.handle(), size);
  return true;
}

}  // namespace orvanel
