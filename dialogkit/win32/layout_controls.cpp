#include "dialogkit/win32/layout_controls.h"

#include <commctrl.h>

#include <stdexcept>
#include <string>

namespace orvanel {

namespace {

struct WindowKind {
  const char* className;
  DWORD style;
  DWORD exStyle = 0;
};

WindowKind windowKind(const ControlLayout& control) {
  const unsigned flags = control.flags;
  const DWORD clickable = (flags & kClickable) != 0 ? SS_NOTIFY : 0;
  switch (control.kind) {
    case ControlKind::Label:
      // A path may hold "&", which is no mnemonic.
      if ((flags & kPathEllipsis) != 0) {
        return {"STATIC", SS_LEFT | SS_PATHELLIPSIS | SS_NOPREFIX | WS_GROUP | clickable};
      }
      return {"STATIC", ((flags & kNoWrap) != 0 ? SS_LEFTNOWORDWRAP : SS_LEFT) | WS_GROUP | clickable};
    case ControlKind::CentredLabel: return {"STATIC", SS_CENTER | WS_GROUP | clickable};
    case ControlKind::Edit:
      return {"EDIT", (flags & kReadOnly) != 0 ? DWORD{ES_READONLY} : DWORD{ES_AUTOHSCROLL}, WS_EX_CLIENTEDGE};
    case ControlKind::Button: return {"BUTTON", BS_PUSHBUTTON};
    case ControlKind::DefaultButton: return {"BUTTON", BS_DEFPUSHBUTTON};
    case ControlKind::PictureButton: return {"BUTTON", BS_OWNERDRAW};
    case ControlKind::PictureToggle: return {"BUTTON", BS_AUTOCHECKBOX | BS_PUSHLIKE};
    case ControlKind::CheckBox: return {"BUTTON", BS_AUTOCHECKBOX};
    case ControlKind::GroupBox: return {"BUTTON", BS_GROUPBOX};
    case ControlKind::CaptionPanel: return {"STATIC", SS_CENTER | SS_CENTERIMAGE | SS_SUNKEN};
    case ControlKind::Picture: return {"STATIC", SS_OWNERDRAW | clickable};
    case ControlKind::DropDownList:
      return {"COMBOBOX", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL};
    case ControlKind::DropDownEdit: return {"COMBOBOX", CBS_DROPDOWN | CBS_SORT | CBS_AUTOHSCROLL | WS_VSCROLL};
    case ControlKind::List:
      return {WC_LISTVIEWA,
              DWORD{LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_EDITLABELS | LVS_SHAREIMAGELISTS} |
                  ((flags & kSelectionShown) != 0 ? DWORD{LVS_SHOWSELALWAYS} : 0),
              WS_EX_CLIENTEDGE};
    case ControlKind::PageTabs: return {WC_TABCONTROLA, TCS_OWNERDRAWFIXED | TCS_FIXEDWIDTH};
    case ControlKind::SpinArrows: return {UPDOWN_CLASSA, UDS_ARROWKEYS};
    // At its place like any control, not wherever the bar would put itself.
    case ControlKind::StatusBar: return {STATUSCLASSNAMEA, CCS_NORESIZE | CCS_NOPARENTALIGN};
    case ControlKind::TextView: return {"EDIT", ES_MULTILINE | ES_READONLY | WS_VSCROLL, WS_EX_CLIENTEDGE};
    case ControlKind::Custom: return {control.extras.windowClass, 0};
  }
  return {"STATIC", 0};
}

RECT placeIn(HWND parent, HWND window) {
  RECT place{};
  GetWindowRect(window, &place);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&place), 2);
  return place;
}

// A picture shows no caption and says nothing to accessibility tools, which name a
// button by its text: a picture button's text is the hint that tells what it does.
const char* windowText(const ControlLayout& control) {
  const bool picture = control.kind == ControlKind::PictureButton || control.kind == ControlKind::PictureToggle;
  return picture && control.hint != nullptr ? control.hint : control.text;
}

bool isDropDown(const ControlLayout& control) {
  return control.kind == ControlKind::DropDownList || control.kind == ControlKind::DropDownEdit;
}

// A drop-down's window also holds its dropped list: room for its rows, and half a row
// for the list's border (the system rounds the list down to whole rows).
int windowHeight(const ControlLayout& control, const Rect& place, int dpi) {
  if (!isDropDown(control)) return place.height();
  const int row = LayoutItemHeight(control, dpi);
  return place.height() + control.extras.dropRows * row + row / 2;
}

// The box of a drop-down is its selection field and the field's frame: the field gets
// what the place leaves of the frame the system draws around it. Systems differ in what
// they count as the field, so the height is measured once the field is set, then set
// right.
void fitDropDown(HWND combo, const ControlLayout& control, int dpi) {
  SendMessageA(combo, CB_SETITEMHEIGHT, 0, LayoutItemHeight(control, dpi));
  const auto field = static_cast<int>(SendMessageA(combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
  SendMessageA(combo, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), field);
  RECT box{};
  GetWindowRect(combo, &box);
  const int missing = ScaledRect(control.place, dpi).height() - (box.bottom - box.top);
  if (missing != 0) SendMessageA(combo, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), field + missing);
}

}  // namespace

int LayoutItemHeight(const ControlLayout& control, int dpi) { return ScaledEdge(control.extras.itemHeight, dpi); }

HWND CreateLayoutControl(HWND parent, const ControlLayout& control, int dpi, HFONT font) {
  const WindowKind kind = windowKind(control);
  const unsigned flags = control.flags;
  const DWORD style = WS_CHILD | WS_VISIBLE | kind.style | ((flags & kTabStop) != 0 ? WS_TABSTOP : 0) |
                      ((flags & kGroup) != 0 ? WS_GROUP : 0) | ((flags & kClipsSiblings) != 0 ? WS_CLIPSIBLINGS : 0);
  const Rect place = ScaledRect(control.place, dpi);
  const HWND window = CreateWindowExA(kind.exStyle | WS_EX_NOPARENTNOTIFY, kind.className, windowText(control), style,
                                      place.Left, place.Top, place.width(), windowHeight(control, place, dpi), parent,
                                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.id)),
                                      GetModuleHandleA(nullptr), nullptr);
  if (window == nullptr)
    throw std::runtime_error("Cannot create the control " + std::to_string(control.id) + " of a dialog.");
  SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  if (isDropDown(control)) {
    fitDropDown(window, control, dpi);
  } else if (const RECT made = placeIn(parent, window);
             made.left != place.Left || made.top != place.Top || made.right != place.Right ||
             made.bottom != place.Bottom) {
    // Some controls choose their own size as they are made (up-down arrows keep to
    // their usual width): the layout's place is the one they keep.
    PlaceLayoutControl(window, control, dpi);
  }
  return window;
}

void PlaceLayoutControl(HWND window, const ControlLayout& control, int dpi) {
  const Rect place = ScaledRect(control.place, dpi);
  SetWindowPos(window, nullptr, place.Left, place.Top, place.width(), windowHeight(control, place, dpi),
               SWP_NOZORDER | SWP_NOACTIVATE);
  if (isDropDown(control)) fitDropDown(window, control, dpi);
}

}  // namespace orvanel
