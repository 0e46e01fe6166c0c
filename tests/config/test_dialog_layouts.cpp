// The dialogs' layout tables: what no Windows test of a single dialog would notice (a
// control outside its dialog, two controls of one dialog with one id), what they fix
// besides places, and how places scale.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "config/dialog_ids.h"
#include "config/dialog_layouts.h"
#include "config/editor_ids.h"

namespace orvanel {
namespace {

// Each dialog with the pages that stand in it: the properties dialog finds a control by
// its id in any of the three.
const std::vector<std::vector<const DialogLayout*>> kDialogs = {
    {&kPropsLayout, &kShipsPageLayout, &kPlanetsPageLayout},
    {&kShipFileLayout},
    {&kGetPosLayout},
    {&kFilenameLayout},
    {&kAboutLayout},
    {&kHelpViewLayout},
};

TEST(DialogLayouts, EveryControlLiesInItsDialogWithAnIdOfItsOwn) {
  for (const auto& dialog : kDialogs) {
    std::set<int> ids;
    for (const DialogLayout* layout : dialog) {
      for (const ControlLayout& control : layout->controls) {
        const LayoutBox& box = control.place;
        EXPECT_TRUE(ids.insert(control.id).second) << layout->name << ": id " << control.id << " twice";
        EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.width > 0 && box.height > 0 &&
                    box.left + box.width <= layout->client.width && box.top + box.height <= layout->client.height)
            << layout->name << ": control " << control.id << " outside the client area";
        if (control.kind == ControlKind::DropDownList || control.kind == ControlKind::DropDownTexts ||
            control.kind == ControlKind::DropDownEdit) {
          EXPECT_GT(control.extras.itemHeight, 0) << control.id;
          EXPECT_GT(control.extras.dropRows, 0) << control.id;
        }
      }
    }
  }
}

TEST(DialogLayouts, TheEditorsPhaserColourFieldIsNoTabStop) {
  const ControlLayout* colour = FindControl(kShipFileLayout, IDC_PHASERCOLOUREDIT);
  ASSERT_NE(colour, nullptr);
  EXPECT_EQ(colour->flags & kTabStop, 0u);
  EXPECT_NE(colour->flags & kReadOnly, 0u);
}

// Edges scale, not lengths: controls that touch at 96 DPI touch at any DPI, and a box
// keeps its 96-DPI size at 96 DPI.
TEST(DialogLayouts, PlacesScaleByTheirEdgesAndFontsRoundDown) {
  struct Case {
    int pixels;
    int dpi;
    int scaled;
  };
  const Case cases[] = {
      {0, 144, 0}, {1, 144, 2}, {3, 144, 5}, {177, 144, 266}, {215, 120, 269}, {-1, 144, -2}, {25, 192, 50},
  };
  for (const Case& c : cases) EXPECT_EQ(ScaledEdge(c.pixels, c.dpi), c.scaled) << c.pixels << " at " << c.dpi;

  for (const int dpi : {96, 120, 144, 168, 192}) {
    // The ships page's Add button sits between the used and the available list.
    const Rect used = ScaledRect(FindControl(kShipsPageLayout, IDC_USEDLIST)->place, dpi);
    const Rect add = ScaledRect(FindControl(kShipsPageLayout, IDC_ADDBTN)->place, dpi);
    const Rect remove = ScaledRect(FindControl(kShipsPageLayout, IDC_REMOVEBTN)->place, dpi);
    const Rect available = ScaledRect(FindControl(kShipsPageLayout, IDC_AVAILABLELIST)->place, dpi);
    EXPECT_EQ(used.Right, add.Left) << dpi;
    EXPECT_EQ(add.Right, available.Left) << dpi;
    EXPECT_EQ(add.Bottom, remove.Top) << dpi;
  }
  EXPECT_EQ(ScaledRect({442, 178, 52, 38}, 96), (Rect{442, 178, 494, 216}));
  // Fonts round down, so that text never grows faster than its box.
  EXPECT_EQ(ScaledFontHeight(13, 144), 19);
  EXPECT_EQ(ScaledFontHeight(13, 192), 26);
}

}  // namespace
}  // namespace orvanel
