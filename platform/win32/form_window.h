// FormWindow: the window of one form, the base of every form class on Windows.
//
// The window is created hidden, in the constructor, owned by the application window
// (or as a child of `parent`), with the form's class name as its window class, so that
// tools and tests find it by name. Messages reach handleMessage(); an exception that
// escapes a handler goes to the application's error box. When the window is destroyed
// FormClose() runs and the application learns of it (ending the program for the main
// form).
#pragma once

#include <windows.h>

#include <string>

#include "platform/win32/application.h"

namespace orvanel {

struct FormStyle {
  std::string className;  // the form's class name: "TMainForm", "TPreviewForm"
  std::string caption;
  DWORD style = WS_POPUP;
  DWORD exStyle = 0;
  RECT bounds{};           // the window's rectangle, in screen (or parent) pixels
  HWND parent = nullptr;   // with WS_CHILD, the parent; otherwise owned by the application
  HBRUSH background = nullptr;
  UINT classStyle = CS_DBLCLKS;  // the window class's style
};

class FormWindow : public AppForm {
 public:
  ~FormWindow() override;
  FormWindow(const FormWindow&) = delete;
  FormWindow& operator=(const FormWindow&) = delete;

  HWND handle() const override { return window_; }
  void Show() override;
  // Destroys the window: FormClose runs, and closing the main form ends the program.
  void Close();

 protected:
  FormWindow(Application& app, const FormStyle& style);
  Application& app() const { return app_; }

  // One message for this window; the default handling is the system's.
  virtual LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  virtual void FormClose() {}

 private:
  static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  Application& app_;
  HWND window_ = nullptr;
};

}  // namespace orvanel
