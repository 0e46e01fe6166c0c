// TGetPosForm: the position picker ("GETPOS"), a tool window shown modally when the
// GetPosModel asks for it. It shows the model's picture at its natural size, scaled with
// the window's DPI as everything else, in a 40-pixel margin with a sunken frame, under the "SELECTPOS" cursor, and a status bar whose
// panel 0 is a swatch of the model's Swatch and panel 1 its StatusText.
//
// Mouse moves over the picture go to ImageMouseMove; a press on the picture captures
// the mouse, and its release, wherever it happens, goes to ImageMouseUp and closes the
// picker with OK. Positions are picture coordinates at every DPI. A picture too large
// for the work area of the screen is shown in a scrolling view that fits it, and the
// scroll offset is added to every position before it is turned into picture
// coordinates. The close box and Esc close without a pick.
#pragma once

#include <windows.h>

#include "config/get_pos_model.h"
#include "config/win32/win32_config_services.h"
#include "dialogkit/win32/dialog_window.h"

namespace orvanel {

class TGetPosForm : public DialogWindow, public ModalDialog {
 public:
  TGetPosForm(Application& app, GetPosModel& model);

  bool Execute(HWND owner) override;

 protected:
  void onInitDialog() override;
  bool onCommand(int id, int code, HWND control) override;
  bool onDrawItem(const DRAWITEMSTRUCT& draw) override;
  bool onMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  void onDpiChanged() override;

 private:
  static LRESULT CALLBACK imageProc(HWND image, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT imageMessage(HWND image, UINT message, WPARAM wParam, LPARAM lParam);

  // Sizes the window to the picture (or to the work area) and places the image and bar;
  // the window is centred over its owner, or else keeps its place.
  void placeControls(bool centred);
  void showStatus();
  void paintImage(HWND image);
  void scroll(int bar, int code, int wheelLines = 0);
  // The picture's size as the picker shows it at the window's DPI.
  SIZE shownSize() const;
  // The picture coordinates of a point in the image's client area.
  POINT picturePoint(LPARAM lParam) const;

  GetPosModel& model_;
  HCURSOR cursor_ = nullptr;
  POINT scroll_{};  // the picture's pixel at the view's top-left corner
  bool pressed_ = false;
};

}  // namespace orvanel
