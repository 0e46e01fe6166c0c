// The companions of the properties dialog, run modally over it as the models ask: the
// file name prompt, the About box and the program's own help.
#include <gtest/gtest.h>

#include "config/dialog_ids.h"
#include "config/win32/help_view.h"
#include "config/win32/props_form.h"
#include "tests/config/win32/dialog_fixture.h"

namespace orvanel {
namespace {

class CompanionFormsTest : public test::DialogTest {
 protected:
  // A user with settings but no folder: without any, the dialog would show the fleet the
  // battle shows, and the help would have a folder from the start.
  void SetUp() override {
    DialogTest::SetUp();
    test::createEmptySettings();
    props_ = &configure().props();
    props_->Show();
  }

  // The modal dialog of this thread with the given caption, once it is up.
  static HWND dialogCalled(const char* caption) { return FindWindowA("#32770", caption); }

  TPropertiesForm* props_ = nullptr;
};

TEST_F(CompanionFormsTest, ThePromptProposesTheTidiedNameAndGivesTheConfirmedOne) {
  std::string proposed;
  test::whenModalRuns([&] {
    const HWND prompt = dialogCalled("Enter name for ship file");
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(GetWindow(prompt, GW_OWNER), props_->handle());
    EXPECT_EQ(test::textOf(GetDlgItem(prompt, IDC_LABEL1)), "Filename");
    proposed = test::textOf(GetDlgItem(prompt, IDC_FILENAMEEDIT));
    SetDlgItemTextA(prompt, IDC_FILENAMEEDIT, " Cruiser.old.bmp ");
    test::click(GetDlgItem(prompt, IDOK));
  });
  EXPECT_EQ(configuration_->models().filename.AskShipFileName(" Blue Heron "), "Cruiser.shp");
  EXPECT_EQ(proposed, "Blue Heron.shp");
}

// Cancel, Esc and the close box all end the prompt without a name, whatever was typed.
TEST_F(CompanionFormsTest, ThePromptGivesNothingWhenNotConfirmed) {
  for (const UINT way : {UINT{WM_COMMAND}, UINT{WM_SYSCOMMAND}}) {
    test::whenModalRuns([way] {
      const HWND prompt = dialogCalled("Enter name for ship file");
      ASSERT_NE(prompt, nullptr);
      SetDlgItemTextA(prompt, IDC_FILENAMEEDIT, "Typed");
      if (way == WM_COMMAND) {
        test::click(GetDlgItem(prompt, IDCANCEL));
      } else {
        SendMessageA(prompt, WM_SYSCOMMAND, SC_CLOSE, 0);
      }
    });
    EXPECT_EQ(configuration_->models().filename.AskShipFileName("Proposal"), "") << way;
  }
}

// A full click on a control, as the mouse would give it.
void clickOn(HWND control) {
  SendMessageA(control, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
  SendMessageA(control, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
}

TEST_F(CompanionFormsTest, TheAboutBoxClosesOnAClickAnywhereButTheNotice) {
  for (const int target : {IDC_CREDITSLBL, IDC_LOGOIMG, IDC_TITLELBL, IDC_BANNERIMG, IDC_CONTACTLBL, 0}) {
    bool stayedForTheNotice = false;
    test::whenModalRuns([&] {
      const HWND about = dialogCalled("About");
      ASSERT_NE(about, nullptr);
      const HWND notice = GetDlgItem(about, IDC_NOTICELBL);
      // The notice takes its clicks itself, so none falls through to the box.
      RECT rect{};
      GetWindowRect(notice, &rect);
      EXPECT_NE(SendMessageA(notice, WM_NCHITTEST, 0, MAKELPARAM(rect.left + 2, rect.top + 2)), HTTRANSPARENT);
      clickOn(notice);
      stayedForTheNotice = IsWindow(about) != FALSE;
      clickOn(target == 0 ? about : GetDlgItem(about, target));
    });
    test::click(props_->control(IDC_ABOUTBTN));
    EXPECT_TRUE(stayedForTheNotice) << target;
    EXPECT_EQ(dialogCalled("About"), nullptr) << target;
  }
}

TEST_F(CompanionFormsTest, TheAboutBoxNamesTheProgramAndInvitesReportsThroughTheTracker) {
  std::string title, contact;
  test::whenModalRuns([&] {
    const HWND about = dialogCalled("About");
    ASSERT_NE(about, nullptr);
    title = test::textOf(GetDlgItem(about, IDC_TITLELBL));
    contact = test::textOf(GetDlgItem(about, IDC_CONTACTLBL));
    SendMessageA(about, WM_SYSCOMMAND, SC_CLOSE, 0);
  });
  test::click(props_->control(IDC_ABOUTBTN));
  EXPECT_EQ(title, "Orvanel Screen Saver v2.0");
  EXPECT_NE(contact.find("issue tracker"), std::string::npos) << contact;
}

TEST_F(CompanionFormsTest, HelpShowsTheProgramsOwnTopicOfThePage) {
  // No folder chosen yet: the program has no help file and Help does nothing.
  test::click(props_->control(IDHELP));
  EXPECT_EQ(dialogCalled("Orvanel Screen Saver Help"), nullptr);

  test::Fleet fleet;
  SetWindowTextA(props_->control(IDC_DIREDIT), fleet.folder().c_str());
  SendMessageA(props_->handle(), WM_COMMAND, MAKEWPARAM(IDC_DIREDIT, EN_KILLFOCUS),
               reinterpret_cast<LPARAM>(props_->control(IDC_DIREDIT)));
  for (const int page : {0, 1}) {
    TabCtrl_SetCurFocus(props_->control(IDC_PROPSPCL), page);
    std::string shown;
    test::whenModalRuns([&] {
      const HWND help = dialogCalled("Orvanel Screen Saver Help");
      ASSERT_NE(help, nullptr);
      shown = test::textOf(GetDlgItem(help, IDC_HELPTEXT));
      test::click(GetDlgItem(help, IDOK));
    });
    test::click(props_->control(IDHELP));
    EXPECT_EQ(shown, ProgramHelpText(page == 0 ? 130 : 140));
    EXPECT_EQ(shown.rfind(page == 0 ? "Ships" : "Planets", 0), 0u) << shown;
  }
}

// The window of this thread's dialog whose child shows `text`, or has the id `id`.
HWND childWith(HWND dialog, const std::string& text, int id = 0) {
  struct Search {
    std::string text;
    int id;
    HWND found = nullptr;
  } search{text, id};
  EnumChildWindows(
      dialog,
      [](HWND child, LPARAM data) -> BOOL {
        auto& s = *reinterpret_cast<Search*>(data);
        if ((s.id != 0 && GetDlgCtrlID(child) == s.id) || (!s.text.empty() && test::textOf(child) == s.text))
          s.found = child;
        return s.found == nullptr ? TRUE : FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

TEST_F(CompanionFormsTest, TheFolderBrowserAndTheOpenPictureDialogShowTheirTexts) {
  test::Fleet fleet;
  SetWindowTextA(props_->control(IDC_DIREDIT), fleet.folder().c_str());
  std::string browserInstruction, filter;
  bool preview = false;
  test::whenModalRuns([&] {
    const HWND browser = dialogCalled("Browse for Folder");
    ASSERT_NE(browser, nullptr);
    if (const HWND text = childWith(browser, "Select the folder that contains all the shp and bmp files"))
      browserInstruction = test::textOf(text);
    PostMessageA(browser, WM_COMMAND, IDCANCEL, 0);
  });
  test::click(props_->control(IDC_SHIPDIRBTN));
  EXPECT_EQ(browserInstruction, "Select the folder that contains all the shp and bmp files");
  EXPECT_EQ(test::textOf(props_->control(IDC_DIREDIT)), fleet.folder()) << "a cancelled browser changes nothing";

  test::whenModalRuns([&] {
    const HWND open = dialogCalled("Select files to copy to the Ships folder");
    ASSERT_NE(open, nullptr);
    char first[128] = {};
    SendDlgItemMessageA(open, 0x470 /* cmb1, the file types */, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(first));
    filter = first;
    preview = childWith(open, "", 1120) != nullptr;  // the picture preview beside the files
    PostMessageA(open, WM_COMMAND, IDCANCEL, 0);
  });
  test::click(props_->control(IDC_ADDSHIPFILEBTN));
  EXPECT_EQ(filter, "All relevant files (*.shp,*.bmp)");
  EXPECT_TRUE(preview);
}

}  // namespace
}  // namespace orvanel
