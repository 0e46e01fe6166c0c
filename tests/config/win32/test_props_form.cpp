// The properties dialog, driven in-process through messages to its controls: what it
// shows of the stored settings, what OK writes, that Cancel, Esc and the close box write
// nothing, its layout at 96 DPI, its texts, its drawing, renaming and activation.
#include <gtest/gtest.h>

#include "config/dialog_ids.h"
#include "config/win32/props_form.h"
#include "tests/config/win32/dialog_fixture.h"

namespace orvanel {
namespace {

using test::RegistryDump;
using test::stringValue;

std::pair<DWORD, std::vector<BYTE>> dwordValue(DWORD value) {
  const auto* bytes = reinterpret_cast<const BYTE*>(&value);
  return {REG_DWORD, std::vector<BYTE>(bytes, bytes + sizeof value)};
}

class PropsFormTest : public test::DialogTest {
 protected:
  // The settings of a user who has used the dialog before: a missing ship among the used.
  void storeSettings() {
    test::setString("", "Ship Dir", fleet_.folder());
    test::setString("Ship Files", "Ship1", "missing.shp");
    test::setString("Ship Files", "Ship2", "B.SHP");
    test::setString("Planets", "Planet1", "p2.bmp");
    test::setDword("Allow Same", 1);
    test::setDword("Sounds On", 0);
    test::setDword("Background", 2);
  }

  TPropertiesForm& show(HWND owner = nullptr) {
    form_ = &configure(owner).props();
    form_->Show();
    return *form_;
  }
  HWND control(int id) const { return form_->control(id); }
  bool closed() const { return form_->handle() == nullptr; }

