/*
 * Connects the ship file editor's controls to a ShipFileModel. Clicks other than Cancel go through
 * onCommand into run, which copies the controls into the model, calls one handler and copies the
 * model back. The spin arrows write only their field, and the model takes that text at the next
 * read. The two colours and the chosen facing are painted from the model by onMessage and
 * onDrawItem, so showControls has to invalidate the controls that show them.
 */
#include "config/win32/ship_file_form.h"

#include <commctrl.h>

#include <cstdint>

#include "config/dialog_layouts.h"
#include "config/editor_ids.h"
#include "dialogkit/win32/picture_button.h"

namespace orvanel {

namespace {

// Every picture button of the editor and its 16 x 16 picture.
constexpr ButtonPicture kEditorButtonPictures[] = {
    {IDC_ADDBMPBTN, "BTN_ADDBMP", 16},
    {IDC_HITPOSBTN, "BTN_PICKPOS", 16},
    {IDC_LEFTSBTN, "BTN_FACE_LEFT", 16},
    {IDC_RIGHTSBTN, "BTN_FACE_RIGHT", 16},
    {IDC_TRANSCOLORBTN, "BTN_PICKCOLOUR", 16},
    {IDC_PHASERPOSBTN, "BTN_PICKPOS", 16},
    {IDC_PHASERCOLOURBTN, "BTN_CHOOSECOLOUR", 16},
};

// What PhaserCheck enables, and what TransparentCheck enables.
constexpr int kPhaserControls[] = {
    IDC_PHASERBOX,        IDC_PHASERWIDTHLBL,  IDC_PHASERCOLOURLBL, IDC_PHASERFROMLBL,   IDC_PHASERXLBL,
    IDC_PHASERYLBL,       IDC_PHASERXEDIT,     IDC_PHASERYEDIT,     IDC_PHASERWIDTHSPIN, IDC_PHASERWIDTHARROWS,
    IDC_PHASERCOLOUREDIT, IDC_PHASERCOLOURBTN, IDC_PHASERPOSBTN,
};
constexpr int kTransparentControls[] = {IDC_TRANSCOLOREDIT, IDC_TRANSCOLORLBL, IDC_TRANSCOLORBTN};

void setText(HWND window, const std::string& text) {
  // Only a change is written, so that the caret of a field being typed in stays put.
  if (WindowText(window) != text) SetWindowTextA(window, text.c_str());
}

}  // namespace

TShipFileForm::TShipFileForm(Application& app, ShipFileModel& model)
    : DialogWindow(app, kShipFileLayout), model_(model) {}

TShipFileForm::~TShipFileForm() {
  if (transBrush_ != nullptr) DeleteObject(transBrush_);
  if (phaserBrush_ != nullptr) DeleteObject(phaserBrush_);
}

bool TShipFileForm::Execute(HWND owner) { return runModal(owner) == IDOK; }

void TShipFileForm::onInitDialog() {
  // The arrows keep no value (the field does): a position amid an upward range lets
  // both arrows report a step.
  for (const int id : {IDC_SHIELDHITSARROWS, IDC_PHASERWIDTHARROWS}) {
    // With the range 0 to 2 and the position 1, a step up reports +1 and a step down -1. onNotify
    // then refuses the move, so the position stays 1 and neither arrow runs into an end.
    SendMessageA(item(id), UDM_SETRANGE32, 0, 2);
    SendMessageA(item(id), UDM_SETPOS32, 0, 1);
  }
  // buttonPictures_ is filled only there, and without it onDrawItem finds no picture to draw.
  onDpiChanged();
  showControls();
}

void TShipFileForm::onDpiChanged() {
  buttonPictures_ = ButtonPictureLists(kEditorButtonPictures, dpi());
  InvalidateRect(handle(), nullptr, TRUE);
}

// Reading first matters even for a handler that ignores the fields: showControls would otherwise
// write the model's old texts over what the user has just typed.
void TShipFileForm::run(const std::function<void()>& handler) {
  readControls();
  handler();
  showControls();
}

// The fields are taken as plain text, so a half-typed number reaches the model as it stands. The
// picture list, the colours and the facing are not read, as they change only in the model.
void TShipFileForm::readControls() {
  model_.BmpFileCombo = WindowText(item(IDC_BMPFILECOMBO));
  model_.HitXEdit = WindowText(item(IDC_HITXEDIT));
  model_.HitYEdit = WindowText(item(IDC_HITYEDIT));
  model_.ShieldHitsSpin = WindowText(item(IDC_SHIELDHITSSPIN));
  model_.TransparentCheck = IsChecked(item(IDC_TRANSPARENTCHECK));
  model_.PhaserCheck = IsChecked(item(IDC_PHASERCHECK));
  model_.PhaserXEdit = WindowText(item(IDC_PHASERXEDIT));
  model_.PhaserYEdit = WindowText(item(IDC_PHASERYEDIT));
  model_.PhaserWidthSpin = WindowText(item(IDC_PHASERWIDTHSPIN));
}

void TShipFileForm::showControls() {
  showPictureList();
  setText(item(IDC_BMPFILECOMBO), model_.BmpFileCombo);
  setText(item(IDC_HITXEDIT), model_.HitXEdit);
  setText(item(IDC_HITYEDIT), model_.HitYEdit);
  setText(item(IDC_SHIELDHITSSPIN), model_.ShieldHitsSpin);
  SetChecked(item(IDC_TRANSPARENTCHECK), model_.TransparentCheck);
  SetChecked(item(IDC_PHASERCHECK), model_.PhaserCheck);
  setText(item(IDC_PHASERXEDIT), model_.PhaserXEdit);
  setText(item(IDC_PHASERYEDIT), model_.PhaserYEdit);
  setText(item(IDC_PHASERWIDTHSPIN), model_.PhaserWidthSpin);
  enableControls();
  for (const int id : {IDC_LEFTSBTN, IDC_RIGHTSBTN, IDC_TRANSCOLOREDIT, IDC_PHASERCOLOUREDIT})
    InvalidateRect(item(id), nullptr, TRUE);
}

void TShipFileForm::showPictureList() {
  const HWND combo = item(IDC_BMPFILECOMBO);
  std::vector<std::string> shown;
  const auto count = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
  for (int index = 0; index < count; ++index) {
    // The length leaves out the closing zero that CB_GETLBTEXT writes, so the string gets one
    // character more and loses it again: a 7-character name is read into 8 and cut back to 7.
    std::string text(static_cast<std::size_t>(SendMessageA(combo, CB_GETLBTEXTLEN, index, 0)) + 1, '\0');
    SendMessageA(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
    text.resize(text.size() - 1);
    shown.push_back(std::move(text));
  }
  // showControls comes here after each handler; leaving an equal list alone keeps its selection
  // and spares a redraw. The same names in another order count as a change.
  if (shown == model_.BmpFileItems) return;
  // Clearing the list leaves the typed text alone, as the user expects.
  const std::string typed = WindowText(combo);
  SendMessageA(combo, WM_SETREDRAW, FALSE, 0);
  // CB_RESETCONTENT empties the edit part along with the list, which is why the text was saved and
  // is written back after the refill.
  SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  for (const std::string& name : model_.BmpFileItems)
    SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
  SetWindowTextA(combo, typed.c_str());
  SendMessageA(combo, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(combo, nullptr, TRUE);
}

void TShipFileForm::enableControls() {
  for (const int id : kTransparentControls) EnableWindow(item(id), model_.TransparentCheck);
  for (const int id : kPhaserControls) EnableWindow(item(id), model_.PhaserCheck);
}

bool TShipFileForm::onCommand(int id, int code, HWND) {
  if (id == IDC_BMPFILECOMBO && code == CBN_SELCHANGE) {
    // The chosen item is the text from now on (the edit part follows only later).
    const HWND combo = item(id);
    // The index counts rows of the drop-down but is used on BmpFileItems, so both must hold the
    // names in the same order. It is -1 when no row is chosen, which leaves the text as it is.
    const auto index = SendMessageA(combo, CB_GETCURSEL, 0, 0);
    if (index >= 0 && static_cast<std::size_t>(index) < model_.BmpFileItems.size()) {
      SetWindowTextA(combo, model_.BmpFileItems[static_cast<std::size_t>(index)].c_str());
    }
    return true;
  }
  if (code != BN_CLICKED) return false;
  switch (id) {
    case IDOK: {
      // The answer waits here until run has finished, so the dialog ends only after showControls
      // has written to its controls.
      bool close = false;
      run([&] { close = model_.OKBtnClick(); });
      if (close) endModal(IDOK);
      return true;
    }
    case IDCANCEL:
      readControls();
      endModal(IDCANCEL);
      return true;
    case IDHELP: run([&] { model_.HelpBtnClick(); }); return true;
    case IDC_ADDBMPBTN: run([&] { model_.AddBmpBtnClick(); }); return true;
    case IDC_HITPOSBTN: run([&] { model_.HitPosBtnClick(); }); return true;
    case IDC_PHASERPOSBTN: run([&] { model_.PhaserPosBtnClick(); }); return true;
    case IDC_TRANSCOLORBTN: run([&] { model_.TransColorBtnClick(); }); return true;
    case IDC_PHASERCOLOURBTN: run([&] { model_.PhaserColourBtnClick(); }); return true;
    case IDC_LEFTSBTN: run([&] { model_.RightSBtnDown = false; }); return true;
    case IDC_RIGHTSBTN: run([&] { model_.RightSBtnDown = true; }); return true;
    case IDC_TRANSPARENTCHECK:
    // An empty handler is enough: run reads the new tick into the model, and enableControls then
    // enables or greys the controls that depend on it.
    case IDC_PHASERCHECK: run([] {}); return true;
    default: return false;
  }
}

bool TShipFileForm::onNotify(const NMHDR& header, LRESULT& result) {
  if (header.code != UDN_DELTAPOS) return false;
  const int field = header.idFrom == IDC_SHIELDHITSARROWS    ? IDC_SHIELDHITSSPIN
                    : header.idFrom == IDC_PHASERWIDTHARROWS ? IDC_PHASERWIDTHSPIN
                                                             : 0;
  if (field == 0) return false;
  // The arrows step from what the field holds; their range runs upwards (see
  // onInitDialog), so the up arrow counts up.
  const auto& delta = reinterpret_cast<const NMUPDOWN&>(header);
  // The sum is made in 64 bits: a field at 2147483647 stepped up by 1 gives 2147483648 without
  // overflow, fails the range test and keeps its text.
  const long long value = static_cast<long long>(ShipFileModel::SpinValue(WindowText(item(field)))) + delta.iDelta;
  if (value >= INT32_MIN && value <= INT32_MAX) setText(item(field), std::to_string(value));
  result = TRUE;  // the arrows keep no position of their own
  return true;
}

bool TShipFileForm::onDrawItem(const DRAWITEMSTRUCT& draw) {
  const auto picture = buttonPictures_.find(static_cast<int>(draw.CtlID));
  if (picture == buttonPictures_.end()) return false;
  const bool down =
      (draw.CtlID == IDC_RIGHTSBTN && model_.RightSBtnDown) || (draw.CtlID == IDC_LEFTSBTN && !model_.RightSBtnDown);
  DrawPictureButton(draw, picture->second, 0, down);
  return true;
}

// Each request makes a fresh brush and deletes the field's last one, so a changed model colour
// shows at the next paint. The form keeps ownership: a brush returned here is valid until the next
// request for the same field or the end of the form.
HBRUSH TShipFileForm::colourBrush(int id) {
  HBRUSH& brush = id == IDC_TRANSCOLOREDIT ? transBrush_ : phaserBrush_;
  const Color colour = id == IDC_TRANSCOLOREDIT ? model_.TransColor : model_.PhaserColour;
  if (brush != nullptr) DeleteObject(brush);
  brush = CreateSolidBrush(static_cast<COLORREF>(colour));  // both are 0x00BBGGRR
  return brush;
}

bool TShipFileForm::onMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    // A read-only or disabled edit asks for its colours with WM_CTLCOLORSTATIC, an enabled
    // writable one with WM_CTLCOLOREDIT.
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT: {
      const int id = GetDlgCtrlID(reinterpret_cast<HWND>(lParam));
      if (id != IDC_TRANSCOLOREDIT && id != IDC_PHASERCOLOUREDIT) return false;
      result = reinterpret_cast<LRESULT>(colourBrush(id));
      return true;
    }
    case WM_ACTIVATEAPP:
      // Pictures may have come or gone while the user was in another program. The
      // properties dialog waits with its own refresh until the editor has closed.
      if (wParam != FALSE) PostMessageA(handle(), kRefreshListMessage, 0, 0);
      return false;
    case kRefreshListMessage: run([this] { model_.RefreshBmpList(model_.Folder()); }); return true;
    default: return false;
  }
}

}  // namespace orvanel
