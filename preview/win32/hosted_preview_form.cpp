#include "preview/win32/hosted_preview_form.h"

#include <chrono>

#include "platform/wakefulness.h"
#include "platform/win32/resource_loader.h"
#include "preview/preview_form.h"

namespace orvanel {

namespace {

// Asks the system at most every so often and answers from the last answer in between:
// under Wine each question about another program's window is a request to its server,
// more than the rest of a tick costs. A window that changes size or goes is followed a
// moment later; the preview's own window goes with it at once anyway.
class PreviewParentWindow : public PreviewParent {
 public:
  explicit PreviewParentWindow(HWND window) : window_(window) {}

  std::optional<Rect> WindowRect() const override {
    const auto now = std::chrono::steady_clock::now();
    if (asked_ && now - askedAt_ < Wakefulness::kLookInterval) return rect_;
    asked_ = true;
    askedAt_ = now;
    RECT rect{};
    // Fails for a window that is gone: one call to the system, not two.
    rect_ = GetWindowRect(window_, &rect) ? std::optional<Rect>(Rect{rect.left, rect.top, rect.right, rect.bottom})
                                          : std::nullopt;
    return rect_;
  }

 private:
  HWND window_;
  mutable bool asked_ = false;
  mutable std::chrono::steady_clock::time_point askedAt_;
  mutable std::optional<Rect> rect_;
};

class HostedPreviewForm : public SceneForm {
 public:
  HostedPreviewForm(SceneWindow& window, HWND parentWnd)
      : parent_(parentWnd), form_(window, window, resources_, parent_) {}

  void FormCreate() override { form_.FormCreate(); }
  void FormShow() override { form_.FormShow(); }
  void FormClose() override { form_.FormClose(); }
  void TimerTick() override { form_.PreTimerTimer(); }

 private:
  PreviewParentWindow parent_;
  Win32ResourceLoader resources_;
  TPreviewForm form_;
};

}  // namespace

FormStyle PreviewWindowStyle(HWND parentWnd) {
  FormStyle style;
  style.className = "TPreviewForm";
  style.caption = "Preview";
  // Nothing but child and visible: no border, no caption, no clipping bits.
  style.style = WS_CHILD | WS_VISIBLE;
  style.parent = parentWnd;
  style.background = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  return style;
}

std::unique_ptr<SceneForm> MakeHostedPreviewForm(SceneWindow& window, HWND parentWnd) {
  return std::make_unique<HostedPreviewForm>(window, parentWnd);
}

}  // namespace orvanel