  test::Fleet fleet_;
  TPropertiesForm* form_ = nullptr;
};

TEST_F(PropsFormTest, ShowsTheStoredSettings) {
  storeSettings();
  TPropertiesForm& form = show();

  EXPECT_EQ(test::textOf(control(IDC_DIREDIT)), fleet_.folder());
  // Sorted; the missing ship shows the cross, the one found in another case the tick.
  EXPECT_EQ(test::captionsOf(control(IDC_USEDLIST)), (std::vector<std::string>{"B.SHP", "missing.shp"}));
  EXPECT_EQ(test::imagesOf(control(IDC_USEDLIST)), (std::vector<int>{1, 0}));
  EXPECT_EQ(test::captionsOf(control(IDC_AVAILABLELIST)), (std::vector<std::string>{"a.shp", "c.shp"}));
  EXPECT_EQ(test::captionsOf(control(IDC_PLANETUSEDLIST)), (std::vector<std::string>{"p2.bmp"}));
  EXPECT_EQ(test::captionsOf(control(IDC_PLANETAVAILABLELIST)), (std::vector<std::string>{"p1.bmp"}));
  EXPECT_TRUE(configuration_->models().props.TwoSameBtnDown);
  EXPECT_FALSE(configuration_->models().props.SoundBtnDown);
  EXPECT_EQ(SendMessageA(control(IDC_BACKCOMBO), CB_GETCURSEL, 0, 0), 2);
  EXPECT_TRUE(IsWindowEnabled(control(IDC_AVAILABLEPNL)));
  EXPECT_TRUE(IsWindowVisible(form.handle()));
}

TEST_F(PropsFormTest, AFreshSettingSetShowsTheDefaults) {
  show();

  EXPECT_EQ(test::textOf(control(IDC_DIREDIT)), "");
  for (const int list : {IDC_USEDLIST, IDC_AVAILABLELIST, IDC_PLANETUSEDLIST, IDC_PLANETAVAILABLELIST})
    EXPECT_EQ(ListView_GetItemCount(control(list)), 0) << list;
  EXPECT_FALSE(configuration_->models().props.TwoSameBtnDown);
  EXPECT_TRUE(configuration_->models().props.SoundBtnDown);
  EXPECT_EQ(SendMessageA(control(IDC_BACKCOMBO), CB_GETCURSEL, 0, 0), 0);
  EXPECT_FALSE(IsWindowEnabled(control(IDC_AVAILABLEPNL)));
}

TEST_F(PropsFormTest, OkWritesExactlyTheSettingsAndCloses) {
  storeSettings();
  show();
  // A ship added, the missing one removed (it vanishes), sounds on, the desktop backdrop.
  test::selectRow(control(IDC_AVAILABLELIST), "a.shp");
  test::click(control(IDC_ADDBTN));
  test::selectRow(control(IDC_USEDLIST), "missing.shp");
  test::click(control(IDC_REMOVEBTN));
  EXPECT_EQ(test::captionsOf(control(IDC_AVAILABLELIST)), (std::vector<std::string>{"c.shp"}));
  test::click(control(IDC_SOUNDBTN));
  test::click(control(IDC_TWOSAMEBTN));
  SendMessageA(control(IDC_BACKCOMBO), CB_SETCURSEL, 1, 0);
  SendMessageA(form_->handle(), WM_COMMAND, MAKEWPARAM(IDC_BACKCOMBO, CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(control(IDC_BACKCOMBO)));
  test::click(control(IDOK));

  EXPECT_TRUE(closed());
  const RegistryDump expected{
      {"Ship Dir", stringValue(fleet_.folder())},
      {"Allow Same", dwordValue(0)},
      {"Sounds On", dwordValue(1)},
      {"Background", dwordValue(1)},
      {"Ship Files\\Ship1", stringValue("a.shp")},
      {"Ship Files\\Ship2", stringValue("B.SHP")},
      {"Planets\\Planet1", stringValue("p2.bmp")},
  };
  EXPECT_EQ(test::dumpSettings(), expected);
}

TEST_F(PropsFormTest, OkWithoutAFolderWritesNothingAndStaysOpen) {
  show();
  SetWindowTextA(control(IDC_DIREDIT), "  ");
  test::click(control(IDOK));
  EXPECT_FALSE(closed());
  EXPECT_TRUE(test::dumpSettings().empty());
}

// Every way out but OK: the Cancel button, the close box, and Esc through the dialog
// manager's keyboard handling in the program's message loop.
enum class WayOut { CancelButton, CloseBox, EscapeKey };

class PropsFormCancelTest : public PropsFormTest, public testing::WithParamInterface<WayOut> {};

TEST_P(PropsFormCancelTest, LeavesTheRegistryByteForByte) {
  storeSettings();
  const RegistryDump before = test::dumpSettings();
  show();
  test::selectRow(control(IDC_AVAILABLELIST), "a.shp");
  test::click(control(IDC_ADDBTN));
  test::click(control(IDC_SOUNDBTN));
  SetWindowTextA(control(IDC_DIREDIT), "C:\\");

  switch (GetParam()) {
    case WayOut::CancelButton: test::click(control(IDCANCEL)); break;
    case WayOut::CloseBox:
      // The dialog manager posts the close box's IDCANCEL.
      SendMessageA(form_->handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
      test::pumpMessages();
      break;
    case WayOut::EscapeKey:
      SetFocus(control(IDC_USEDLIST));
      PostMessageA(control(IDC_USEDLIST), WM_KEYDOWN, VK_ESCAPE, 0);
      app_->Run();
      break;
  }
  EXPECT_TRUE(closed());
  EXPECT_EQ(test::dumpSettings(), before);
}

INSTANTIATE_TEST_SUITE_P(WaysOut, PropsFormCancelTest,
                         testing::Values(WayOut::CancelButton, WayOut::CloseBox, WayOut::EscapeKey));

TEST_F(PropsFormTest, EnterInTheFolderBoxPressesOk) {
  show();
  SetWindowTextA(control(IDC_DIREDIT), fleet_.folder().c_str());
  SetFocus(control(IDC_DIREDIT));
  PostMessageA(control(IDC_DIREDIT), WM_KEYDOWN, VK_RETURN, 0);
  app_->Run();
  EXPECT_TRUE(closed());
  EXPECT_EQ(test::dumpSettings().at("Ship Dir"), stringValue(fleet_.folder()));
}

// The tool tips' texts, by the control they belong to.
std::map<HWND, std::string> hintsOf(HWND dialog) {
  std::map<HWND, std::string> hints;
  HWND tooltip = nullptr;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM found) {
        char name[64] = {};
        GetClassNameA(window, name, sizeof name);
        if (lstrcmpiA(name, TOOLTIPS_CLASSA) == 0) *reinterpret_cast<HWND*>(found) = window;
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&tooltip));
  if (tooltip == nullptr || GetWindow(tooltip, GW_OWNER) != dialog) return hints;
  const auto count = SendMessageA(tooltip, TTM_GETTOOLCOUNT, 0, 0);
  for (WPARAM index = 0; index < static_cast<WPARAM>(count); ++index) {
    char text[256] = {};
    TTTOOLINFOA tool{};
    tool.cbSize = sizeof tool;
    tool.lpszText = text;
    SendMessageA(tooltip, TTM_ENUMTOOLSA, index, reinterpret_cast<LPARAM>(&tool));
    hints[reinterpret_cast<HWND>(tool.uId)] = text;
  }
  return hints;
}

TEST_F(PropsFormTest, CaptionsAndHintsReadExactly) {
  show();
  EXPECT_EQ(test::textOf(form_->handle()), "Orvanel Screen Saver Properties");
  const std::pair<int, const char*> captions[] = {
      {IDC_SHIPDIRLABEL, "QELTA Folder"}, {IDC_USEDPNL, "Ships Used"},         {IDC_AVAILABLEPNL, "Ships Available"},
      {IDC_PLANETUSEDPNL, "Planets Used"}, {IDC_PLANETAVAILABLEPNL, "Planets Available"},
      {IDOK, "OK"},                        {IDCANCEL, "Cancel"},                {IDHELP, "&Help"},
  };
  for (const auto& [id, caption] : captions) EXPECT_EQ(test::textOf(control(id)), caption) << id;
  for (int tab = 0; tab < 2; ++tab) {
    char text[32] = {};
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessageA(control(IDC_PROPSPCL), TCM_GETITEMA, static_cast<WPARAM>(tab), reinterpret_cast<LPARAM>(&item));
    EXPECT_STREQ(text, tab == 0 ? "Ships" : "Planets");
  }

  const std::pair<int, const char*> hints[] = {
      {IDC_ABOUTBTN, "About Orvanel Screen Saver"},
      {IDC_TWOSAMEBTN, "Click to disable/enable allowing two ships the same"},
      {IDC_SOUNDBTN, "Click to switch sounds on/off"},
      {IDC_BACKCOMBO, "Set the background kind for the screensaver"},
      {IDOK, "Close the properties and save changes"},
      {IDCANCEL, "Close the properties without saving any changes"},
      {IDHELP, "Show the help file"},
      {IDC_ADDBTN, "Add selected ship"},
      {IDC_REMOVEBTN, "Remove selected ship"},
      {IDC_EDITBTN, "Edit selected ship"},
      {IDC_CREATEBTN, "Create new ship"},
      {IDC_ADDSHIPFILEBTN, "Add a bmp or shp file  to the Ships folder"},
      {IDC_DELETESHIPFILEBTN, "Delete the selected shp file and it's associated bmp  from the Ships folder"},
      {IDC_ADDPLANETBTN, "Add selected planet"},
      {IDC_REMOVEPLANETBTN, "Remove selected planet"},
      {IDC_ADDPLANETFILEBTN, "Add a bmp file to the Planets folder"},
      {IDC_DELETEPLANETFILEBTN, "Delete the selected planets bmp file from the Planets  folder"},
  };
  const auto shown = hintsOf(form_->handle());
  EXPECT_EQ(shown.size(), std::size(hints));
  for (const auto& [id, hint] : hints) {
    const auto found = shown.find(control(id));
    ASSERT_NE(found, shown.end()) << id;
    EXPECT_EQ(found->second, hint) << id;
  }
}

// What a window shows, as 0x00RRGGBB pixels read back from its surface.
class Capture {
 public:
  explicit Capture(HWND window) {
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    RECT client{};
    GetClientRect(window, &client);
    width_ = client.right;
    height_ = client.bottom;
    const HDC source = GetDC(window);
    const HDC memory = CreateCompatibleDC(source);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof info.bmiHeader, width_, -height_, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width_, height_, source, 0, 0, SRCCOPY);
    GdiFlush();
    const auto* pixels = static_cast<const DWORD*>(bits);
    pixels_.assign(pixels, pixels + static_cast<std::size_t>(width_) * height_);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, source);
  }
  DWORD at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x] & 0xFFFFFF; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<DWORD> pixels_;
};

