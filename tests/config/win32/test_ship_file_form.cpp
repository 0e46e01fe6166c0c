// The ship file editor and the position picker, run modally over the properties dialog
// and driven through messages to their controls.
#include <gtest/gtest.h>

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <filesystem>

#include "bitmaps/bmp_codec.h"
#include "config/dialog_ids.h"
#include "config/editor_ids.h"
#include "config/win32/help_view.h"
#include "config/win32/props_form.h"
#include "tests/config/win32/accessibility_probe.h"
#include "tests/config/win32/dialog_fixture.h"

namespace orvanel {
namespace {

constexpr Color kOrange = 0x0080FF;  // R:FF G:80 B:00

void writePicture(const std::string& path, const Bitmap& picture) {
  const std::vector<std::uint8_t> bytes = EncodeBmp(picture);
  test::writeText(path, std::string(bytes.begin(), bytes.end()));
}

class ShipFileFormTest : public test::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    std::filesystem::create_directories(temp_.file("Ships"));
    Bitmap picture(100, 50);
    picture.setPixel(12, 7, kOrange);
    writePicture(ship("ship.bmp"), picture);
    test::writeText(ship("armed.shp"),
                    "[Ship]\r\nBmpName=ship.bmp\r\nShieldHits=4\r\nFacesRight=0\r\nHitAtX=50\r\nHitAtY=25\r\n"
                    "Transparent=1\r\nTransparentColor=255\r\n"
                    "[Phaser]\r\nAtX=90\r\nAtY=20\r\nWidth=2\r\nColour=16711680\r\n");
    props_ = &configure().props();
    props_->Show();
  }

  std::string ships() const { return temp_.file("Ships") + "\\"; }
  std::string ship(const std::string& name) const { return ships() + name; }
  ShipFileModel& editor() { return configuration_->models().editor; }
  GetPosModel& picker() { return configuration_->models().picker; }

  static void whenPickerShown(std::function<void()> action) { test::whenShown("Select a position", std::move(action)); }

  // Runs the editor on `fileName` (empty: a new ship); `drive` runs once it is up.
  std::string edit(const std::string& fileName, std::function<void(HWND)> drive) {
    test::whenShown("Edit Ship File", [drive = std::move(drive)] { drive(FindWindowA("#32770", "Edit Ship File")); });
    std::string newName;
    editor().EditShipFile(ships(), fileName, newName);
    return newName;
  }

  // The picker's window and its picture, once it is up.
  static HWND pickerWindow() { return FindWindowA("#32770", "Select a position"); }
  static HWND image() { return GetDlgItem(pickerWindow(), IDC_POSIMAGE); }
  static std::string status(int panel) {
    char text[64] = {};
    SendMessageA(GetDlgItem(pickerWindow(), IDC_POSSTATUSBAR), SB_GETTEXTA, static_cast<WPARAM>(panel),
                 reinterpret_cast<LPARAM>(text));
    return text;
  }
  static void press(HWND window, POINT down, POINT up) {
    SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(down.x, down.y));
    SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(up.x, up.y));
  }
  // Where the picker shows the picture's pixel `at`, in its picture's client area: the
  // picture is scaled with the window's DPI.
  static POINT shown(POINT at) {
    const int dpi = static_cast<int>(GetDpiForWindow(pickerWindow()));
    return {ScaledEdge(at.x, dpi), ScaledEdge(at.y, dpi)};
  }
  static LPARAM shownParam(POINT at) {
    const POINT point = shown(at);
    return MAKELPARAM(point.x, point.y);
  }

  test::TempFolder temp_;
  TPropertiesForm* props_ = nullptr;
};

