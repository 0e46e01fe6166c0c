/*
 * Shows a picture in which the user points at a pixel, with a status bar fed from the model. The
 * picture is drawn by a child window whose messages imageProc passes to imageMessage, which turns
 * mouse positions into picture pixels for the model; releasing a button picks and closes. Three
 * measures must be kept apart: picture pixels, shown pixels (scaled for the DPI) and view
 * positions (shown pixels less scroll_). placeControls sets window, view and scroll ranges
 * together, so it runs again when the DPI changes.
 */
#include "config/win32/get_pos_form.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <tuple>

#include "bitmaps/drawing.h"
#include "config/dialog_layouts.h"
#include "config/editor_ids.h"
#include "platform/win32/dib_info.h"

namespace orvanel {

namespace {

constexpr int kFrame = 2;          // the sunken frame around the picture, drawn by the system
constexpr int kSwatchWidth = 24;   // status panel 0, at 96 DPI
constexpr int kStatusHeight = 24;  // the status bar, at 96 DPI
// Cannot clash with a colour whose top byte is 0.
constexpr LPARAM kNoSwatch = -1;   // panel 0 shows the button face

void registerImageClass() {
  // The static is initialised once, so later forms do not register the class again.
  static const bool registered = [] {
    WNDCLASSEXA image{};
    image.cbSize = sizeof image;
    image.lpfnWndProc = DefWindowProcA;  // replaced per window once its form is known
    image.hInstance = GetModuleHandleA(nullptr);
    image.lpszClassName = kPickImageClass;
    return RegisterClassExA(&image) != 0;
  }();
  (void)registered;
}

// Draws what the view shows of `picture` shown `shown` large: its pixels from `scroll`
// on, sampled as PictureCoordinate finds them again.
void drawView(HDC dc, const Bitmap& picture, SIZE shown, POINT scroll, SIZE view) {
  if (picture.empty() || view.cx <= 0 || view.cy <= 0) return;
  Bitmap pixels(view.cx, view.cy);
  // Scrolled 40 pixels across, the target starts at -40, and the view begins with shown pixel 40.
  StretchDraw(picture, pixels, Rect{-scroll.x, -scroll.y, shown.cx - scroll.x, shown.cy - scroll.y});
  const auto [info, bits] = DibOf(pixels);
  SetDIBitsToDevice(dc, 0, 0, view.cx, view.cy, 0, 0, 0, view.cy, bits, &info, DIB_RGB_COLORS);
}

}  // namespace

TGetPosForm::TGetPosForm(Application& app, GetPosModel& model) : DialogWindow(app, kGetPosLayout), model_(model) {
  registerImageClass();
}

bool TGetPosForm::Execute(HWND owner) { return runModal(owner) == IDOK; }

void TGetPosForm::onInitDialog() {
  const HWND image = item(IDC_POSIMAGE);
  // Set before the procedure is replaced, because imageProc finds the form through this value.
  SetWindowLongPtrA(image, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrA(image, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TGetPosForm::imageProc));
  cursor_ = LoadCursorA(GetModuleHandleA(nullptr), "SELECTPOS");
  scroll_ = {};
  pressed_ = false;
  placeControls(true);
  showStatus();
}

void TGetPosForm::onDpiChanged() {
  // The scroll position is in shown pixels, which the new DPI changes: the view starts
  // again at the picture's top-left corner.
  scroll_ = {};
  placeControls(false);
  showStatus();
}

void TGetPosForm::placeControls(bool centred) {
  const HWND window = handle();
  const HWND image = item(IDC_POSIMAGE);
  const HWND bar = item(IDC_POSSTATUSBAR);
  // The picture's place: the margin and the frame, scaled as the layout's places are.
  const int inset = scaled(GetPosModel::kMargin + kFrame);
  const int statusHeight = scaled(kStatusHeight);

  // The largest client area whose window fits the work area of the owner's screen.
  const HWND owner = GetWindow(window, GW_OWNER);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoA(MonitorFromWindow(owner != nullptr ? owner : window, MONITOR_DEFAULTTOPRIMARY), &monitor);
  const RECT work = monitor.rcWork;
  // Asked for an empty client area, so that only the frame's own share is taken off the room
  // below.
  const SIZE frame = FrameSize(window, {0, 0}, dpi());
  const int roomWidth = (work.right - work.left) - frame.cx - 2 * inset;
  const int roomHeight = (work.bottom - work.top) - frame.cy - 2 * inset - statusHeight;

  // The view: the whole picture when it fits, else as much as fits beside its scroll bars.
  const SIZE shown = shownSize();
  const int barWidth = GetSystemMetricsForDpi(SM_CXVSCROLL, dpi());
  const int barHeight = GetSystemMetricsForDpi(SM_CYHSCROLL, dpi());
  // Each scroll bar takes room from the other direction, so the horizontal one is decided twice.
  // With room for 800 x 600, bars of 17 and a picture shown at 790 x 700, the first test says no;
  // the vertical bar then leaves 783, and the second says yes.
  bool across = shown.cx > roomWidth;
  bool down = shown.cy > roomHeight - (across ? barHeight : 0);
  across = shown.cx > roomWidth - (down ? barWidth : 0);
  // At least 1 pixel, so the view keeps a size even for an empty picture or a very small screen.
  const int viewWidth = std::max(1, std::min<int>(shown.cx, roomWidth - (down ? barWidth : 0)));
  const int viewHeight = std::max(1, std::min<int>(shown.cy, roomHeight - (across ? barHeight : 0)));
  // Limited to the part that does not fit; where the whole picture fits, this gives 0.
  scroll_.x = std::clamp<LONG>(scroll_.x, 0, std::max<LONG>(0, shown.cx - viewWidth));
  scroll_.y = std::clamp<LONG>(scroll_.y, 0, std::max<LONG>(0, shown.cy - viewHeight));

  // The bars are added on top, as they take their space from the control and would otherwise cover
  // part of the view.
  const int imageWidth = viewWidth + (down ? barWidth : 0);
  const int imageHeight = viewHeight + (across ? barHeight : 0);
  SetWindowPos(image, nullptr, inset, inset, imageWidth, imageHeight, SWP_NOZORDER | SWP_NOACTIVATE);
  ShowScrollBar(image, SB_HORZ, across);
  ShowScrollBar(image, SB_VERT, down);
  for (const auto& [which, size, page, position] : {std::tuple{SB_HORZ, shown.cx, viewWidth, scroll_.x},
                                                    std::tuple{SB_VERT, shown.cy, viewHeight, scroll_.y}}) {
    // The maximum is inclusive: a length of 500 is given as 499, and with a page of 200 the
    // furthest position is 300.
    SCROLLINFO info{sizeof info, SIF_ALL, 0, static_cast<int>(size) - 1, static_cast<UINT>(page),
                    static_cast<int>(position), 0};
    SetScrollInfo(image, which, &info, TRUE);
  }

  const SIZE client{imageWidth + 2 * inset, imageHeight + 2 * inset + statusHeight};
  const SIZE outside = FrameSize(window, client, dpi());
  // Centred over the dialog that opened it, or where the window stands after a move to
  // another screen, but never off the work area.
  RECT centre = work;
  if (!centred) {
    GetWindowRect(window, &centre);
    // Given the new outer size, the centring below leaves the corner in place: for a left edge of
    // 100 and a width w, (100 + 100 + w - w) / 2 is 100 again.
    centre.right = centre.left + outside.cx;
    centre.bottom = centre.top + outside.cy;
  } else if (owner != nullptr && IsWindowVisible(owner)) {
    // Without a visible owner the work area itself remains the centre.
    GetWindowRect(owner, &centre);
  }
  const auto along = [](LONG centreFrom, LONG centreTo, LONG areaFrom, LONG areaTo, int length) {
    // std::clamp needs its limits in order, so the upper one is never below areaFrom. A window
    // longer than the area then starts at the area's left or top edge.
    return std::clamp<LONG>((centreFrom + centreTo - length) / 2, areaFrom, std::max<LONG>(areaFrom, areaTo - length));
  };
  const LONG left = along(centre.left, centre.right, work.left, work.right, outside.cx);
  const LONG top = along(centre.top, centre.bottom, work.top, work.bottom, outside.cy);
  SetClientArea(window, {left, top}, client, dpi());
  SetWindowPos(bar, nullptr, 0, client.cy - statusHeight, client.cx, statusHeight, SWP_NOZORDER | SWP_NOACTIVATE);
  // The -1 lets the second panel run to the right end of the bar.
  const int parts[] = {scaled(kSwatchWidth), -1};
  SendMessageA(bar, SB_SETPARTS, 2, reinterpret_cast<LPARAM>(parts));
  InvalidateRect(window, nullptr, TRUE);
}

void TGetPosForm::showStatus() {
  const HWND bar = item(IDC_POSSTATUSBAR);
  const LPARAM swatch = model_.Swatch ? static_cast<LPARAM>(*model_.Swatch) : kNoSwatch;
  // For an owner-drawn panel the value is not a text: it comes back in onDrawItem as itemData.
  SendMessageA(bar, SB_SETTEXTA, 0 | SBT_OWNERDRAW, swatch);
  SendMessageA(bar, SB_SETTEXTA, 1, reinterpret_cast<LPARAM>(model_.StatusText.c_str()));
}

bool TGetPosForm::onCommand(int id, int, HWND) {
  if (id != IDCANCEL) return false;
  endModal(IDCANCEL);
  return true;
}

bool TGetPosForm::onDrawItem(const DRAWITEMSTRUCT& draw) {
  if (draw.CtlID != IDC_POSSTATUSBAR) return false;
  const auto swatch = static_cast<LPARAM>(draw.itemData);
  const HBRUSH brush = swatch == kNoSwatch ? nullptr : CreateSolidBrush(static_cast<COLORREF>(swatch));
  FillRect(draw.hDC, &draw.rcItem, brush != nullptr ? brush : GetSysColorBrush(COLOR_BTNFACE));
  // Only the brush created here is deleted; system colour brushes belong to the system.
  if (brush != nullptr) DeleteObject(brush);
  return true;
}

bool TGetPosForm::onMessage(UINT message, WPARAM, LPARAM, LRESULT&) {
  if (message != WM_PAINT) return false;
  PAINTSTRUCT paint{};
  const HDC dc = BeginPaint(handle(), &paint);
  RECT frame{};
  GetWindowRect(item(IDC_POSIMAGE), &frame);
  // The frame lies outside the child window, in the dialog's own area, so the child's rectangle is
  // converted from screen to client coordinates and then grown by the frame's width.
  MapWindowPoints(nullptr, handle(), reinterpret_cast<POINT*>(&frame), 2);
  InflateRect(&frame, kFrame, kFrame);
  DrawEdge(dc, &frame, EDGE_SUNKEN, BF_RECT);
  EndPaint(handle(), &paint);
  return true;
}

SIZE TGetPosForm::shownSize() const {
  const Bitmap& picture = model_.Picture();
  return {ShownLength(picture.width(), dpi()), ShownLength(picture.height(), dpi())};
}

// Adds the scroll position to reach a place in the shown picture, then converts that to a picture
// pixel. During a capture the mouse may be left of or above the view, which the sign-keeping
// GET_X_LPARAM and GET_Y_LPARAM allow for.
POINT TGetPosForm::picturePoint(LPARAM lParam) const {
  const Bitmap& picture = model_.Picture();
  const SIZE shown = shownSize();
  return {PictureCoordinate(GET_X_LPARAM(lParam) + scroll_.x, picture.width(), shown.cx),
          PictureCoordinate(GET_Y_LPARAM(lParam) + scroll_.y, picture.height(), shown.cy)};
}

void TGetPosForm::paintImage(HWND image) {
  PAINTSTRUCT paint{};
  const HDC dc = BeginPaint(image, &paint);
  RECT view{};
  GetClientRect(image, &view);
  drawView(dc, model_.Picture(), shownSize(), scroll_, {view.right, view.bottom});
  EndPaint(image, &paint);
}

void TGetPosForm::scroll(int bar, int code, int wheelLines) {
  const HWND image = item(IDC_POSIMAGE);
  SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
  // A page of 0 means that the bar has not been given its range yet.
  if (!GetScrollInfo(image, bar, &info) || info.nPage == 0) return;
  const int line = scaled(16);
  int position = info.nPos;
  switch (code) {
    case SB_LINEUP: position -= line; break;
    case SB_LINEDOWN: position += line; break;
    case SB_PAGEUP: position -= static_cast<int>(info.nPage); break;
    case SB_PAGEDOWN: position += static_cast<int>(info.nPage); break;
    case SB_THUMBTRACK:
    // Taken from the scroll info, as the position in the message itself has only 16 bits.
    case SB_THUMBPOSITION: position = info.nTrackPos; break;
    case SB_TOP: position = info.nMin; break;
    case SB_BOTTOM: position = info.nMax; break;
    // The wheel comes here with code -1; at 16 pixels a line, three lines up move back 48.
    default: position -= wheelLines * line; break;
  }
  // The last position is the one where the page ends at nMax. When the page is as long as the
  // picture, both limits are 0 and nothing moves.
  position = std::clamp(position, info.nMin, info.nMax - static_cast<int>(info.nPage) + 1);
  if (position == info.nPos) return;
  (bar == SB_HORZ ? scroll_.x : scroll_.y) = position;
  // The range and page stay as placeControls set them.
  info.fMask = SIF_POS;
  info.nPos = position;
  SetScrollInfo(image, bar, &info, TRUE);
  InvalidateRect(image, nullptr, FALSE);
}

LRESULT CALLBACK TGetPosForm::imageProc(HWND image, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* form = reinterpret_cast<TGetPosForm*>(GetWindowLongPtrA(image, GWLP_USERDATA));
  if (form == nullptr) return DefWindowProcA(image, message, wParam, lParam);
  LRESULT result = 0;
  // The handler runs inside guard, since an exception must not travel through the system's message
  // dispatch; when guard returns false, the answer is 0.
  if (!form->app().guard([&] { result = form->imageMessage(image, message, wParam, lParam); })) return 0;
  return result;
}

LRESULT TGetPosForm::imageMessage(HWND image, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: paintImage(image); return 0;
    case WM_ERASEBKGND: return 1;  // the picture covers the view
    case WM_SETCURSOR:
      // Over the scroll bars the hit test is not HTCLIENT, and the default procedure chooses the
      // cursor.
      if (LOWORD(lParam) != HTCLIENT || cursor_ == nullptr) break;
      SetCursor(cursor_);
      return TRUE;
    case WM_MOUSEMOVE: {
      const POINT at = picturePoint(lParam);
      model_.ImageMouseMove(at.x, at.y);
      showStatus();
      return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      // The release picks, wherever it happens.
      pressed_ = true;
      // The capture brings the release here even when the mouse has left the view.
      SetCapture(image);
      return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: {
      // A release without a press in this view picks nothing.
      if (!pressed_) return 0;
      pressed_ = false;
      const POINT at = picturePoint(lParam);
      // This sends WM_CAPTURECHANGED back into this function at once, so pressed_ and the position
      // are dealt with before it.
      ReleaseCapture();
      model_.ImageMouseUp(at.x, at.y);
      endModal(IDOK);
      return 0;
    }
    // Losing the capture to another window cancels the pick, and a release that follows is
    // ignored.
    case WM_CAPTURECHANGED: pressed_ = false; return 0;
    case WM_HSCROLL:
    case WM_VSCROLL: scroll(message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wParam)); return 0;
    case WM_MOUSEWHEEL: scroll(SB_VERT, -1, GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA * 3); return 0;
    default: break;
  }
  return DefWindowProcA(image, message, wParam, lParam);
}

}  // namespace orvanel