// The pixels of a BITMAP resource, 0x00RRGGBB, row 0 at the top, as the dialogs show it
// at `dpi`: each side scaled from 96 DPI by repeating pixels (nearest neighbour).
std::vector<std::vector<DWORD>> resourcePixels(const char* name, int dpi) {
  const auto bitmap = static_cast<HBITMAP>(LoadImageA(GetModuleHandleA(nullptr), name, IMAGE_BITMAP, 0, 0, 0));
  BITMAP size{};
  GetObjectA(bitmap, sizeof size, &size);
  BITMAPINFO info{};
  info.bmiHeader = {sizeof info.bmiHeader, size.bmWidth, -size.bmHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  std::vector<DWORD> pixels(static_cast<std::size_t>(size.bmWidth) * size.bmHeight);
  const HDC dc = GetDC(nullptr);
  GetDIBits(dc, bitmap, 0, static_cast<UINT>(size.bmHeight), pixels.data(), &info, DIB_RGB_COLORS);
  ReleaseDC(nullptr, dc);
  DeleteObject(bitmap);
  const int width = MulDiv(size.bmWidth, dpi, 96);
  const int height = MulDiv(size.bmHeight, dpi, 96);
  const auto from = [](int to, int source, int shown) { return (2 * to + 1) * source / (2 * shown); };
  std::vector<std::vector<DWORD>> rows(static_cast<std::size_t>(height), std::vector<DWORD>(width));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      rows[y][x] = pixels[static_cast<std::size_t>(from(y, size.bmHeight, height)) * size.bmWidth +
                          from(x, size.bmWidth, width)];
    }
  }
  return rows;
}