// Where the controls stand is the layout test's; here what they say and hold.
TEST_F(ShipFileFormTest, TheEditorShowsItsTextsAndANewShipsDefaults) {
  const std::pair<int, const char*> texts[] = {
      {IDC_BMPFILELBL, "Bmp Filename"},
      {IDC_HITATLBL, "Ship Gets Hit At:"},
      {IDC_FACESLBL, "Ship Faces"},
      {IDC_SHIELDHITSLBL, "Number of hits shield can take "},
      {IDC_TRANSPARENTCHECK, "Draw Ship Transparent"},
      {IDC_TRANSCOLORLBL, "Transparent Colour"},
      {IDC_PHASERCHECK, "Phaser"},
      {IDC_PHASERFROMLBL, "Phaser Fires From:"},
      {IDC_PHASERWIDTHLBL, "Phaser Width"},
      {IDC_PHASERCOLOURLBL, "Phaser Colour"},
      {IDOK, "OK"},
      {IDCANCEL, "Cancel"},
      {IDHELP, "&Help"},
  };
  edit("", [&](HWND dialog) {
    EXPECT_EQ(test::textOf(dialog), "Edit Ship File");
    for (const auto& [id, text] : texts) EXPECT_EQ(test::textOf(GetDlgItem(dialog, id)), text) << id;
    EXPECT_EQ(GetWindowLongA(GetDlgItem(dialog, IDC_BMPFILECOMBO), GWL_STYLE) & (CBS_SORT | CBS_DROPDOWN),
              CBS_SORT | CBS_DROPDOWN);
    // A new ship: three shield hits, width 1, transparent, no phaser (its box disabled).
    EXPECT_EQ(test::textOf(GetDlgItem(dialog, IDC_SHIELDHITSSPIN)), "3");
    EXPECT_EQ(test::textOf(GetDlgItem(dialog, IDC_PHASERWIDTHSPIN)), "1");
    EXPECT_EQ(SendMessageA(GetDlgItem(dialog, IDC_TRANSPARENTCHECK), BM_GETCHECK, 0, 0), BST_CHECKED);
    for (const int id : {IDC_PHASERBOX, IDC_PHASERXEDIT, IDC_PHASERCOLOURBTN, IDC_PHASERWIDTHARROWS})
      EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, id))) << id;
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDC_PHASERCHECK)));
    test::click(GetDlgItem(dialog, IDCANCEL));
  });
}

TEST_F(ShipFileFormTest, OkWithABadValueShowsItsMessageAndKeepsTheEditorOpen) {
  std::string message;
  bool openAfterOk = false;
  std::string hitXAfterOk;
  const std::string newName = edit("", [&](HWND dialog) {
    SetDlgItemTextA(dialog, IDC_BMPFILECOMBO, " ship.bmp ");
    SetDlgItemTextA(dialog, IDC_HITXEDIT, "102");
    SetDlgItemTextA(dialog, IDC_HITYEDIT, "5");
    test::answerMessageBox(message);
    test::click(GetDlgItem(dialog, IDOK));
    openAfterOk = IsWindowVisible(dialog) != FALSE;
    hitXAfterOk = test::textOf(GetDlgItem(dialog, IDC_HITXEDIT));
    EXPECT_EQ(test::textOf(GetDlgItem(dialog, IDC_BMPFILECOMBO)), "ship.bmp");  // tidied
    SendMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);                           // the close box writes nothing either
  });
  EXPECT_EQ(message, "The hit X position should be a valid integer value between -1 and the width of the bitmap+1");
  EXPECT_TRUE(openAfterOk);
  EXPECT_EQ(hitXAfterOk, "102");
  EXPECT_EQ(newName, "");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp_.file("Ships")), {}), 2);  // nothing written
}

