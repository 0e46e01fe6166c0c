// DialogWindow: the base of our dialogs, a Win32 dialog built from its layout
// (dialogkit/dialog_layout.h). The dialog manager makes an empty frame
// (dialog_template.h); the window then creates every control of the layout in its
// order, at its place scaled from 96 DPI to the window's DPI, with the layout's fonts,
// and sizes itself to the layout's client area. When the window moves to a screen of
// another DPI (WM_DPICHANGED) it scales places, fonts and size again, and so do its
// pages; the system's own scaling of dialogs is switched off, so nothing is scaled twice.
// Dialogs are per-monitor DPI aware (v2) whatever the process is. The dialog manager
// keeps the keyboard: Tab order (the layout's order), Enter for the default button, Esc
// and the close box for Cancel.
//
// Messages reach the handlers of the derived dialog: onInitDialog once the controls
// stand, onCommand, onNotify, onDrawItem and, for the rest, onMessage. The kit answers
// the drop-down lists' WM_MEASUREITEM itself, from the layout.
// An exception escaping a handler goes to the application's error box. A control with
// a hint in the layout shows it as its tool tip; a picture button also has it as its
// text, which names it for accessibility tools. A dialog is used one of three ways:
// modeless (createModeless, the main form of the configuration), modal (runModal, the
// companions), or as a page inside another dialog (createPage), whose commands,
// notifications and drawing go to that dialog.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "dialogkit/dialog_layout.h"
#include "dialogkit/win32/dialog_template.h"
#include "platform/win32/application.h"

namespace orvanel {

class DialogWindow : public AppForm {
 public:
  ~DialogWindow() override;
  DialogWindow(const DialogWindow&) = delete;
  DialogWindow& operator=(const DialogWindow&) = delete;

  HWND handle() const override { return window_; }
  // Shows a modeless dialog (created by createModeless).
  void Show() override;

  HWND item(int id) const { return GetDlgItem(window_, id); }
  const DialogLayout& layout() const { return layout_; }
  // The window's DPI, and a length at 96 DPI scaled to it.
  int dpi() const { return dpi_; }
  int scaled(int pixels96) const { return ScaledEdge(pixels96, dpi_); }

 protected:
  DialogWindow(Application& app, const DialogLayout& layout);
  Application& app() const { return app_; }

  void createModeless(HWND owner);
  // Shows the dialog modally over `owner`; the result is what endModal gave.
  INT_PTR runModal(HWND owner);
  void endModal(INT_PTR result);
  // Makes the dialog a page of `parent`; its messages go to `parent`'s handlers.
  void createPage(DialogWindow& parent);
  // Destroys a modeless dialog or a page; the application learns of it.
  void destroy();

  virtual void onInitDialog() {}
  virtual bool onCommand(int /*id*/, int /*code*/, HWND /*control*/) { return false; }
  virtual bool onNotify(const NMHDR& /*header*/, LRESULT& /*result*/) { return false; }
  virtual bool onDrawItem(const DRAWITEMSTRUCT& /*draw*/) { return false; }
  virtual bool onMessage(UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/, LRESULT& /*result*/) {
    return false;
  }
  // The dialog's window is gone.
  virtual void onDestroy() {}
  // The DPI changed; the controls stand at their new places already.
  virtual void onDpiChanged() {}

 private:
  static INT_PTR CALLBACK dialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  INT_PTR dispatch(UINT message, WPARAM wParam, LPARAM lParam);
  bool handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  bool measureDropDown(MEASUREITEMSTRUCT& measure) const;
  void createControls();
  // Scales fonts, places and size to `dpi`, the pages' too.
  void applyDpi(int dpi, const RECT* suggested);
  // Sizes the window to the layout's client area; a top-level window keeps the top-left
  // of `suggested`, or is centred when there is none.
  void sizeWindow(const RECT* suggested);
  // Makes the fonts for the DPI, and gives them to the controls that stand.
  void makeFonts();
  // The font of the layout's control `index`.
  HFONT fontOf(std::size_t index) const;
  void freeFonts();
  void addHints();

  Application& app_;
  const DialogLayout& layout_;
  DialogFrameTemplate template_;
  HWND window_ = nullptr;
  DialogWindow* pageOwner_ = nullptr;
  std::vector<DialogWindow*> pages_;
  bool modal_ = false;
  int dpi_ = 96;
  HFONT dialogFont_ = nullptr;
  std::vector<HFONT> controlFonts_;  // by the layout's controls; none: the dialog's
  HWND tooltip_ = nullptr;
};

// The system's DPI of a window (96 where the system cannot say).
int WindowDpi(HWND window);

// The font `font` (its height in pixels at 96 DPI) at `dpi`, as the dialogs draw text;
// the caller deletes it.
HFONT MakeDialogFont(const LayoutFont& font, int dpi);

// The outside size of a top-level window whose client area is `client` at `dpi`, as the
// system's metrics for that DPI give it.
SIZE FrameSize(HWND window, SIZE client, int dpi);

// Puts a top-level window's top-left corner at `topLeft` and makes its client area
// exactly `client`, whatever the frame the system draws.
void SetClientArea(HWND window, POINT topLeft, SIZE client, int dpi);

// A window's text: a control's caption or what it holds.
std::string WindowText(HWND window);

// Whether a check box or a toggle button is checked; checks or clears it, sending
// nothing when it already stands so.
bool IsChecked(HWND button);
void SetChecked(HWND button, bool checked);

}  // namespace orvanel