// Whether `width` columns of `picture` from `firstColumn` on (magenta left out) show at (x, y).
bool showsPictureAt(const Capture& capture, const std::vector<std::vector<DWORD>>& picture, int x, int y,
                  int firstColumn, int width) {
  for (std::size_t row = 0; row < picture.size(); ++row) {
    for (int column = 0; column < width; ++column) {
      const DWORD expected = picture[row][static_cast<std::size_t>(firstColumn + column)] & 0xFFFFFF;
      if (expected == 0xFF00FF) continue;
      if (capture.at(x + column, y + static_cast<int>(row)) != expected) return false;
    }
  }
  return true;
}

// The same, anywhere within 4 pixels of (x, y): the system may shift an item's rectangle
// (a selected tab stands out), which the program's drawing follows.
bool showsPicture(const Capture& capture, const std::vector<std::vector<DWORD>>& picture, int x, int y,
                  int firstColumn, int width) {
  for (int dy = -4; dy <= 4; ++dy) {
    for (int dx = -4; dx <= 4; ++dx) {
      if (showsPictureAt(capture, picture, x + dx, y + dy, firstColumn, width)) return true;
    }
  }
  return false;
}

// The tabs and the backdrop box draw their pictures at the dialog's DPI, and again at
// another after a move to a screen of that DPI.
TEST_F(PropsFormTest, TabsAndTheBackdropBoxDrawTheirPictures) {
  show();
  const auto drawnAt = [this](int dpi) {
    const HWND tabs = control(IDC_PROPSPCL);
    const Capture tabPixels(tabs);
    const auto tabImages = resourcePixels("IMG_TABS", dpi);
    const int size = MulDiv(16, dpi, 96);
    for (int tab = 0; tab < 2; ++tab) {
      RECT rect{};
      TabCtrl_GetItemRect(tabs, tab, &rect);
      // The page's picture 5 pixels in, centred; yellow caption and white stars on black.
      EXPECT_TRUE(showsPicture(tabPixels, tabImages, rect.left + MulDiv(5, dpi, 96),
                               (rect.top + rect.bottom - size) / 2, tab * size, size))
          << "tab " << tab << " at " << dpi << " DPI";
      int black = 0, white = 0, yellow = 0;
      for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left + MulDiv(22, dpi, 96); x < rect.right; ++x) {
          const DWORD pixel = tabPixels.at(x, y);
          black += pixel == 0x000000;
          white += pixel == 0xFFFFFF;
          yellow += pixel == 0xFFFF00;
        }
      }
      EXPECT_GT(black, white + yellow) << "tab " << tab;
      EXPECT_GT(white, 0) << "tab " << tab;
      EXPECT_GT(yellow, 10) << "tab " << tab;
    }

    const HWND combo = control(IDC_BACKCOMBO);
    ASSERT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), 0);
    const Capture comboPixels(combo);
    // At the field's top-left corner, as much of it as the field shows (it is narrower
    // than the picture).
    COMBOBOXINFO box{};
    box.cbSize = sizeof box;
    GetComboBoxInfo(combo, &box);
    EXPECT_TRUE(showsPicture(comboPixels, resourcePixels("SPACEBACK", dpi), box.rcItem.left, box.rcItem.top, 0,
                             std::min<int>(MulDiv(24, dpi, 96), box.rcItem.right - box.rcItem.left - 4)))
        << "the star field's picture is not in the box at " << dpi << " DPI";
  };
  const int dpi = form_->dpi();
  drawnAt(dpi);
  const int other = dpi >= 192 ? 96 : dpi + 48;
  RECT suggested{};
  GetWindowRect(form_->handle(), &suggested);
  SendMessageA(form_->handle(), WM_DPICHANGED, MAKEWPARAM(other, other), reinterpret_cast<LPARAM>(&suggested));
  drawnAt(other);
}

