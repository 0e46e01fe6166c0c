#include "preview/win32/hosted_preview_form.h"

#include "platform/win32/resource_loader.h"
#include "preview/preview_form.h"

namespace orvanel {

namespace {

class PreviewParentWindow : public PreviewParent {
 public:
  explicit PreviewParentWindow(HWND window) : window_(window) {}

  std::optional<Rect> WindowRect() const override {
    RECT rect{};
    // Fails for a window that is gone: one call to the system per tick, not two.
    if (!GetWindowRect(window_, &rect)) return std::nullopt;
    return Rect{rect.left, rect.top, rect.right, rect.bottom};
  }

 private:
  HWND window_;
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
