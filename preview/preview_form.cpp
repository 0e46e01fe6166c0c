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
constexpr Color kBlack = 0;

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
  const Rect old = ShipRect();
  FillRect(host_.screen(), old, kBlack);
  ++ShipX;
  if (ShipX > PreviewWidth) ShipX = 1 - ShipPic->width();
  DrawShip();
  // One copy to the window for the old place and the new: they share their rows.
  const Rect now = ShipRect();
  InvalidateScreen({std::min(old.Left, now.Left), now.Top, std::max(old.Right, now.Right), now.Bottom});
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
