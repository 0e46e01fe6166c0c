// The ship file editor: its checks, loading and saving ship files, the picker buttons,
// and the OK flow for new and existing ships.
#include "tests/config/config_fixture.h"

namespace orvanel::test {
namespace {

// These texts are compared in full, so a change of wording in the editor has to be made here too.
// With the 100 x 50 Hull.bmp the limits come to -1 to 101 for X and 0 to 50 for Y.
const char* const kHitX = "The hit X position should be a valid integer value between -1 and the width of the bitmap+1";
const char* const kHitY = "The hit Y position should be a valid integer value between 0 and the height of the bitmap";
const char* const kShield = "#Hits Shield can take should be an non-negative integer";
const char* const kPhaserX =
    "The Phaser X position should be a valid integer value between -1 and the width of the bitmap+1";
const char* const kPhaserY =
    "The Phaser Y position should be a valid integer value between 0 and the height of the bitmap";
const char* const kWidth = "The Phaser width should be an integer value greater than zero";
const char* const kNoBmp = "Bmp file specified does not exist";

class ShipEditor : public ConfigTest {
 protected:
  void SetUp() override {
    plantFleet();
    // The size sets the limits in the tables below, and the colour is the one that the transparent
    // colour tests expect, written as 1193046 in a ship file.
    files.addFile(kShips + "Hull.bmp", bmpFile(100, 50, 0x00123456));
  }
  // Opens the editor on `fileName` (empty: a new ship) and runs `asUser` while it is shown.
  std::string edit(const std::string& fileName, std::function<bool()> asUser) {
    // Plays the user's part while the editor is open. Its result closes the dialog: true as an
    // accepted OK, false as a cancel.
    services.onModal[ModalForm::ShipFile] = std::move(asUser);
    std::string newName;
    editor.EditShipFile(kShips, fileName, newName);
    return newName;
  }
  void nameNewShipsAs(const std::string& typed) {
    // `typed` is captured by value because the handler runs long after this function has returned;
    // a reference would dangle by then.
    services.onModal[ModalForm::Filename] = [this, typed] {
      prompt.FilenameEdit = typed;
      return true;
    };
  }
  // The least a new ship needs to pass the checks: the shield count already holds a valid number
  // and the phaser is off.
  void fillValidShip() {
    editor.BmpFileCombo = "Hull.bmp";
    editor.HitXEdit = "10";
    editor.HitYEdit = "20";
  }
};

TEST_F(ShipEditor, OkOnAnEmptyNewShipSaysOnlyThatThePictureIsMissing) {
  // The hit positions are empty as well, yet just one message appears: the picture is checked
  // first, and a failure there ends the checks before a name is asked for.
  std::string newName = edit("", [&] { return editor.OKBtnClick(); });
  EXPECT_EQ(services.errors, std::vector<std::string>{kNoBmp});
  EXPECT_EQ(newName, "");
  EXPECT_EQ(services.shown, std::vector<ModalForm>{ModalForm::ShipFile}) << "no name asked for";
}

// One set of control texts for CheckValues. The three phaser texts count only when `phaser` is
// set, so "x", "y", "z" pass without it.
struct ValueCase {
  const char* hitX;
  const char* hitY;
  const char* shield;
  bool phaser;
  const char* phaserX;
  const char* phaserY;
  const char* width;
  const char* message;  // nullptr: the values pass
};

TEST_F(ShipEditor, CheckValuesRefusesTheFirstBadValueWithItsMessage) {
  // Checks run in the order hit X, hit Y, shield, phaser X, phaser Y, width, and stop at the first
  // failure: "-2", "51", "-1" reports X alone. The number rules differ by field. Hit positions may
  // have blanks around them, but phaser X "5 " is refused for its trailing one. A shield count of
  // "many" passes while "-1" does not; text that is no number is saved as 0, as the editing test
  // shows.
  const ValueCase cases[] = {
      {"-1", "0", "3", false, "", "", "", nullptr},      {"101", "50", "3", false, "", "", "", nullptr},
      {"-2", "0", "3", false, "", "", "", kHitX},        {"102", "0", "3", false, "", "", "", kHitX},
      {"", "0", "3", false, "", "", "", kHitX},          {"1x", "0", "3", false, "", "", "", kHitX},
      {"0", "51", "3", false, "", "", "", kHitY},        {"0", "-1", "3", false, "", "", "", kHitY},
      {"0", "", "3", false, "", "", "", kHitY},          {" 5 ", "\t5 ", "3", false, "", "", "", nullptr},
      {"$10", "0x10", "3", false, "", "", "", nullptr},  {"-2", "51", "-1", false, "", "", "", kHitX},
      {"0", "0", "-1", false, "", "", "", kShield},      {"0", "0", "many", false, "", "", "", nullptr},
      {"0", "0", "3", false, "x", "y", "z", nullptr},    {"0", "0", "3", true, "0", "50", "1", nullptr},
      {"0", "0", "3", true, "5 ", "5", "1", kPhaserX},   {"0", "0", "3", true, "-2", "5", "1", kPhaserX},
      {"0", "0", "3", true, "101", "51", "1", kPhaserY}, {"0", "0", "3", true, "1", "1", "0", kWidth},
      {"0", "0", "3", true, "1", "1", "wide", kWidth},   {"0", "0", "3", true, "1", "1", " 2", nullptr},
  };
  // The checks run inside an open editor because EditShipFile is what tells it the ships folder,
  // where Hull.bmp is looked up for its size.
  edit("", [&] {
    for (const ValueCase& c : cases) {
      // Emptied for each row, so that the comparison below sees this row's message and no earlier
      // one.
      services.errors.clear();
      editor.BmpFileCombo = "Hull.bmp";
      editor.HitXEdit = c.hitX;
      editor.HitYEdit = c.hitY;
      editor.ShieldHitsSpin = c.shield;
      editor.PhaserCheck = c.phaser;
      editor.PhaserXEdit = c.phaserX;
      editor.PhaserYEdit = c.phaserY;
      editor.PhaserWidthSpin = c.width;
      const std::string label =
          std::string(c.hitX) + "|" + c.hitY + "|" + c.shield + "|" + c.phaserX + "|" + c.phaserY + "|" + c.width;
      EXPECT_EQ(editor.CheckValues(), c.message == nullptr) << label;
      EXPECT_EQ(services.errors, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{}) << label;
    }
    return false;
  });
}

TEST_F(ShipEditor, ThePictureNameIsCutToItsBareNameAndLookedForInTheShipsFolder) {
  // The counterpart of Hull.bmp, which exists in the ships folder only. Once the path is cut off,
  // "C:\\Elsewhere\\Hull.bmp" is found and this file is not, although its typed path was right.
  files.addFile("C:\\Elsewhere\\Only.bmp", bmpFile(4, 4));
  // It exists but holds no bitmap, which gets past the "does not exist" message to the second one.
  files.addFile(kShips + "Junk.bmp", "not a picture");
  const struct {
    const char* typed;
    const char* tidied;
    const char* message;
  } cases[] = {
      {"  C:\\Elsewhere\\Hull.bmp  ", "Hull.bmp", nullptr},
      {"D:Hull.bmp", "Hull.bmp", nullptr},
      {"..\\Hull.bmp", "Hull.bmp", nullptr},
      {"C:\\Elsewhere\\Only.bmp", "Only.bmp", kNoBmp},
      {"Junk.bmp", "Junk.bmp", "File specified is not a valid bmp file"},
      {" \\ ", "", kNoBmp},
  };
  edit("", [&] {
    for (const auto& c : cases) {
      services.errors.clear();
      editor.BmpFileCombo = c.typed;
      EXPECT_EQ(editor.CheckBmpFile(), c.message == nullptr) << c.typed;
      EXPECT_EQ(editor.BmpFileCombo, c.tidied) << c.typed;
      EXPECT_EQ(services.errors, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{})
          << c.typed;
    }
    return false;
  });
}

TEST_F(ShipEditor, EditingSavesWhatTheControlsShowAndKeepsOtherLines) {
  // Motto and [Crew] are nothing the editor knows and must come through the save, while the lack
  // of a TransparentColor key makes loading fall back on the picture.
  files.addFile(kShips + "Kestrel.shp",
                "[Ship]\r\nBMPName=Hull.bmp\r\nHitAtX=1\r\nHitAtY=2\r\nMotto=Onward\r\n[Phaser]\r\nAtX=3\r\n"
                "AtY=4\r\nWidth=2\r\nColour=255\r\n[Crew]\r\nCaptain=Nobody\r\n");
  const std::string newName = edit("Kestrel.shp", [&] {
    EXPECT_EQ(editor.HitXEdit, "1");
    EXPECT_EQ(editor.PhaserXEdit, "3");
    EXPECT_EQ(editor.PhaserWidthSpin, "2");
    EXPECT_EQ(editor.PhaserColour, 255u);
    EXPECT_EQ(editor.TransColor, 0x00123456u) << "no key: the picture's top-left pixel";
    // Not a number, yet accepted; it ends up in the file as ShieldHits=0.
    editor.ShieldHitsSpin = "lots";
    // Clearing the check removes the whole [Phaser] section on saving, not just its values.
    editor.PhaserCheck = false;
    editor.RightSBtnDown = false;
    return editor.OKBtnClick();
  });
  EXPECT_EQ(newName, "") << "an existing ship gives no new name";
  // Keys already present keep their places, and new ones go to the end of their section, after
  // Motto. 1193046 is 0x00123456, the colour taken from the picture.
  EXPECT_EQ(textOf(kShips + "Kestrel.shp"),
            "[Ship]\r\nBMPName=Hull.bmp\r\nHitAtX=1\r\nHitAtY=2\r\nMotto=Onward\r\nFacesRight=0\r\nShieldHits=0\r\n"
            "Transparent=1\r\nTransparentColor=1193046\r\n[Crew]\r\nCaptain=Nobody\r\n");
  EXPECT_TRUE(services.errors.empty());
}

TEST_F(ShipEditor, AShipWithoutPhaserShowsEmptyPositionsWidthOneAndGreen) {
  files.addFile(kShips + "Tug.shp", "[Ship]\r\nBmpName=Hull.bmp\r\nTransparentColor=7\r\n");
  // Leftovers of an earlier ship, set before loading. Without them the test could not tell a field
  // that was reset from one that was never touched.
  editor.PhaserXEdit = "9";
  editor.PhaserYEdit = "9";
  editor.PhaserWidthSpin = "9";
  editor.PhaserColour = 9;
  editor.PhaserCheck = true;
  editor.LoadShipFile(kShips + "Tug.shp");
  EXPECT_FALSE(editor.PhaserCheck);
  EXPECT_EQ(editor.PhaserXEdit, "");
  EXPECT_EQ(editor.PhaserYEdit, "");
  EXPECT_EQ(editor.PhaserWidthSpin, "1");
  EXPECT_EQ(editor.PhaserColour, 0x00FF00u);
  EXPECT_EQ(editor.TransColor, 7u);
}

TEST_F(ShipEditor, ANewShipStartsClearButForTheShieldCountShownLast) {
  edit("", [&] {
    editor.ShieldHitsSpin = "7";
    editor.HitXEdit = "5";
    editor.TransparentCheck = false;
    return false;  // cancelled
  });
  // A cancelled session still leaves its mark: the shield count 7 stays, while the hit position
  // and the check boxes return to their starting values.
  edit("", [&] {
    EXPECT_EQ(editor.ShieldHitsSpin, "7");
    EXPECT_EQ(editor.HitXEdit, "");
    EXPECT_TRUE(editor.TransparentCheck);
    EXPECT_TRUE(editor.RightSBtnDown);
    return false;
  });
  EXPECT_TRUE(files.listFiles(kShips, "*.shp").empty());
}

TEST_F(ShipEditor, ANewShipIsNamedAfterItsPictureUnlessTheUserTypesAnother) {
  std::string proposed;
  services.onModal[ModalForm::Filename] = [&] {
    // Read before it is overwritten, since the name proposed from Hull.bmp is in the box only
    // until the user types.
    proposed = prompt.FilenameEdit;
    // The outer blanks go, the inner one stays and the extension is added, which gives "Blue
    // Heron.shp".
    prompt.FilenameEdit = " Blue Heron ";
    return true;
  };
  const std::string newName = edit("", [&] {
    fillValidShip();
    editor.PhaserCheck = true;
    // Equal to the picture's width and so one past its last column, but still within the limit of
    // 101.
    editor.PhaserXEdit = "100";
    editor.PhaserYEdit = "0";
    return editor.OKBtnClick();
  });
  EXPECT_EQ(proposed, "Hull.shp");
  EXPECT_EQ(newName, "Blue Heron.shp");
  // ShieldHits=3 and Width=1 come from controls nobody touched, and 65280 is the green 0x00FF00.
  // TransparentColor is 0 because a new ship, unlike a loaded one without the key, does not take
  // the colour from its picture.
  EXPECT_EQ(textOf(kShips + "Blue Heron.shp"),
            "[Ship]\r\nBMPName=Hull.bmp\r\nFacesRight=1\r\nHitAtX=10\r\nHitAtY=20\r\nShieldHits=3\r\nTransparent=1\r\n"
            "TransparentColor=0\r\n[Phaser]\r\nAtX=100\r\nAtY=0\r\nColour=65280\r\nWidth=1\r\n");
}

TEST_F(ShipEditor, ANewShipNamedLikeAnExistingFileReplacesItsValues) {
  files.addFile(kShips + "Hull.shp", "[Ship]\r\nBMPName=Old.bmp\r\nHitAtX=99\r\nNote=kept\r\n");
  nameNewShipsAs("Hull");
  edit("", [&] {
    fillValidShip();
    return editor.OKBtnClick();
  });
  const std::string text = textOf(kShips + "Hull.shp");
  // The existing file is updated in place: both old values change where they stand and the Note
  // line survives. No confirmation is asked for first.
  EXPECT_NE(text.find("BMPName=Hull.bmp\r\nHitAtX=10\r\nNote=kept\r\n"), std::string::npos) << text;
  EXPECT_TRUE(services.confirmations.empty());
}

TEST_F(ShipEditor, AFailedWriteKeepsTheEditorOpenWithEveryValueAndAsksForTheNameAgain) {
  files.setReadOnly(kShips);
  nameNewShipsAs("Raven");
  bool firstOk = true;
  const std::string newName = edit("", [&] {
    fillValidShip();
    editor.ShieldHitsSpin = "5";
    // This write fails. The values must outlive the failure, because the second OK saves them
    // without any new input.
    firstOk = editor.OKBtnClick();
    EXPECT_EQ(editor.HitXEdit, "10");
    EXPECT_EQ(editor.ShieldHitsSpin, "5");
    files.setReadOnly(kShips, false);
    return editor.OKBtnClick();
  });
  EXPECT_FALSE(firstOk);
  EXPECT_EQ(services.errors, std::vector<std::string>{"Unable to write to C:\\Fleet\\Ships\\Raven.shp"});
  // The name typed before the failed write is not remembered, so each OK shows the prompt again.
  EXPECT_EQ(std::ranges::count(services.shown, ModalForm::Filename), 2);
  EXPECT_EQ(newName, "Raven.shp");
  EXPECT_NE(textOf(kShips + "Raven.shp").find("ShieldHits=5"), std::string::npos);
}

TEST_F(ShipEditor, ACancelledOrUnusableNameWritesNothingAndKeepsTheEditorOpen) {
  bool okWithoutName = true;
  bool okWithFolderName = true;
  const std::string newName = edit("", [&] {
    fillValidShip();
    okWithoutName = editor.OKBtnClick();  // the prompt is cancelled
    // The extension is added before the name is checked, which is why the message quotes
    // "Sub\\Raven.shp".
    nameNewShipsAs("Sub\\Raven");
    okWithFolderName = editor.OKBtnClick();
    EXPECT_EQ(editor.HitXEdit, "10");
    return false;
  });
  EXPECT_FALSE(okWithoutName);
  EXPECT_FALSE(okWithFolderName);
  EXPECT_EQ(newName, "");
  EXPECT_TRUE(files.listFiles(kShips, "*.shp").empty());
  // Only the bad name is reported; cancelling the prompt says nothing.
  ASSERT_EQ(services.errors.size(), 1u);
  EXPECT_EQ(services.errors[0].rfind("\"Sub\\Raven.shp\" is not a valid file name", 0), 0u) << services.errors[0];
}

TEST_F(ShipEditor, PickerButtonsFillTheirFieldsOnlyWhenSomethingWasPicked) {
  edit("", [&] {
    fillValidShip();
    editor.TransColor = 5;
    services.onModal[ModalForm::GetPos] = [] { return false; };  // closed without a click
    editor.HitPosBtnClick();
    editor.TransColorBtnClick();
    EXPECT_EQ(editor.HitXEdit, "10");
    EXPECT_EQ(editor.HitYEdit, "20");
    EXPECT_EQ(editor.TransColor, 5u);

    services.onModal[ModalForm::GetPos] = [&] {
      // The last pixel of the 100 x 50 picture, as positions count from 0.
      picker.ImageMouseUp(99, 49);
      return true;
    };
    editor.PhaserPosBtnClick();
    EXPECT_EQ(editor.PhaserXEdit, "99");
    EXPECT_EQ(editor.PhaserYEdit, "49");

    services.onModal[ModalForm::GetPos] = [&] {
      picker.ImageMouseUp(0, 0);
      return true;
    };
    editor.TransColorBtnClick();
    EXPECT_EQ(editor.TransColor, 0x00123456u);

    // The picker reports success here although the point lies outside the picture, so the buttons
    // must go by whether a point was taken, not by the result alone.
    services.onModal[ModalForm::GetPos] = [&] {
      picker.ImageMouseUp(-3, 60);  // released outside the picture
      return true;
    };
    editor.TransColorBtnClick();
    editor.HitPosBtnClick();
    EXPECT_EQ(editor.TransColor, 0x00123456u);
    EXPECT_EQ(editor.HitXEdit, "10");

    editor.BmpFileCombo = "Missing.bmp";
    editor.HitPosBtnClick();
    EXPECT_EQ(services.errors, std::vector<std::string>{kNoBmp});
    // Two pickers closed without a click, one for the phaser, one for the colour at the corner and
    // two for the release outside make six; the missing picture adds none.
    EXPECT_EQ(std::ranges::count(services.shown, ModalForm::GetPos), 6) << "no picker without its picture";
    return false;
  });
}

TEST_F(ShipEditor, ThePhaserColourComesFromTheColourDialogUnlessCancelled) {
  editor.PhaserColour = 0x00FF00;
  // No colour has been chosen yet, which stands for a cancelled dialog.
  editor.PhaserColourBtnClick();
  EXPECT_EQ(editor.PhaserColour, 0x00FF00u);
  services.colourChoice = 0x0000FF;
  editor.PhaserColourBtnClick();
  EXPECT_EQ(editor.PhaserColour, 0x0000FFu);
}

TEST_F(ShipEditor, ThePictureListHoldsTheFolderPicturesSortedAndAddingRefreshesIt) {
  files.addFile(kShips + "apple.bmp", bmpFile(1, 1));
  // Lies in the same folder to show that the list takes in pictures only.
  files.addFile(kShips + "Kestrel.shp");
  files.addFile("D:\\Pack\\Zed.bmp", bmpFile(1, 1));
  editor.BmpFileCombo = "typed";
  editor.RefreshBmpList(kShips);  // as the dialog does on coming back to the program
  // Sorted without regard to case, or Hull.bmp would come before apple.bmp.
  EXPECT_EQ(editor.BmpFileItems, (std::vector<std::string>{"apple.bmp", "Hull.bmp"}));
  EXPECT_EQ(editor.BmpFileCombo, "typed");

  props.DirEdit = kFleet;
  // The file lies on another drive, so it can join the list of the folder's pictures only by being
  // brought into the ships folder.
  services.filesChosen = {"D:\\Pack\\Zed.bmp"};
  edit("", [&] {
    editor.AddBmpBtnClick();
    EXPECT_EQ(editor.BmpFileItems, (std::vector<std::string>{"apple.bmp", "Hull.bmp", "Zed.bmp"}));
    return false;
  });
}

TEST_F(ShipEditor, HelpOpensTopicOneHundredOfTheHelpFileTheDialogSet) {
  editor.HelpBtnClick();
  EXPECT_TRUE(services.helpShown.empty());
  props.DirEdit = kFleet;
  // The path of the help file comes from the properties dialog's folder check. Until one has found
  // the folder, the editor's button does nothing.
  props.CheckFolders(TFolderKind::fkShips);
  editor.HelpBtnClick();
  EXPECT_EQ(services.helpShown, (std::vector<std::pair<std::string, int>>{{"C:\\Fleet\\QELTA.hlp", 100}}));
}

}  // namespace
}  // namespace orvanel::test
