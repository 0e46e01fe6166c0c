// Every dialog of the configuration stands as its layout table says, at the screen's DPI
// (the tests run at 100%, 150% and 200%) and again after the window moves to a screen of
// another DPI, as the system tells it with WM_DPICHANGED; and Tab visits the table's tab
// stops in the table's order.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "bitmaps/bmp_codec.h"
#include "config/dialog_ids.h"
#include "config/dialog_layouts.h"
#include "config/editor_ids.h"
#include "tests/config/win32/dialog_fixture.h"
#include "tests/config/win32/layout_checks.h"

namespace orvanel {
namespace {

class DialogLayoutTest : public test::DialogTest, public testing::WithParamInterface<const DialogLayout*> {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    std::filesystem::create_directories(temp_.file("Ships"));
    // The picker's layout is the one for a 100 x 50 picture.
    const std::vector<std::uint8_t> picture = EncodeBmp(Bitmap(100, 50));
    test::writeText(temp_.file("Ships\\ship.bmp"), std::string(picture.begin(), picture.end()));
    props_ = &configure().props();
    props_->Show();
    // A folder that has Ships\, for the help and the editor.
    SetWindowTextA(props_->control(IDC_DIREDIT), temp_.file("").c_str());
    SendMessageA(props_->handle(), WM_COMMAND, MAKEWPARAM(IDC_DIREDIT, EN_KILLFOCUS),
                 reinterpret_cast<LPARAM>(props_->control(IDC_DIREDIT)));
  }

  const DialogLayout& layout() const { return *GetParam(); }

  // Runs `check` on the dialog of the test's layout while it is up, then closes it.
  void withDialog(const std::function<void(HWND)>& check) {
    const std::string name = layout().name;
    if (name == "PROPS") {
      check(props_->handle());
      return;
    }
    test::whenShown(layout().caption, [this, check] {
      const HWND dialog = FindWindowA("#32770", layout().caption);
      check(dialog);
      SendMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
    });
    ConfigModels& models = configuration_->models();
    std::string newName;
    if (name == "SHIPFILE") models.editor.EditShipFile(temp_.file("Ships") + "\\", "", newName);
    if (name == "GETPOS") models.picker.PickPosition(temp_.file("Ships\\ship.bmp"));
    if (name == "FILENAME") models.filename.AskShipFileName("x");
    if (name == "ABOUT") test::click(props_->control(IDC_ABOUTBTN));
    if (name == "HELPVIEW") test::click(props_->control(kHelpButtonId));
  }

  // How the dialog, and for the properties its pages, differ from their layouts.
  std::vector<std::string> faults(HWND dialog, int dpi) const {
    std::vector<std::string> found = test::layoutFaults(dialog, layout(), dpi);
    if (&layout() == &kPropsLayout) {
      for (const auto& [page, list] : {std::pair{&kShipsPageLayout, IDC_USEDLIST}, {&kPlanetsPageLayout, IDC_PLANETUSEDLIST}}) {
        const std::vector<std::string> inPage = test::layoutFaults(GetParent(props_->control(list)), *page, dpi);
        found.insert(found.end(), inPage.begin(), inPage.end());
      }
    }
    return found;
  }

  test::TempFolder temp_;
  TPropertiesForm* props_ = nullptr;
};

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST_P(DialogLayoutTest, StandsAsLaidOutAtTheScreensDpiAndAfterAMoveToAnother) {
  bool checked = false;
  withDialog([&](HWND dialog) {
    const int dpi = static_cast<int>(GetDpiForWindow(dialog));
    // Each run says the DPI its system was given, so that a run at 96 DPI cannot pass
    // for one at 150% or 200%.
    if (const char* screenDpi = std::getenv("ORVANEL_SCREEN_DPI")) {
      EXPECT_EQ(dpi, std::atoi(screenDpi));
    }
    EXPECT_EQ(joined(faults(dialog, dpi)), "");
    // Moved to a screen of another DPI: the system suggests a place and tells the DPI.
    const int other = dpi >= 192 ? 96 : dpi + 48;
    RECT suggested{};
    GetWindowRect(dialog, &suggested);
    SendMessageA(dialog, WM_DPICHANGED, MAKEWPARAM(other, other), reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(joined(faults(dialog, other)), "");
    RECT moved{};
    GetWindowRect(dialog, &moved);
    EXPECT_EQ(moved.left, suggested.left);
    EXPECT_EQ(moved.top, suggested.top);
    checked = true;
  });
  EXPECT_TRUE(checked);
}

TEST_P(DialogLayoutTest, TabVisitsTheLayoutsTabStopsInItsOrder) {
  std::vector<int> visited;
  withDialog([&](HWND dialog) {
    // Everything in the editor's phaser box takes part once the box is on.
    if (const HWND phaser = GetDlgItem(dialog, IDC_PHASERCHECK)) {
      SendMessageA(phaser, BM_SETCHECK, BST_CHECKED, 0);
      test::click(phaser);
    }
    visited = test::tabOrder(dialog);
  });
  // The properties dialog's active page stands just after the page control.
  EXPECT_EQ(visited, test::layoutTabStops(layout(), &kShipsPageLayout, IDC_PROPSPCL));
}

INSTANTIATE_TEST_SUITE_P(EveryDialog, DialogLayoutTest,
                         testing::Values(&kPropsLayout, &kShipFileLayout, &kGetPosLayout, &kFilenameLayout,
                                         &kAboutLayout, &kHelpViewLayout),
                         [](const testing::TestParamInfo<const DialogLayout*>& info) { return info.param->name; });

}  // namespace
}  // namespace orvanel
