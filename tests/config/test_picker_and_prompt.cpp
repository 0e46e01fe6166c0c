// The position picker and the file name prompt.
#include "bitmaps/drawing.h"
#include "tests/config/config_fixture.h"

namespace orvanel::test {
namespace {

// Two opposite corners of the 100 by 50 picture carry known colours, so a mix-up of the axes or an
// offset by one would show.
class Picker : public ConfigTest {
 protected:
  void SetUp() override {
    Bitmap picture(100, 50);
    picture.setPixel(0, 0, 0x000080FF);
    picture.setPixel(99, 49, 0x00FFFFFF);
    files.addFile(kShips + "Hull.bmp", EncodeBmp(picture));
  }
};

// Moving the mouse updates the status but must not count as a pick.
TEST_F(Picker, ClosedWithoutAClickPicksNothing) {
  // The callback plays the user while the form is open, and its result says how the form closed:
  // true after a click, false without one.
  services.onModal[ModalForm::GetPos] = [&] {
    picker.ImageMouseMove(3, 4);
    return false;
  };
  EXPECT_EQ(picker.PickPosition(kShips + "Hull.bmp"), (Point{-1, -1}));
  EXPECT_EQ(picker.PickColour(kShips + "Hull.bmp"), kNoColourPicked);
}

TEST_F(Picker, AClickPicksItsPixelAndItsColour) {
  services.onModal[ModalForm::GetPos] = [&] {
    // The last pixel, one less than the width and the height, is still inside the picture.
    picker.ImageMouseUp(99, 49);
    return true;
  };
  EXPECT_EQ(picker.PickPosition(kShips + "Hull.bmp"), (Point{99, 49}));
  EXPECT_EQ(picker.Picture().width(), 100);
  EXPECT_EQ(picker.PickColour(kShips + "Hull.bmp"), 0x00FFFFFFu);
  services.onModal[ModalForm::GetPos] = [&] {
    picker.ImageMouseUp(0, 0);
    return true;
  };
  // The top left pixel is a real pick and must stay distinct from (-1,-1), the answer for no pick.
  EXPECT_EQ(picker.PickPosition(kShips + "Hull.bmp"), (Point{0, 0}));
}

// The position comes back as it was released, not clamped to the picture: -5 is left of it and 70
// is below its 50 rows. A caller must check the range itself.
TEST_F(Picker, AReleaseOutsideThePicturePicksThereWithAnInvalidColour) {
  services.onModal[ModalForm::GetPos] = [&] {
    picker.ImageMouseUp(-5, 70);
    return true;
  };
  EXPECT_EQ(picker.PickPosition(kShips + "Hull.bmp"), (Point{-5, 70}));
  // Tests the marker's bits instead of equality, so a colour that carries other bits besides still
  // counts as invalid.
  EXPECT_NE(picker.PickColour(kShips + "Hull.bmp") & kNoColourPicked, 0u);
}

TEST_F(Picker, TheStatusBarFollowsTheMouseAndStartsOverOnEachUse) {
  std::vector<std::string> texts;
  std::vector<std::optional<Color>> swatches;
  // Called before and after the mouse moves, so each use adds two entries. The three uses below
  // give six, and the middle pair belongs to the colour mode.
  const auto record = [&] {
    texts.push_back(picker.StatusText);
    swatches.push_back(picker.Swatch);
  };
  services.onModal[ModalForm::GetPos] = [&] {
    record();
    picker.ImageMouseMove(0, 0);
    record();
    return false;
  };
  picker.PickPosition(kShips + "Hull.bmp");
  picker.PickColour(kShips + "Hull.bmp");
  // The third use follows a colour pick and must show neither its text nor its swatch.
  picker.PickPosition(kShips + "Hull.bmp");
  EXPECT_EQ(texts, (std::vector<std::string>{"(-1,-1)", "(0,0)", "R: G: B:", "R:FF G:80 B:00", "(-1,-1)", "(0,0)"}));
  EXPECT_EQ(swatches, (std::vector<std::optional<Color>>{std::nullopt, std::nullopt, std::nullopt, 0x000080FF,
                                                         std::nullopt, std::nullopt}))
      << "only the colour mode shows a swatch";
}

// On a scaled screen the picker shows the picture scaled, and takes every pixel it shows
// back to the picture pixel that it shows: drawing and picking agree, at every scale, and
// every picture pixel can be picked.
TEST(PickerScale, EveryShownPixelPicksThePicturePixelItShows) {
  Bitmap picture(7, 1);
  // Each pixel's colour is its own x, so a colour read back from the screen tells which picture
  // column was drawn there.
  for (int x = 0; x < 7; ++x) picture.setPixel(x, 0, static_cast<Color>(x));
  // 7 pixels at 96 DPI, scaled and rounded to the nearest pixel.
  for (const auto& [dpi, shown] : {std::pair{96, 7}, {120, 9}, {144, 11}, {168, 12}, {192, 14}}) {
    // At 120 DPI 7 * 120 / 96 is 8.75, which rounds to 9; at 144 DPI the exact half 10.5 goes up
    // to 11; at 168 DPI 12.25 goes down to 12.
    EXPECT_EQ(ShownLength(7, dpi), shown) << dpi;
    Bitmap screen(shown, 1);
    StretchDraw(picture, screen, Rect{0, 0, shown, 1});
    std::vector<int> reached;
    for (int x = 0; x < shown; ++x) {
      const int picked = PictureCoordinate(x, 7, shown);
      EXPECT_EQ(static_cast<int>(screen.pixel(x, 0)), picked) << dpi << " DPI, shown pixel " << x;
      // Notes a column just when it changes. A skipped column, or one reached again later, would
      // make the list differ from 0 to 6.
      if (reached.empty() || reached.back() != picked) reached.push_back(picked);
    }
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2, 3, 4, 5, 6})) << dpi;
    // Beyond the picture's edges, as a release outside it gives them.
    EXPECT_EQ(PictureCoordinate(-1, 7, shown), -1) << dpi;
    // The first pixel beyond the right edge must give 7, one past the last column. On the left, -1
    // has to stay -1; a division that truncates toward zero would turn it into column 0, inside
    // the picture.
    EXPECT_EQ(PictureCoordinate(shown, 7, shown), 7) << dpi;
  }
}

