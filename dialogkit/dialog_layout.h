// DialogLayout: a dialog's layout as a table, the one description of a dialog that the
// dialog kit builds it from and the tests read.
//
// A layout lists the dialog's controls in Tab order: the kit creates each one, in that
// order, at its place, and nothing places them again but a change of DPI. Places, sizes
// and font heights are pixels at 96 DPI (a box is left, top, width, height in the client
// area of the dialog, or of the page that holds the control); at another DPI the kit
// scales every edge with ScaledEdge, so controls that touch at 96 DPI touch at any DPI,
// and fonts with ScaledFontHeight.
// Texts and hints (tool tips) are shown as they stand.
//
//   constexpr ControlLayout kControls[] = {
//       {kNameLabel, ControlKind::Label, {8, 16, 56, 16}, "Filename"},
//       {kNameEdit, ControlKind::Edit, {80, 12, 204, 24}, "", kTabStop},
//       {kOkButtonId, ControlKind::DefaultButton, {8, 48, 80, 25}, "OK", kTabStop},
//   };
//   constexpr DialogLayout kPrompt{"FILENAME", "Enter name for ship file", {292, 77},
//                                  {"MS Sans Serif", 13}, DialogFrame::Dialog, kControls};
#pragma once

#include <span>

#include "base/geometry.h"

namespace orvanel {

// The ids of the standard buttons: the numbers the system's dialog manager gives OK,
// Cancel and Help, so that Enter, Esc and the close box reach them.
inline constexpr int kOkButtonId = 1;
inline constexpr int kCancelButtonId = 2;
inline constexpr int kHelpButtonId = 9;

struct LayoutBox {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct LayoutSize {
  int width = 0;
  int height = 0;
};

struct LayoutFont {
  const char* face = nullptr;  // none: the dialog's font
  int height = 0;              // of the characters' cell, pixels at 96 DPI
  bool bold = false;
};

enum class ControlKind {
  Label,          // text, left-aligned, wrapped at word ends
  CentredLabel,   // text, centred line by line
  Edit,           // a one-line edit box
  Button,         // a push button with its caption
  DefaultButton,  // the push button that Enter presses
  PictureButton,  // a push button that the form draws; its hint, else its text, names it
  PictureToggle,  // a push button that stays down when clicked and up when clicked again,
                  // drawn by the form (a push-like check box), named as a PictureButton
  CheckBox,       // a check box that checks itself when clicked
  GroupBox,       // a frame around other controls, without a caption of its own
  CaptionPanel,   // a caption bar: centred text in a lowered bevel
  Picture,        // a picture that the form draws
  DropDownList,   // a choice from a list, items drawn by the form (ControlExtras)
  DropDownEdit,   // an editable text with a sorted list to choose from (ControlExtras)
  List,           // report-style list, one column without header, several rows
                  // selectable, captions editable in place
  PageTabs,       // page tabs that the form draws
  SpinArrows,     // the up and down arrows beside a spin field's edit
  StatusBar,      // a status bar with panels
  TextView,       // read-only text of several lines, scrolled up and down
  Custom,         // a window of the form's own class (ControlExtras::windowClass)
};

enum ControlFlag : unsigned {
  kTabStop = 1u << 0,           // the Tab key stops at it
  kGroup = 1u << 1,             // starts a group: the arrow keys move within one
  kReadOnly = 1u << 2,          // edits: shown, not typed in
  kNoWrap = 1u << 3,            // labels: one line
  kClickable = 1u << 4,         // labels and pictures: report clicks to the form
  kSelectionShown = 1u << 5,    // lists: the selection shows without the focus
  kClipsSiblings = 1u << 6,     // draws nothing over the controls before it
  kPathEllipsis = 1u << 7,      // labels: one line holding a path, whose middle gives way
                                // when it is too long, its last part kept
};

struct ControlExtras {
  LayoutFont font{};            // in place of the dialog's font
  int itemHeight = 0;           // drop-down lists: the height of a list row
  int dropRows = 0;             // drop-down lists: rows that the dropped list has room for
  const char* windowClass = nullptr;  // Custom
};

struct ControlLayout {
  int id = 0;
  ControlKind kind = ControlKind::Label;
  LayoutBox place;
  const char* text = "";
  unsigned flags = 0;
  const char* hint = nullptr;  // the tool tip; none: no tool tip
  ControlExtras extras{};
};

enum class DialogFrame {
  Dialog,      // a dialog frame with a caption and the close box
  MainDialog,  // the same, with a button on the taskbar: the program's main window
  ToolWindow,  // a tool window: small caption, close box
  Page,        // a page inside another dialog: no frame
};

struct DialogLayout {
  const char* name;     // names the layout in messages and tests
  const char* caption;  // the window's caption; a page's is its tab's
  LayoutSize client;    // the client area at 96 DPI
  LayoutFont font;      // the controls' font
  DialogFrame frame;
  std::span<const ControlLayout> controls;  // in Tab order
};

// An edge (or a length from the origin) at 96 DPI, at `dpi`: rounded to the nearest pixel.
int ScaledEdge(int pixels96, int dpi);

// A box's rectangle at `dpi`: each of its edges scaled.
Rect ScaledRect(const LayoutBox& box, int dpi);

// A font's height at `dpi`, rounded down: text never grows faster than the boxes it
// stands in, so a text that fits at 96 DPI fits at any DPI.
int ScaledFontHeight(int pixels96, int dpi);

// The control `id` of a layout, or none.
const ControlLayout* FindControl(const DialogLayout& layout, int id);

}  // namespace orvanel
