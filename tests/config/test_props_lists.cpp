// The lists of the properties dialog: refreshes from the folders, moves between the
// lists, and the Create and Edit buttons that open the editor.
#include "settings/reg_unit.h"
#include "tests/config/config_fixture.h"

namespace orvanel::test {
namespace {

// Plants the fleet folder and stores it as the user's setting, so FormShow opens on it with the
// lists each test stores.
class PropsLists : public ConfigTest {
 protected:
  void SetUp() override {
    plantFleet();
    WriteShipDir(registry, kFleet);
  }
  // Returns a value, so it cannot use ASSERT_TRUE, which needs a void function. A missing caption
  // is recorded as a failure and the test goes on with id 0.
  ItemId idOf(const FileList& list, const std::string& caption) {
    const auto id = list.findCaption(caption);
    EXPECT_TRUE(id) << caption;
    return id.value_or(0);
  }
};

TEST_F(PropsLists, MovedEntriesChangeOnlyTheDialog) {
  for (const char* name : {"a.shp", "b.shp", "c.shp"}) files.addFile(kShips + name);
  props.FormShow();
  props.AvailableList.select(idOf(props.AvailableList, "a.shp"));
  props.AvailableList.select(idOf(props.AvailableList, "c.shp"));
  props.AddBtnClick();
  EXPECT_EQ(captionsOf(props.UsedList), (std::vector<std::string>{"a.shp", "c.shp"}));
  // The moved entry is marked as present because its file is in the folder.
  EXPECT_EQ(props.UsedList.items()[0].imageIndex, kFilePresentImage);
  EXPECT_EQ(captionsOf(props.AvailableList), std::vector<std::string>{"b.shp"});

  props.UsedList.select(idOf(props.UsedList, "c.shp"));
  props.RemoveBtnClick();
  EXPECT_EQ(captionsOf(props.UsedList), std::vector<std::string>{"a.shp"});
  EXPECT_EQ(captionsOf(props.AvailableList), (std::vector<std::string>{"b.shp", "c.shp"}));
  // The moves live in the dialog until OK, so closing it otherwise leaves the stored lists as they
  // were.
  EXPECT_FALSE(registry.hasKey(kShipFilesKey)) << "nothing is stored before OK";
}

TEST_F(PropsLists, AMissingUsedEntryCannotBeRenamedAndVanishesOnRemove) {
  files.addFile(kShips + "Here.shp");
  files.addFile(kPlanets + "Moon.bmp");
  WriteShipList(registry, {"Gone.shp", "Here.shp"});
  props.FormShow();
  const ItemId gone = idOf(props.UsedList, "Gone.shp");
  // There is no file behind this entry to rename, so editing must be refused before it starts.
  EXPECT_FALSE(props.UsedListEditing(ListId::UsedList, gone));
  EXPECT_TRUE(props.UsedListEditing(ListId::UsedList, idOf(props.UsedList, "Here.shp")));
  // The same handler answers for the planet lists as well, by the list it is given.
  EXPECT_TRUE(props.UsedListEditing(ListId::PlanetAvailableList, idOf(props.PlanetAvailableList, "Moon.bmp")));

  props.UsedList.select(gone);
  props.RemoveBtnClick();
  EXPECT_EQ(captionsOf(props.UsedList), std::vector<std::string>{"Here.shp"});
  // The available list shows files in the folder, so an entry without a file has nowhere to go and
  // disappears.
  EXPECT_TRUE(props.AvailableList.empty());
}

TEST_F(PropsLists, MovingEveryEntryOutStoresAnEmptyList) {
  files.addFile(kPlanets + "Moon.bmp");
  files.addFile(kPlanets + "Mars.bmp");
  WritePlanetList(registry, {"Moon.bmp", "Mars.bmp"});
  props.FormShow();
  for (const FileListItem& item : props.PlanetUsedList.items()) props.PlanetUsedList.select(item.id);
  props.RemovePlanetBtnClick();
  EXPECT_TRUE(props.PlanetUsedList.empty());
  // The entries were used in the order Moon, Mars and come back as Mars, Moon: the available list
  // is in order of name, not of arrival.
  EXPECT_EQ(captionsOf(props.PlanetAvailableList), (std::vector<std::string>{"Mars.bmp", "Moon.bmp"}));
  ASSERT_TRUE(props.OKBtnClick());
  // Storing an empty list has to remove the old values; writing just the present entries would
  // leave both planets stored.
  EXPECT_TRUE(registry.valueNames(kPlanetsKey).empty());
}

TEST_F(PropsLists, ARefreshWithoutTheFolderMarksEveryUsedEntryMissingAndKeepsTheAvailableList) {
  files.addFile(kShips + "a.shp");
  files.addFile(kShips + "b.shp");
  WriteShipList(registry, {"a.shp"});
  props.FormShow();
  // A folder that does not exist stands for a drive that is gone or a mistyped path. The used
  // entries stay, marked as missing, so the user's choice is not lost by it.
  props.DirEdit = "C:\\Elsewhere";
  props.DirEditExit();
  EXPECT_EQ(props.UsedList.items()[0].imageIndex, kFileMissingImage);
  EXPECT_EQ(captionsOf(props.AvailableList), std::vector<std::string>{"b.shp"});
  // The list keeps its old entries, so its panel is disabled while there is no folder behind them.
  EXPECT_FALSE(props.AvailablePnlEnabled);
}

TEST_F(PropsLists, ComingBackToTheProgramRefreshesBothPagesAndTheOpenEditor) {
  // Shown while both folders lack these files, so the entries below can come from the refresh
  // alone.
  props.FormShow();
  files.addFile(kShips + "New.shp");
  files.addFile(kPlanets + "Moon.bmp");
  props.AppActivate();
  EXPECT_EQ(captionsOf(props.AvailableList), std::vector<std::string>{"New.shp"});
  EXPECT_EQ(captionsOf(props.PlanetAvailableList), std::vector<std::string>{"Moon.bmp"});

  services.onModal[ModalForm::ShipFile] = [&] {
    // Added while the editor is open, so its picture list can hold the file just when AppActivate
    // reaches the editor too.
    files.addFile(kShips + "Hull.bmp", bmpFile(4, 4));
    props.AppActivate();
    EXPECT_EQ(editor.BmpFileItems, std::vector<std::string>{"Hull.bmp"});
    return false;
  };
  props.CreateBtnClick();
  EXPECT_EQ(services.shown, std::vector<ModalForm>{ModalForm::ShipFile});
}

TEST_F(PropsLists, ANewShipShowsSelectedAndFocusedInTheAvailableList) {
  files.addFile(kShips + "Hull.bmp", bmpFile(10, 10));
  files.addFile(kShips + "Other.shp");
  props.FormShow();
  // Selected beforehand, to show that the new ship replaces the selection instead of joining it.
  props.AvailableList.select(idOf(props.AvailableList, "Other.shp"));
  // Create opens two forms in turn: the prompt for the name, then the editor for the ship.
  services.onModal[ModalForm::Filename] = [&] {
    prompt.FilenameEdit = "Raven";
    return true;
  };
  services.onModal[ModalForm::ShipFile] = [&] {
    editor.BmpFileCombo = "Hull.bmp";
    // The hit point (5,5) lies inside the 10 by 10 picture chosen above.
    editor.HitXEdit = "5";
    editor.HitYEdit = "5";
    // Runs the editor's real OK, which writes the ship file, and closes the form with its result.
    return editor.OKBtnClick();
  };
  props.CreateBtnClick();

  ASSERT_TRUE(files.FileExists(kShips + "Raven.shp"));
  const ItemId raven = idOf(props.AvailableList, "Raven.shp");
  EXPECT_EQ(props.AvailableList.selectedIds(), std::vector<ItemId>{raven});
  EXPECT_EQ(props.AvailableList.focused(), raven);
  // The keyboard focus goes to the list as well; focusing the entry within it is not enough.
  EXPECT_EQ(services.focused, std::vector<ListId>{ListId::AvailableList});
}

TEST_F(PropsLists, EditOpensTheItemFocusedAsTheMouseReachedTheButton) {
  files.addFile(kShips + "Kestrel.shp", "[Ship]\r\nHitAtX=12\r\n");
  WriteShipList(registry, {"Kestrel.shp"});
  props.FormShow();
  // The entry is focused within its list but not selected, so Edit has to go by the focus.
  props.UsedList.setFocused(idOf(props.UsedList, "Kestrel.shp"));
  std::string shownHitX;
  services.onModal[ModalForm::ShipFile] = [&] {
    shownHitX = editor.HitXEdit;
    return false;
  };

  // A click moves the focus to the button itself, so the list that held it has to be noted as the
  // mouse arrives. With nothing noted, the click opens nothing.
  props.EditBtnMouseEnter(std::nullopt);  // the focus was on neither list
  props.EditBtnClick();
  EXPECT_TRUE(services.shown.empty());

  props.EditBtnMouseEnter(ListId::UsedList);
  props.EditBtnClick();
  EXPECT_EQ(shownHitX, "12");
  // After the editor closes, the focus goes back to the list that the ship came from.
  EXPECT_EQ(services.focused, std::vector<ListId>{ListId::UsedList});
}

TEST_F(PropsLists, EditDoesNothingOnceItsItemHasLeftItsList) {
  files.addFile(kShips + "Kestrel.shp");
  props.FormShow();
  props.AvailableList.setFocused(idOf(props.AvailableList, "Kestrel.shp"));
  props.EditBtnMouseEnter(ListId::AvailableList);
  ASSERT_TRUE(props.EditItem);
  // Kestrel.shp is still in the folder, but the refill replaces the entry that EditItem referred
  // to, so the reference must be dropped, not carried over to the new entry.
  props.AppActivate();  // refills the available list
  EXPECT_FALSE(props.EditItem);
  props.EditBtnClick();
  EXPECT_TRUE(services.shown.empty());
}

}  // namespace
}  // namespace orvanel::test