// The controls show the stored ship; what the user changes through them (a pick on the
// picture, the facing, the phaser box) is what OK writes.
TEST_F(ShipFileFormTest, TheControlsShowTheShipAndOkWritesWhatTheyShow) {
  edit("armed.shp", [&](HWND dialog) {
    EXPECT_EQ(test::textOf(GetDlgItem(dialog, IDC_BMPFILECOMBO)), "ship.bmp");
    EXPECT_EQ(SendMessageA(GetDlgItem(dialog, IDC_BMPFILECOMBO), CB_GETCOUNT, 0, 0), 1);
    EXPECT_EQ(test::textOf(GetDlgItem(dialog, IDC_HITXEDIT)), "50");
    EXPECT_EQ(test::textOf(GetDlgItem(dialog, IDC_SHIELDHITSSPIN)), "4");
    EXPECT_EQ(test::textOf(GetDlgItem(dialog, IDC_PHASERXEDIT)), "90");
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDC_PHASERXEDIT)));
    // The shield count's down arrow twice and its up arrow once, then a pick of the hit
    // point on the picture.
    const HWND arrows = GetDlgItem(dialog, IDC_SHIELDHITSARROWS);
    RECT area{};
    GetClientRect(arrows, &area);
    for (const LONG y : {area.bottom - 3, area.bottom - 3, LONG{3}})
      press(arrows, {area.right / 2, y}, {area.right / 2, y});
    whenPickerShown([] { press(image(), shown({10, 20}), shown({10, 20})); });
    test::click(GetDlgItem(dialog, IDC_HITPOSBTN));
    EXPECT_EQ(test::textOf(GetDlgItem(dialog, IDC_HITXEDIT)), "10");
    EXPECT_EQ(test::textOf(GetDlgItem(dialog, IDC_HITYEDIT)), "20");
    test::click(GetDlgItem(dialog, IDC_RIGHTSBTN));
    SendMessageA(GetDlgItem(dialog, IDC_PHASERCHECK), BM_SETCHECK, BST_UNCHECKED, 0);
    test::click(GetDlgItem(dialog, IDC_PHASERCHECK));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_PHASERXEDIT)));
    EXPECT_EQ(test::textOf(GetDlgItem(dialog, IDC_PHASERXEDIT)), "90");  // kept while disabled
    test::click(GetDlgItem(dialog, IDOK));
  });
  const std::string written = test::readText(ship("armed.shp"));
  for (const char* line : {"HitAtX=10", "HitAtY=20", "FacesRight=1", "ShieldHits=3", "TransparentColor=255"})
    EXPECT_NE(written.find(line), std::string::npos) << line << " in " << written;
  EXPECT_EQ(written.find("[Phaser]"), std::string::npos) << written;
}

