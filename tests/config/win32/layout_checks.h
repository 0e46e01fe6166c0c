// What the dialogs' Windows tests compare with the layout tables: where each control
// stands and the font it speaks in at a DPI, and the order in which Tab visits controls.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "dialogkit/dialog_layout.h"
#include "tests/config/win32/dialog_fixture.h"

namespace orvanel::test {

inline std::string rectText(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

// How `dialog` (or a page) differs from `layout` at `dpi`: its client area, and each
// control's place (every edge scaled) and font height. Empty when it stands as laid out.
inline std::vector<std::string> layoutFaults(HWND dialog, const DialogLayout& layout, int dpi) {
  std::vector<std::string> faults;
  const std::string name = std::string(layout.name) + " at " + std::to_string(dpi) + " DPI: ";
  RECT client{};
  GetClientRect(dialog, &client);
  const RECT expectedClient{0, 0, ScaledEdge(layout.client.width, dpi), ScaledEdge(layout.client.height, dpi)};
  if (!EqualRect(&client, &expectedClient))
    faults.push_back(name + "client area " + rectText(client) + ", laid out " + rectText(expectedClient));
  for (const ControlLayout& control : layout.controls) {
    const std::string which = name + "control " + std::to_string(control.id) + " ";
    const HWND window = GetDlgItem(dialog, control.id);
    if (window == nullptr) {
      faults.push_back(which + "is missing");
      continue;
    }
    const Rect place = ScaledRect(control.place, dpi);
    const RECT expected{place.Left, place.Top, place.Right, place.Bottom};
    const RECT shown = placeIn(dialog, window);
    if (!EqualRect(&shown, &expected)) faults.push_back(which + "at " + rectText(shown) + ", laid out " + rectText(expected));
    // Arrows and windows of the form's own class speak no text.
    if (control.kind == ControlKind::SpinArrows || control.kind == ControlKind::Custom) continue;
    const LayoutFont& font = control.extras.font.face != nullptr ? control.extras.font : layout.font;
    LOGFONTA shownFont{};
    const auto handle = reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0));
    if (handle == nullptr || GetObjectA(handle, sizeof shownFont, &shownFont) == 0) {
      faults.push_back(which + "has no font");
    } else if (shownFont.lfHeight != -ScaledFontHeight(font.height, dpi) || lstrcmpiA(shownFont.lfFaceName, font.face) != 0 ||
               (shownFont.lfWeight >= FW_BOLD) != font.bold) {
      faults.push_back(which + "speaks " + shownFont.lfFaceName + " " + std::to_string(shownFont.lfHeight));
    }
  }
  return faults;
}

// The ids of the controls that Tab visits in `dialog`, from the first one round once.
inline std::vector<int> tabOrder(HWND dialog) {
  std::vector<int> visited;
  const HWND first = GetNextDlgTabItem(dialog, nullptr, FALSE);
  for (HWND at = first; at != nullptr && visited.size() < 100;) {
    visited.push_back(GetDlgCtrlID(at));
    at = GetNextDlgTabItem(dialog, at, FALSE);
    if (at == first) break;
  }
  return visited;
}

// The tab stops of `layout` in its order; the page's follow the control `pageAfter`.
inline std::vector<int> layoutTabStops(const DialogLayout& layout, const DialogLayout* page = nullptr,
                                       int pageAfter = 0) {
  std::vector<int> stops;
  for (const ControlLayout& control : layout.controls) {
    if ((control.flags & kTabStop) != 0) stops.push_back(control.id);
    if (page != nullptr && control.id == pageAfter) {
      const std::vector<int> inPage = layoutTabStops(*page);
      stops.insert(stops.end(), inPage.begin(), inPage.end());
    }
  }
  return stops;
}

}  // namespace orvanel::test
