// TPreviewForm: the small animation in the system's preview window, as a portable class.
//
// The picture "PRESHIP" glides one pixel to the right on every tick of PreTimer (10 ms),
// from where only its rightmost column shows at the left edge (ShipX = 1 - its width)
// until it lies just outside the right edge (ShipX = PreviewWidth), then starts over,
// centred vertically (the quotient truncated toward zero) on black. The form draws into
// host.screen(), which it keeps the size of the preview window, and marks what it
// changed: of the area a tick draws on, only the columns whose pixels changed, so the
// window gets as little as the moving picture needs. On every tick it first asks its
// PreviewParent: when the window is gone the form closes (ending the program), and when
// the window's size has changed the form takes the new size, centres the picture again
// and keeps its x. The host calls the handlers one at a time: FormCreate, FormShow,
// then PreTimerTimer, and FormClose.
#pragma once

#include <memory>

#include "bitmaps/bitmap.h"
#include "platform/form_host.h"
#include "preview/preview_parent.h"

namespace orvanel {

class ResourceLoader;

class TPreviewForm {
 public:
  TPreviewForm(FormHost& host, Timer& preTimer, ResourceLoader& resources, PreviewParent& parent);

  void FormCreate();
  void FormShow();
  void PreTimerTimer();
  void FormClose();

  // The form's state, open to the host and to tests as a form's fields are.
  Timer& PreTimer;
  Rect ParentRect;
  int PreviewWidth = 0;
  int PreviewHeight = 0;
  std::unique_ptr<Bitmap> ShipPic;
  int ShipX = 0;
  int ShipY = 0;

 private:
  // Takes the size of the preview window whose rectangle is `rect`.
  void FitToParent(const Rect& rect);
  // Follows the preview window; false when it is gone and the form has closed.
  bool FollowParent();
  int CentredShipY() const;
  Rect ShipRect() const;
  void DrawShip();
  // Marks the part of `rect` that lies on the screen.
  void InvalidateScreen(const Rect& rect);
  // Marks the columns of `area` (on the screen) whose pixels differ from before_.
  void InvalidateChangedColumns(const Rect& area);

  FormHost& host_;
  ResourceLoader& resources_;
  PreviewParent& parent_;
  // What the screen showed where a tick draws, before it drew: reused tick after tick.
  Bitmap before_;
};

}  // namespace orvanel