TEST_F(ShipFileFormTest, TheColourFieldsShowTheirColourAsBackground) {
  edit("armed.shp", [&](HWND dialog) {
    for (const auto& [id, colour] :
         {std::pair{IDC_TRANSCOLOREDIT, Color{0x0000FF}}, std::pair{IDC_PHASERCOLOUREDIT, Color{0xFF0000}}}) {
      const HWND field = GetDlgItem(dialog, id);
      RedrawWindow(field, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
      const HDC dc = GetDC(field);
      RECT client{};
      GetClientRect(field, &client);
      EXPECT_EQ(GetPixel(dc, client.right / 2, client.bottom / 2), colour) << id;
      ReleaseDC(field, dc);
    }
    test::click(GetDlgItem(dialog, IDCANCEL));
  });
}

TEST_F(ShipFileFormTest, HelpShowsTheEditorsTopic) {
  SetWindowTextA(props_->control(IDC_DIREDIT), temp_.file("").c_str());
  SendMessageA(props_->handle(), WM_COMMAND, MAKEWPARAM(IDC_DIREDIT, EN_KILLFOCUS),
               reinterpret_cast<LPARAM>(props_->control(IDC_DIREDIT)));
  std::string shown;
  edit("", [&](HWND dialog) {
    test::whenShown("Orvanel Screen Saver Help", [&] {
      const HWND help = FindWindowA("#32770", "Orvanel Screen Saver Help");
      EXPECT_EQ(GetWindow(help, GW_OWNER), dialog);
      shown = test::textOf(GetDlgItem(help, IDC_HELPTEXT));
      test::click(GetDlgItem(help, IDOK));
    });
    test::click(GetDlgItem(dialog, IDHELP));
    test::click(GetDlgItem(dialog, IDCANCEL));
  });
  EXPECT_EQ(shown, ProgramHelpText(100));
}

// Pictures copied into the folder while the user was in another program show in the
// picture list when the program becomes active again; the typed name stays.
TEST_F(ShipFileFormTest, ComingBackToTheProgramRefreshesThePictureList) {
  int before = 0;
  edit("", [&](HWND dialog) {
    const HWND combo = GetDlgItem(dialog, IDC_BMPFILECOMBO);
    before = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
    SetWindowTextA(combo, "typed");
    writePicture(ship("new.bmp"), Bitmap(4, 4));
    SendMessageA(dialog, WM_ACTIVATEAPP, TRUE, 0);
    test::whenModalRuns([dialog, combo] {
      EXPECT_EQ(SendMessageA(combo, CB_GETCOUNT, 0, 0), 2);
      EXPECT_EQ(test::textOf(combo), "typed");
      test::click(GetDlgItem(dialog, IDCANCEL));
    });
  });
  EXPECT_EQ(before, 1);
}

// A click's release picks, wherever it happens, in picture coordinates at every DPI
// (where the picture stands is the layout test's).
TEST_F(ShipFileFormTest, AClickOnThePicturePicksItsPixel) {
  struct Case {
    POINT down;
    POINT up;
    Point picked;
  };
  const Case cases[] = {
      {{0, 0}, {0, 0}, {0, 0}},
      {{99, 49}, {99, 49}, {99, 49}},
      {{5, 5}, {-10, 60}, {-10, 60}},  // released outside the picture
  };
  for (const Case& c : cases) {
    whenPickerShown([&] { press(image(), shown(c.down), shown(c.up)); });
    EXPECT_EQ(picker().PickPosition(ship("ship.bmp")), c.picked);
  }
  // The last pixel the picture covers on the screen is still its last pixel.
  whenPickerShown([] {
    const int dpi = static_cast<int>(GetDpiForWindow(pickerWindow()));
    const POINT corner{ShownLength(100, dpi) - 1, ShownLength(50, dpi) - 1};
    press(image(), corner, corner);
  });
  EXPECT_EQ(picker().PickPosition(ship("ship.bmp")), (Point{99, 49}));
}

// The picture shows scaled with the screen; the status bar speaks of the picture's pixel
// under the mouse.
TEST_F(ShipFileFormTest, TheStatusBarFollowsTheMouseAndTheCloseBoxPicksNothing) {
  std::string positionBefore, positionAfter, colourBefore, colourAfter;
  COLORREF swatch = 0;
  COLORREF shownPixel = 0;
  SetCursorPos(0, 0);  // the real pointer must not move over the picture
  whenPickerShown([&] {
    positionBefore = status(1);
    SendMessageA(image(), WM_MOUSEMOVE, 0, shownParam({12, 7}));
    positionAfter = status(1);
    SendMessageA(pickerWindow(), WM_SYSCOMMAND, SC_CLOSE, 0);
  });
  EXPECT_EQ(picker().PickPosition(ship("ship.bmp")), (Point{-1, -1}));
  whenPickerShown([&] {
    colourBefore = status(1);
    SendMessageA(image(), WM_MOUSEMOVE, 0, shownParam({12, 7}));
    colourAfter = status(1);
    const HWND bar = GetDlgItem(pickerWindow(), IDC_POSSTATUSBAR);
    RedrawWindow(bar, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    RECT panel{};
    SendMessageA(bar, SB_GETRECT, 0, reinterpret_cast<LPARAM>(&panel));
    const HDC dc = GetDC(bar);
    swatch = GetPixel(dc, (panel.left + panel.right) / 2, (panel.top + panel.bottom) / 2);
    ReleaseDC(bar, dc);
    RedrawWindow(image(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const HDC picture = GetDC(image());
    shownPixel = GetPixel(picture, shown({12, 7}).x, shown({12, 7}).y);
    ReleaseDC(image(), picture);
    SendMessageA(pickerWindow(), WM_COMMAND, IDCANCEL, 0);  // Esc
  });
  EXPECT_EQ(picker().PickColour(ship("ship.bmp")), kNoColourPicked);
  EXPECT_EQ(positionBefore, "(-1,-1)");
  EXPECT_EQ(positionAfter, "(12,7)");
  EXPECT_EQ(colourBefore, "R: G: B:");
  EXPECT_EQ(colourAfter, "R:FF G:80 B:00");
  EXPECT_EQ(swatch, COLORREF{kOrange});
  EXPECT_EQ(shownPixel, COLORREF{kOrange});
}

// The system shows cursors at the screen's cursor size: the tip stays the hot spot.
TEST_F(ShipFileFormTest, ThePictureShowsThePickCursorWithItsTipAsHotSpot) {
  ICONINFO cursor{};
  int size = 32;
  whenPickerShown([&] {
    size = GetSystemMetricsForDpi(SM_CXCURSOR, GetDpiForWindow(pickerWindow()));
    SendMessageA(image(), WM_SETCURSOR, reinterpret_cast<WPARAM>(image()), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    GetIconInfo(GetCursor(), &cursor);
    SendMessageA(pickerWindow(), WM_SYSCOMMAND, SC_CLOSE, 0);
  });
  picker().PickPosition(ship("ship.bmp"));
  EXPECT_FALSE(cursor.fIcon);
  EXPECT_EQ(cursor.xHotspot, static_cast<DWORD>(MulDiv(10, size, 32)));
  EXPECT_EQ(cursor.yHotspot, 0u);
  if (cursor.hbmMask != nullptr) DeleteObject(cursor.hbmMask);
  if (cursor.hbmColor != nullptr) DeleteObject(cursor.hbmColor);
}

// A picture larger than the screen: the picker fits the work area and scrolls, and a
// click still gives the picture's pixel.
TEST_F(ShipFileFormTest, APictureLargerThanTheScreenScrolls) {
  writePicture(ship("huge.bmp"), Bitmap(4000, 3000));
  RECT window{};
  RECT work{};
  SCROLLINFO across{sizeof across, SIF_ALL, 0, 0, 0, 0, 0};
  SCROLLINFO down{sizeof down, SIF_ALL, 0, 0, 0, 0, 0};
  int dpi = 96;
  whenPickerShown([&] {
    dpi = static_cast<int>(GetDpiForWindow(pickerWindow()));
    GetWindowRect(pickerWindow(), &window);
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    SendMessageA(image(), WM_HSCROLL, SB_PAGEDOWN, 0);
    SendMessageA(image(), WM_VSCROLL, SB_LINEDOWN, 0);
    GetScrollInfo(image(), SB_HORZ, &across);
    GetScrollInfo(image(), SB_VERT, &down);
    press(image(), {3, 4}, {3, 4});
  });
  const Point picked = picker().PickPosition(ship("huge.bmp"));
  EXPECT_GE(window.left, work.left);
  EXPECT_GE(window.top, work.top);
  EXPECT_LE(window.right, work.right);
  EXPECT_LE(window.bottom, work.bottom);
  EXPECT_GT(across.nPage, 0u);
  // A page across and a line (16 pixels, scaled) down, then 3 and 4 shown pixels in.
  EXPECT_EQ(down.nPos, ScaledEdge(16, dpi));
  EXPECT_EQ(picked, (Point{PictureCoordinate(static_cast<int>(across.nPage) + 3, 4000, ShownLength(4000, dpi)),
                           PictureCoordinate(down.nPos + 4, 3000, ShownLength(3000, dpi))}));
}

// A screen reader reads each picture button's hint as its name.
TEST_F(ShipFileFormTest, ThePictureButtonsAreCalledByTheirHints) {
  const std::pair<int, std::string> hints[] = {
      {IDC_ADDBMPBTN, "Add a bmp file to the Ships folder"},
      {IDC_HITPOSBTN, "Pick the point where the ship gets hit on its picture"},
      {IDC_LEFTSBTN, "The ship faces left"},
      {IDC_RIGHTSBTN, "The ship faces right"},
      {IDC_TRANSCOLORBTN, "Pick the transparent colour on the ship's picture"},
      {IDC_PHASERPOSBTN, "Pick the point the phaser fires from on the ship's picture"},
      {IDC_PHASERCOLOURBTN, "Choose the phaser's colour"},
  };
  std::vector<std::pair<int, std::string>> names;
  edit("", [&](HWND dialog) {
    std::vector<HWND> buttons;
    for (const auto& hint : hints) buttons.push_back(GetDlgItem(dialog, hint.first));
    const auto facts = test::readFromAnotherThread(buttons);
    for (const HWND button : buttons) names.emplace_back(GetDlgCtrlID(button), facts.at(button).name);
    test::click(GetDlgItem(dialog, IDCANCEL));
  });
  EXPECT_EQ(names, std::vector(std::begin(hints), std::end(hints)));
}

}  // namespace
}  // namespace orvanel