TEST_F(PropsFormTest, RenamingInPlaceRenamesTheFile) {
  storeSettings();
  show();
  const HWND used = control(IDC_USEDLIST);
  // The missing ship's entry cannot be edited; the present one can.
  EXPECT_EQ(ListView_EditLabel(used, 1), nullptr);
  const HWND edit = ListView_EditLabel(used, 0);
  ASSERT_NE(edit, nullptr);
  SetWindowTextA(edit, " Heron ");
  SendMessageA(edit, WM_KEYDOWN, VK_ESCAPE, 0);  // a cancelled edit renames nothing
  test::pumpMessages();
  EXPECT_TRUE(std::filesystem::exists(fleet_.ship("b.shp")));

  const HWND again = ListView_EditLabel(used, 0);
  ASSERT_NE(again, nullptr);
  SetWindowTextA(again, " Heron ");
  SendMessageA(again, WM_KEYDOWN, VK_RETURN, 0);
  test::pumpMessages();
  EXPECT_TRUE(std::filesystem::exists(fleet_.ship("Heron.shp")));
  EXPECT_FALSE(std::filesystem::exists(fleet_.ship("b.shp")));
  EXPECT_EQ(test::captionsOf(used), (std::vector<std::string>{"Heron.shp", "missing.shp"}));
}

TEST_F(PropsFormTest, ComingBackToTheProgramRefreshesBothPairsOfLists) {
  storeSettings();
  show();
  test::writeText(fleet_.ship("d.shp"), "[Ship]\r\n");
  test::writeText(fleet_.ship("missing.shp"), "[Ship]\r\n");
  std::filesystem::remove(fleet_.planet("p1.bmp"));
  SendMessageA(form_->handle(), WM_ACTIVATEAPP, TRUE, 0);

  EXPECT_EQ(test::captionsOf(control(IDC_AVAILABLELIST)), (std::vector<std::string>{"a.shp", "c.shp", "d.shp"}));
  EXPECT_EQ(test::imagesOf(control(IDC_USEDLIST)), (std::vector<int>{1, 1}));
  EXPECT_EQ(ListView_GetItemCount(control(IDC_PLANETAVAILABLELIST)), 0);
}

TEST_F(PropsFormTest, StartedForAWindowTheDialogBelongsToItAndKeepsItDisabled) {
  const HWND settings = CreateWindowExA(0, "STATIC", "display settings", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200,
                                        nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  show(settings);
  EXPECT_EQ(GetWindow(form_->handle(), GW_OWNER), settings);
  EXPECT_FALSE(IsWindowEnabled(settings));
  test::click(control(IDCANCEL));
  EXPECT_TRUE(IsWindowEnabled(settings));
  DestroyWindow(settings);
}

}  // namespace
}  // namespace orvanel
