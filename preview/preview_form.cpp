#include "preview/preview_form.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "bitmaps/drawing.h"
#include "base/geometry.h"
#include "platform/resource_loader.h"

namespace orvanel {

namespace {

constexpr int kTickInterval = 10;  // milliseconds

// The length from `low` to `high`: never negative, and without overflow whatever
// another program's window reports.
int extent(int low, int high) {
  const std::int64_t length = static_cast<std::int64_t>(high) - low;
  return static_cast<int>(std::clamp<std::int64_t>(length, 0, std::numeric_limits<int>::max()));
}

}  // namespace

TPreviewForm::TPreviewForm(FormHost& host, Timer& preTimer, ResourceLoader& resources,
                           PreviewParent& parent)
    : PreTimer(preTimer), host_(host), resources_(resources), parent_(parent) {
  PreTimer.setEnabled(false);
  PreTimer.setInterval(kTickInterval);
}

void TPreviewForm::FormCreate() {
  // A window already gone leaves nothing to cover; the first tick ends the preview.
  FitToParent(parent_.WindowRect().value_or(Rect{}));
  host_.removeTaskbarButton();
}

void TPreviewForm::FormShow() {
  ShipPic = std::make_unique<Bitmap>(resources_.LoadBitmapResource("PRESHIP"));
  ShipX = 1 - ShipPic->width();
  ShipY = CentredShipY();
  DrawShip();
  InvalidateScreen(ShipRect());
  PreTimer.setEnabled(true);
}

void TPreviewForm::PreTimerTimer() {
  if (!FollowParent()) return;
  Bitmap& screen = host_.screen();
  const Rect old = ShipRect();
  const int nextX = ShipX + 1 > PreviewWidth ? 1 - ShipPic->width() : ShipX + 1;
  // The old place and the new share their rows: one area holds every pixel the tick
  // may change. What it showed is kept, so that only the columns that change are marked.
  const Rect area = IntersectRect({std::min(old.Left, nextX), old.Top, std::max(old.Right, nextX + ShipPic->width()), old.Bottom},
                                  BoundsOf(screen));
  before_.setSize(area.width(), area.height());
  CopyRect(screen, area, before_, 0, 0);
  FillRect(screen, old, kBlack);
  ShipX = nextX;
  DrawShip();
  InvalidateChangedColumns(area);
}

void TPreviewForm::InvalidateChangedColumns(const Rect& area) {
  // A ship on black moved by one pixel changes only where its columns differ from their
  // neighbours': the window is sent those columns and nothing else.
  const Bitmap& screen = host_.screen();
  int first = area.Right;
  int last = area.Left - 1;
  for (int y = area.Top; y < area.Bottom; ++y) {
    const std::uint8_t* now = screen.row(y) + area.Left * Bitmap::kBytesPerPixel;
    const std::uint8_t* was = before_.row(y - area.Top);
    for (int x = area.Left; x < area.Right; ++x, now += Bitmap::kBytesPerPixel, was += Bitmap::kBytesPerPixel) {
      if (now[0] == was[0] && now[1] == was[1] && now[2] == was[2]) continue;
      first = std::min(first, x);
      last = std::max(last, x);
    }
  }
  if (first <= last) InvalidateScreen({first, area.Top, last + 1, area.Bottom});
}

void TPreviewForm::FormClose() {
  PreTimer.setEnabled(false);
  ShipPic.reset();
}

void TPreviewForm::FitToParent(const Rect& rect) {
  ParentRect = rect;
  PreviewWidth = extent(rect.Left, rect.Right);
  PreviewHeight = extent(rect.Top, rect.Bottom);
  host_.setBounds({0, 0, PreviewWidth, PreviewHeight});
  InvalidateScreen(BoundsOf(host_.screen()));
}

bool TPreviewForm::FollowParent() {
  const std::optional<Rect> rect = parent_.WindowRect();
  if (!rect) {
    // The system closed its preview window: no invisible preview may stay behind.
    host_.close();
    return false;
  }
  if (extent(rect->Left, rect->Right) == PreviewWidth && extent(rect->Top, rect->Bottom) == PreviewHeight) {
    ParentRect = *rect;
    return true;
  }
  // The new screen is black; the tick draws the picture again, centred on the new height.
  FitToParent(*rect);
  ShipY = CentredShipY();
  return true;
}

// Integer division truncates toward zero: a picture 3 pixels taller than the window sits
// at -1, one pixel taller at 0.
int TPreviewForm::CentredShipY() const { return (PreviewHeight - ShipPic->height()) / 2; }

Rect TPreviewForm::ShipRect() const {
  return {ShipX, ShipY, ShipX + ShipPic->width(), ShipY + ShipPic->height()};
}

void TPreviewForm::DrawShip() { CopyRect(*ShipPic, BoundsOf(*ShipPic), host_.screen(), ShipX, ShipY); }

void TPreviewForm::InvalidateScreen(const Rect& rect) {
  const Rect visible = IntersectRect(rect, BoundsOf(host_.screen()));
  if (!visible.empty()) host_.invalidate(visible);
}

}  // namespace orvanel