using Prompt = ConfigTest;

TEST_F(Prompt, GivesTheTidiedConfirmedNameOrNothingWhenCancelled) {
  std::string shown;
  services.onModal[ModalForm::Filename] = [&] {
    // The box opens with the picture's name turned into a ship file name, as a proposal.
    shown = prompt.FilenameEdit;
    prompt.FilenameEdit = " Blue Heron ";
    return true;
  };
  EXPECT_EQ(prompt.AskShipFileName("Hull.bmp"), "Blue Heron.shp");
  EXPECT_EQ(shown, "Hull.shp");

  services.onModal[ModalForm::Filename] = [&] {
    // Text typed before a cancel is dropped.
    prompt.FilenameEdit = "Typed";
    return false;
  };
  EXPECT_EQ(prompt.AskShipFileName("Hull.bmp"), "");

  services.onModal[ModalForm::Filename] = [&] {
    // A blank name that is confirmed gives the same empty answer as a cancel, so callers need one
    // check for both.
    prompt.FilenameEdit = "  ";
    return true;
  };
  EXPECT_EQ(prompt.AskShipFileName("Hull.bmp"), "");
}

TEST_F(Prompt, HelpOpensTopicNinetyOnceTheDialogHasAHelpFile) {
  prompt.HelpBtnClick();
  EXPECT_TRUE(services.helpShown.empty());
  files.addDirectory(kFleet);
  props.DirEdit = kFleet;
  // Checking the folders is what gives the dialog its help file, here in the fleet folder named by
  // DirEdit. Before this call the button shows nothing.
  props.CheckFolders(TFolderKind::fkShips);
  prompt.HelpBtnClick();
  EXPECT_EQ(services.helpShown, (std::vector<std::pair<std::string, int>>{{"C:\\Fleet\\QELTA.hlp", 90}}));
}

}  // namespace
}  // namespace orvanel::test
