// DialogWindow: the base of our dialogs, a Win32 dialog made from a DIALOGEX resource of
// ours (see dialog_template.h) that places its controls itself, in pixels scaled from
// 96 DPI to the window's DPI, and follows the window when it moves to a screen of
// another DPI. The dialog manager keeps its part: Tab order (the template's order, our
// layouts list controls in reading order), Enter for the default button, Esc and the
// close box for IDCANCEL.
//
// Messages reach the handlers of the derived dialog: onInitDialog once the controls
// stand, onCommand, onNotify, onDrawItem, onMeasureItem and, for the rest, onMessage.
// An exception escaping a handler goes to the application's error box. A control whose
// id has a string at hintBase + id in the program's string table shows it as its tool
// tip. A dialog is used one of three ways: modeless (createModeless, the main form of
// the configuration), modal (runModal, the companions), or as a page inside another
// dialog (createPage), whose commands, notifications and drawing go to that dialog.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "platform/win32/application.h"
#include "dialogkit/win32/dialog_template.h"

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
  // The window's DPI, and a length at 96 DPI scaled to it.
  int dpi() const { return dpi_; }
  int scaled(int pixels96) const { return MulDiv(pixels96, dpi_, 96); }

 protected:
  DialogWindow(Application& app, const char* templateName, int hintBase = 0);
  Application& app() const { return app_; }

  void createModeless(HWND owner);
  // Shows the dialog modally over `owner`; the result is what endModal gave.
  INT_PTR runModal(HWND owner);
  void endModal(INT_PTR result);
  // Makes the dialog a page of `parent`; its messages go to `parent`'s handlers.
  void createPage(DialogWindow& parent);
  // Destroys a modeless dialog or a page; the application learns of it.
  void destroy();

  // A font for one control, in place of the dialog's font, kept across DPI changes.
  void setControlFont(int id, const wchar_t* face, int points, bool bold = false);

  virtual void onInitDialog() {}
  virtual bool onCommand(int /*id*/, int /*code*/, HWND /*control*/) { return false; }
  virtual bool onNotify(const NMHDR& /*header*/, LRESULT& /*result*/) { return false; }
  virtual bool onDrawItem(const DRAWITEMSTRUCT& /*draw*/) { return false; }
  virtual bool onMeasureItem(MEASUREITEMSTRUCT& /*measure*/) { return false; }
  virtual bool onMessage(UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/, LRESULT& /*result*/) {
    return false;
  }
  // The dialog's window is gone.
  virtual void onDestroy() {}
  // The DPI changed; the controls stand at their new places already.
  virtual void onDpiChanged() {}

 private:
  struct ControlFont {
    int id;
    std::wstring face;
    int points;
    bool bold;
    HFONT font = nullptr;
  };

  static INT_PTR CALLBACK dialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  INT_PTR dispatch(UINT message, WPARAM wParam, LPARAM lParam);
  bool handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  void applyLayout(const RECT* suggested);
  void makeFonts();
  void freeFonts();
  void addHints();

  Application& app_;
  const char* templateName_;
  int hintBase_;
  DialogLayout layout_;
  HWND window_ = nullptr;
  DialogWindow* pageOwner_ = nullptr;
  std::vector<DialogWindow*> pages_;
  bool modal_ = false;
  int dpi_ = 96;
  HFONT dialogFont_ = nullptr;
  std::vector<ControlFont> controlFonts_;
  HWND tooltip_ = nullptr;
};

// The system's DPI of a window (96 where the system cannot say).
int WindowDpi(HWND window);

// The font `face` of `points` points at `dpi`, normal or bold, as the dialogs draw text;
// the caller deletes it.
HFONT MakeDialogFont(const std::wstring& face, int points, bool bold, int dpi);

// A window's text: a control's caption or what it holds.
std::string WindowText(HWND window);

}  // namespace orvanel
