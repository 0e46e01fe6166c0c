// The properties dialog, driven in-process through messages to its controls: what it
// shows of the stored settings, what OK writes, that Cancel, Esc and the close box write
// nothing, its layout at 96 DPI, its texts, its drawing, renaming and activation.
#include <gtest/gtest.h>

#include "config/dialog_ids.h"
#include "config/win32/props_form.h"
#include "tests/config/win32/accessibility_probe.h"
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
    test::setDword("Size", 1);
    test::setDword("Other Monitors", 1);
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
  EXPECT_EQ(SendMessageA(control(IDC_TWOSAMEBTN), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessageA(control(IDC_SOUNDBTN), BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(SendMessageA(control(IDC_BACKCOMBO), CB_GETCURSEL, 0, 0), 2);
  EXPECT_EQ(SendMessageA(control(IDC_SIZECOMBO), CB_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(SendMessageA(control(IDC_MONITORSCOMBO), CB_GETCURSEL, 0, 0), 1);
  EXPECT_TRUE(IsWindowEnabled(control(IDC_AVAILABLEPNL)));
  EXPECT_TRUE(IsWindowVisible(form.handle()));
}

TEST_F(PropsFormTest, AFreshSettingSetShowsTheDefaults) {
  test::createEmptySettings();
  show();

  EXPECT_EQ(test::textOf(control(IDC_DIREDIT)), "");
  for (const int list : {IDC_USEDLIST, IDC_AVAILABLELIST, IDC_PLANETUSEDLIST, IDC_PLANETAVAILABLELIST})
    EXPECT_EQ(ListView_GetItemCount(control(list)), 0) << list;
  EXPECT_EQ(SendMessageA(control(IDC_TWOSAMEBTN), BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(SendMessageA(control(IDC_SOUNDBTN), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessageA(control(IDC_BACKCOMBO), CB_GETCURSEL, 0, 0), 0);
  EXPECT_EQ(SendMessageA(control(IDC_SIZECOMBO), CB_GETCURSEL, 0, 0), 0);
  EXPECT_EQ(SendMessageA(control(IDC_MONITORSCOMBO), CB_GETCURSEL, 0, 0), 0);
  EXPECT_FALSE(IsWindowEnabled(control(IDC_AVAILABLEPNL)));
}

// The fleet the battle flies, here the one built into the program, every ship and
// planet chosen; the line under the buttons names the folder that OK copies it to.
TEST_F(PropsFormTest, WithoutSettingsItOpensOnTheBattlesFleetAndSaysWhereOkKeepsIt) {
  show();

  EXPECT_EQ(test::textOf(control(IDC_DIREDIT)), "<built-in fleet>\\");
  EXPECT_GT(ListView_GetItemCount(control(IDC_USEDLIST)), 1);
  EXPECT_GT(ListView_GetItemCount(control(IDC_PLANETUSEDLIST)), 0);
  EXPECT_EQ(ListView_GetItemCount(control(IDC_AVAILABLELIST)), 0);
  EXPECT_EQ(ListView_GetItemCount(control(IDC_PLANETAVAILABLELIST)), 0);
  char data[MAX_PATH] = {};
  ASSERT_GT(GetEnvironmentVariableA("APPDATA", data, MAX_PATH), 0u);
  EXPECT_EQ(test::textOf(control(IDC_FLEETLBL)),
            std::string("OK copies this fleet to ") + data + "\\Orvanel Screen Saver");
  EXPECT_TRUE(IsWindowEnabled(control(IDC_AVAILABLEPNL)));
}

TEST_F(PropsFormTest, OkWritesExactlyTheSettingsAndCloses) {
  storeSettings();
  show();
  // A ship added, the missing one removed (it vanishes), sounds on, the desktop backdrop,
  // every pixel as it is, the other monitors black.
  test::selectRow(control(IDC_AVAILABLELIST), "a.shp");
  test::click(control(IDC_ADDBTN));
  test::selectRow(control(IDC_USEDLIST), "missing.shp");
  test::click(control(IDC_REMOVEBTN));
  EXPECT_EQ(test::captionsOf(control(IDC_AVAILABLELIST)), (std::vector<std::string>{"c.shp"}));
  SendMessageA(control(IDC_SOUNDBTN), BM_CLICK, 0, 0);
  SendMessageA(control(IDC_TWOSAMEBTN), BM_CLICK, 0, 0);
  SendMessageA(control(IDC_BACKCOMBO), CB_SETCURSEL, 1, 0);
  SendMessageA(form_->handle(), WM_COMMAND, MAKEWPARAM(IDC_BACKCOMBO, CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(control(IDC_BACKCOMBO)));
  SendMessageA(control(IDC_SIZECOMBO), CB_SETCURSEL, 0, 0);
  SendMessageA(form_->handle(), WM_COMMAND, MAKEWPARAM(IDC_SIZECOMBO, CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(control(IDC_SIZECOMBO)));
  SendMessageA(control(IDC_MONITORSCOMBO), CB_SETCURSEL, 0, 0);
  SendMessageA(form_->handle(), WM_COMMAND, MAKEWPARAM(IDC_MONITORSCOMBO, CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(control(IDC_MONITORSCOMBO)));
  test::click(control(IDOK));

  EXPECT_TRUE(closed());
  const RegistryDump expected{
      {"Ship Dir", stringValue(fleet_.folder())},
      {"Allow Same", dwordValue(0)},
      {"Sounds On", dwordValue(1)},
      {"Background", dwordValue(1)},
      {"Size", dwordValue(0)},
      {"Other Monitors", dwordValue(0)},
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

// The settings key cannot be created below a volatile key, which takes only volatile
// subkeys: OK says so once and leaves the dialog open with what the user chose.
TEST_F(PropsFormTest, OkThatCannotSaveSaysSoAndStaysOpen) {
  const char* vendor = "Software\\Kestwick";
  RegDeleteKeyA(HKEY_CURRENT_USER, vendor);  // only when empty: no settings are lost
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, vendor, 0, nullptr, REG_OPTION_VOLATILE, KEY_ALL_ACCESS, nullptr, &key,
                            nullptr),
            ERROR_SUCCESS);
  RegCloseKey(key);
  show();
  SetWindowTextA(control(IDC_DIREDIT), fleet_.folder().c_str());
  SendMessageA(control(IDC_SOUNDBTN), BM_CLICK, 0, 0);
  std::string message;
  test::answerMessageBox(message);
  test::click(control(IDOK));
  RegDeleteKeyA(HKEY_CURRENT_USER, vendor);

  EXPECT_EQ(message.rfind("The settings could not be saved", 0), 0u) << message;
  EXPECT_FALSE(closed());
  EXPECT_EQ(test::textOf(control(IDC_DIREDIT)), fleet_.folder());
  EXPECT_FALSE(configuration_->models().props.SoundBtnDown);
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
  SendMessageA(control(IDC_SOUNDBTN), BM_CLICK, 0, 0);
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

// Run shows the dialog again, which reads the settings again: a user who has settings,
// none stored, keeps the folder typed.
TEST_F(PropsFormTest, EnterInTheFolderBoxPressesOk) {
  test::createEmptySettings();
  show();
  SetWindowTextA(control(IDC_DIREDIT), fleet_.folder().c_str());
  SetFocus(control(IDC_DIREDIT));
  PostMessageA(control(IDC_DIREDIT), WM_KEYDOWN, VK_RETURN, 0);
  app_->Run();
  EXPECT_TRUE(closed());
  EXPECT_EQ(test::dumpSettings().at("Ship Dir"), stringValue(fleet_.folder()));
}

// The dialog's hints (tool tips), by control.
constexpr std::pair<int, const char*> kHints[] = {
    {IDC_ABOUTBTN, "About Orvanel Screen Saver"},
    {IDC_TWOSAMEBTN, "Click to disable/enable allowing two ships the same"},
    {IDC_SOUNDBTN, "Click to switch sounds on/off"},
    {IDC_BACKCOMBO, "Set the background kind for the screensaver"},
    {IDC_SIZECOMBO, "Set the size of the battle on large screens"},
    {IDC_MONITORSCOMBO, "Set what monitors other than the main one show"},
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

  const auto shown = hintsOf(form_->handle());
  EXPECT_EQ(shown.size(), std::size(kHints));
  for (const auto& [id, hint] : kHints) {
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

TEST_F(PropsFormTest, TheTogglesShowThePictureOfTheirState) {
  show();  // sounds on, two ships the same off
  const int dpi = form_->dpi();
  const int size = MulDiv(32, dpi, 96);
  const int inset = (ScaledEdge(38, dpi) - size) / 2;  // the picture is centred in the button
  const auto shows = [&](int id, const char* picture) {
    return showsPicture(Capture(control(id)), resourcePixels(picture, dpi), inset, inset, 0, size);
  };
  EXPECT_TRUE(shows(IDC_SOUNDBTN, "BTN_SOUND_DOWN"));
  EXPECT_TRUE(shows(IDC_TWOSAMEBTN, "BTN_TWOSAME_UP"));
  for (const int id : {IDC_SOUNDBTN, IDC_TWOSAMEBTN}) SendMessageA(control(id), BM_CLICK, 0, 0);
  SetFocus(control(IDC_DIREDIT));  // no focus frame over the pictures
  EXPECT_TRUE(shows(IDC_SOUNDBTN, "BTN_SOUND_UP"));
  EXPECT_TRUE(shows(IDC_TWOSAMEBTN, "BTN_TWOSAME_DOWN"));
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

// Whoever reads the buttons from outside the dialog's thread (a screen reader, a test
// robot) learns what each one is called and whether a toggle is down.
TEST_F(PropsFormTest, ButtonsSayWhatTheyAreAndTheTogglesWhetherTheyAreDown) {
  storeSettings();  // two ships the same on, sounds off
  show();
  // A picture button is called by its hint; a button with a caption by its caption.
  std::map<int, std::string> names{{IDC_SHIPDIRBTN, "Browse"}, {IDOK, "OK"}, {IDCANCEL, "Cancel"}};
  for (const auto& [id, hint] : kHints) {
    if (id != IDC_BACKCOMBO && id != IDC_SIZECOMBO && id != IDC_MONITORSCOMBO && id != IDOK && id != IDCANCEL &&
        id != IDHELP)
      names[id] = hint;
  }
  std::vector<HWND> buttons;
  for (const auto& entry : names) buttons.push_back(control(entry.first));
  auto facts = test::readFromAnotherThread(buttons);
  for (const auto& [id, name] : names) EXPECT_EQ(facts[control(id)].name, name) << id;

  const auto expectDown = [&](int id, bool down) {
    const test::AccessibleFacts& toggle = facts[control(id)];
    EXPECT_EQ(toggle.check, down ? BST_CHECKED : BST_UNCHECKED) << id;
    // The system's button says so as a check button (checked) or a push button
    // (pressed). Wine 8's accessibility calls every button a client area and gives no
    // such state, so there this part has nothing to check.
    if (toggle.role == ROLE_SYSTEM_CHECKBUTTON) {
      EXPECT_EQ((toggle.state & STATE_SYSTEM_CHECKED) != 0, down) << id;
    } else if (toggle.role == ROLE_SYSTEM_PUSHBUTTON) {
      EXPECT_EQ((toggle.state & STATE_SYSTEM_PRESSED) != 0, down) << id;
    }
  };
  expectDown(IDC_TWOSAMEBTN, true);
  expectDown(IDC_SOUNDBTN, false);

  SendMessageA(control(IDC_SOUNDBTN), BM_CLICK, 0, 0);
  facts = test::readFromAnotherThread({control(IDC_SOUNDBTN)});
  expectDown(IDC_SOUNDBTN, true);
}

TEST_F(PropsFormTest, CtrlASelectsEveryEntryOfAList) {
  storeSettings();
  show();
  const HWND available = control(IDC_AVAILABLELIST);
  test::pressKey(available, 'A');
  EXPECT_EQ(ListView_GetSelectedCount(available), 0u) << "A alone is no command";
  for (const int id : {IDC_USEDLIST, IDC_AVAILABLELIST, IDC_PLANETUSEDLIST, IDC_PLANETAVAILABLELIST}) {
    const HWND list = control(id);
    test::pressKey(list, 'A', {VK_CONTROL});
    EXPECT_EQ(ListView_GetSelectedCount(list), static_cast<UINT>(ListView_GetItemCount(list))) << id;
  }
  // The dialog acts on them as on entries selected by hand.
  test::click(control(IDC_ADDBTN));
  EXPECT_EQ(ListView_GetItemCount(available), 0);
  EXPECT_EQ(test::captionsOf(control(IDC_USEDLIST)),
            (std::vector<std::string>{"a.shp", "B.SHP", "c.shp", "missing.shp"}));
}

// Counts what is done to the rows of some list views, as it reaches them.
class RowChangeCounter {
 public:
  explicit RowChangeCounter(std::vector<HWND> lists) : lists_(std::move(lists)) {
    active_ = this;
    hook_ = SetWindowsHookExA(WH_CALLWNDPROC, &count, nullptr, GetCurrentThreadId());
  }
  ~RowChangeCounter() {
    UnhookWindowsHookEx(hook_);
    active_ = nullptr;
  }
  RowChangeCounter(const RowChangeCounter&) = delete;
  RowChangeCounter& operator=(const RowChangeCounter&) = delete;

  int changes() const { return changes_; }

 private:
  static LRESULT CALLBACK count(int code, WPARAM wParam, LPARAM lParam) {
    const auto& sent = *reinterpret_cast<const CWPSTRUCT*>(lParam);
    static constexpr UINT kRowChanges[] = {LVM_INSERTITEMA, LVM_INSERTITEMW,  LVM_DELETEITEM,    LVM_DELETEALLITEMS,
                                           LVM_SETITEMA,    LVM_SETITEMW,     LVM_SETITEMTEXTA, LVM_SETITEMTEXTW,
                                           LVM_SETITEMSTATE, LVM_ENSUREVISIBLE, WM_SETREDRAW};
    if (code == HC_ACTION && std::ranges::find(active_->lists_, sent.hwnd) != active_->lists_.end() &&
        std::ranges::find(kRowChanges, sent.message) != std::end(kRowChanges)) {
      ++active_->changes_;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }

  static inline RowChangeCounter* active_ = nullptr;
  std::vector<HWND> lists_;
  HHOOK hook_ = nullptr;
  int changes_ = 0;
};

TEST_F(PropsFormTest, AHoverOrARefreshThatFindsNothingNewLeavesEveryRowAlone) {
  storeSettings();
  show();
  const HWND used = control(IDC_USEDLIST);
  test::selectRow(used, "B.SHP");
  SetFocus(used);
  const RowChangeCounter counter(
      {used, control(IDC_AVAILABLELIST), control(IDC_PLANETUSEDLIST), control(IDC_PLANETAVAILABLELIST)});

  // The mouse comes onto the Edit button; then the user comes back from another program.
  SendMessageA(control(IDC_EDITBTN), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
  const PropsModel& props = configuration_->models().props;
  ASSERT_TRUE(props.EditItem) << "the Edit button took no item";
  EXPECT_EQ(props.UsedList.find(props.EditItem->id)->caption, "B.SHP");
  SendMessageA(form_->handle(), WM_ACTIVATEAPP, TRUE, 0);

  EXPECT_EQ(counter.changes(), 0);
  EXPECT_EQ(ListView_GetNextItem(used, -1, LVNI_SELECTED), 0) << "B.SHP stays selected";
}

TEST_F(PropsFormTest, AMoveKeepsWhereTheListsAreScrolled) {
  for (int n = 10; n < 50; ++n) test::writeText(fleet_.ship("s" + std::to_string(n) + ".shp"), "[Ship]\r\n");
  storeSettings();
  show();
  const HWND available = control(IDC_AVAILABLELIST);  // a.shp, c.shp, s10.shp ... s49.shp
  RECT row{};
  ListView_GetItemRect(available, 0, &row, LVIR_BOUNDS);
  ListView_Scroll(available, 0, 20 * (row.bottom - row.top));
  ASSERT_EQ(ListView_GetTopIndex(available), 20);

  // A planet moves: the ships' lists have no part in it.
  test::selectRow(control(IDC_PLANETAVAILABLELIST), "p1.bmp");
  test::click(control(IDC_ADDPLANETBTN));
  EXPECT_EQ(ListView_GetTopIndex(available), 20);
  // The last ship, out of sight below, moves to the used list: the rows in sight stay.
  // (Selected only: focusing a row brings it into sight.)
  ListView_SetItemState(available, ListView_GetItemCount(available) - 1, LVIS_SELECTED, LVIS_SELECTED);
  test::click(control(IDC_ADDBTN));
  EXPECT_EQ(ListView_GetTopIndex(available), 20);
  EXPECT_EQ(test::captionsOf(control(IDC_USEDLIST)), (std::vector<std::string>{"B.SHP", "missing.shp", "s49.shp"}));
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
