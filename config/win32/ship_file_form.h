// TShipFileForm: the ship file editor ("SHIPFILE"), shown modally when the model's
// EditShipFile asks for it. It binds its controls to the ShipFileModel, which decides
// everything: before a handler runs the model takes what the controls show, and after
// it the controls show the model again. OK closes the editor only when the model's
// OKBtnClick agrees (the values passed and the file was written); Cancel, Esc and the
// close box close it without writing. Either way the model keeps what the controls
// showed, so the next new ship starts with the shield count shown last.
//
// The two colours show as the background of their read-only fields; the facing buttons
// are one group of two toggles of which exactly one is down; the spin fields' arrows
// step the integer in their field (a text that is no integer counts as 0).
#pragma once

#include <windows.h>

#include <functional>
#include <map>

#include "config/ship_file_model.h"
#include "config/win32/win32_config_services.h"
#include "dialogkit/win32/dialog_window.h"
#include "dialogkit/win32/picture_lists.h"

namespace orvanel {

class TShipFileForm : public DialogWindow, public ModalDialog {
 public:
  TShipFileForm(Application& app, ShipFileModel& model);
  ~TShipFileForm() override;

  bool Execute(HWND owner) override;

 protected:
  void onInitDialog() override;
  bool onCommand(int id, int code, HWND control) override;
  bool onNotify(const NMHDR& header, LRESULT& result) override;
  bool onDrawItem(const DRAWITEMSTRUCT& draw) override;
  bool onMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  void onDpiChanged() override;

 private:
  static constexpr UINT kRefreshListMessage = WM_APP + 1;

  // Runs a model handler with the model up to date, then shows the model again.
  void run(const std::function<void()>& handler);
  void readControls();
  void showControls();
  void showPictureList();
  void enableControls();
  HBRUSH colourBrush(int id);

  ShipFileModel& model_;
  std::map<int, PictureList> buttonPictures_;
  HBRUSH transBrush_ = nullptr;
  HBRUSH phaserBrush_ = nullptr;
};

}  // namespace orvanel
