// The list pages' file commands: copying files into the folders, deleting ships and
// planets, and renaming entries in place.
#include "settings/reg_unit.h"
#include "tests/config/config_fixture.h"

namespace orvanel::test {
namespace {

// Stores the planted fleet folder in the settings before each test, so FormShow opens on it
// instead of choosing a fleet itself.
class FileCommands : public ConfigTest {
 protected:
  void SetUp() override {
    plantFleet();
    WriteShipDir(registry, kFleet);
  }
  // Selects by caption and adds to what is already selected. A failed ASSERT_TRUE leaves this
  // helper but not the test that called it, so the steps after the call still run.
  void selectAvailable(FileList& list, std::initializer_list<const char*> captions) {
    for (const char* caption : captions) {
      const auto id = list.findCaption(caption);
      ASSERT_TRUE(id) << caption;
      list.select(*id);
    }
  }
};

TEST_F(FileCommands, CopyGoesOnPastAFailedFileAndRefreshesTheList) {
  files.addFile("D:\\Pack\\A.shp", "a");
  // The unreadable file stands between two good ones, so copying C.bmp shows that the loop went on
  // past the failure.
  files.addUnreadableFile("D:\\Pack\\B.shp");
  files.addFile("D:\\Pack\\C.bmp", "c");
  props.FormShow();
  services.filesChosen = {"D:\\Pack\\A.shp", "D:\\Pack\\B.shp", "D:\\Pack\\C.bmp"};

  // The result is true although one file failed; the failure is reported through the error box.
  EXPECT_TRUE(props.AddShipFiles());

  EXPECT_EQ(services.errors, std::vector<std::string>{"Couldn't copy file to:\r\nC:\\Fleet\\Ships\\B.shp"});
  EXPECT_EQ(textOf(kShips + "A.shp"), "a");
  EXPECT_EQ(textOf(kShips + "C.bmp"), "c");
  // C.bmp was copied too, but the list shows ship files, not their pictures.
  EXPECT_EQ(captionsOf(props.AvailableList), std::vector<std::string>{"A.shp"});
  ASSERT_EQ(services.openRequests.size(), 1u);
  EXPECT_EQ(services.openRequests[0].title, "Select files to copy to the Ships folder");
  EXPECT_EQ(services.openRequests[0].defaultExtension, "shp");
  EXPECT_EQ(services.openRequests[0].filter,
            "All relevant files (*.shp,*.bmp)|*.shp;*.bmp|Ship files (*.shp)|*.shp|Bitmaps (*.bmp)|*.bmp|"
            "All files (*.*)|*.*");
}

TEST_F(FileCommands, CopyAsksBeforeReplacingAndSkipsAFileAlreadyInTheFolder) {
  files.addFile(kPlanets + "Moon.bmp", "old moon");
  files.addFile(kPlanets + "Mars.bmp", "old mars");
  files.addFile("D:\\Pack\\Moon.bmp", "new moon");
  files.addFile("D:\\Pack\\Mars.bmp", "new mars");
  props.FormShow();
  // The first choice is the folder's own Moon.bmp written in another case. Recognising it takes a
  // comparison that ignores case; otherwise the file would be copied onto itself after a needless
  // question.
  services.filesChosen = {"c:\\fleet\\planets\\MOON.BMP", "D:\\Pack\\Moon.bmp", "D:\\Pack\\Mars.bmp"};
  // Answers are used in the order of the questions: no for Moon.bmp, yes for Mars.bmp. A question
  // about the first choice would shift them and change both files.
  services.answers = {false, true};

  EXPECT_TRUE(props.AddPlanetFiles());

  EXPECT_EQ(
      services.confirmations,
      (std::vector<std::string>{"This file already exists:\r\nC:\\Fleet\\Planets\\Moon.bmp\r\nCopy over it anyway?",
                                "This file already exists:\r\nC:\\Fleet\\Planets\\Mars.bmp\r\nCopy over it anyway?"}))
      << "the file already in the folder is skipped without a question";
  EXPECT_EQ(textOf(kPlanets + "Moon.bmp"), "old moon");
  EXPECT_EQ(textOf(kPlanets + "Mars.bmp"), "new mars");
  EXPECT_EQ(services.openRequests.at(0).title, "Select files to copy to the Planets folder");
  EXPECT_EQ(services.openRequests.at(0).filter, "Bitmaps (*.bmp)|*.bmp|All files (*.*)|*.*");
}

TEST_F(FileCommands, CopyWithoutTheFolderOrAChoiceCopiesNothing) {
  props.FormShow();
  // An empty choice stands for a cancelled file dialog.
  services.filesChosen = {};
  EXPECT_FALSE(props.AddShipFiles()) << "cancelled";
  files.addFile("D:\\Pack\\A.shp");
  services.filesChosen = {"D:\\Pack\\A.shp"};
  // The box is changed without DirEditExit, so the command has to look at the folder as it is
  // typed now, not at the one last applied.
  props.DirEdit = "C:\\Nowhere";
  EXPECT_FALSE(props.AddShipFiles());
  // The one request is left from the cancelled call above; the second call must stop before it
  // opens the dialog.
  EXPECT_EQ(services.openRequests.size(), 1u) << "no dialog without the folder";
  EXPECT_FALSE(files.FileExists(kShips + "A.shp"));
}

TEST_F(FileCommands, DeletingAShipDeletesItsFileAndItsPicture) {
  files.addFile(kShips + "Kestrel.shp", "[Ship]\r\nBmpName=Kestrel.bmp\r\n");
  files.addFile(kShips + "Kestrel.bmp", bmpFile(2, 2));
  files.addFile(kShips + "Other.shp", "[Ship]\r\nBmpName=Other.bmp\r\n");
  files.addFile(kShips + "Other.bmp", bmpFile(2, 2));
  props.FormShow();
  selectAvailable(props.AvailableList, {"Kestrel.shp"});

  // No answers are queued, and the question then counts as answered with yes.
  props.DeleteShipFiles();

  EXPECT_EQ(services.confirmations,
            std::vector<std::string>{"This will permenantly delete the shp and bmp files of the selected available "
                                     "ships. Are you sure this is what you want to do?"});
  EXPECT_FALSE(files.FileExists(kShips + "Kestrel.shp"));
  EXPECT_FALSE(files.FileExists(kShips + "Kestrel.bmp"));
  // Other.shp is not selected, so both its ship file and the picture it names have to stay.
  EXPECT_TRUE(files.FileExists(kShips + "Other.bmp"));
  EXPECT_EQ(captionsOf(props.AvailableList), std::vector<std::string>{"Other.shp"});
  EXPECT_TRUE(services.informations.empty());
}

// A picture name is text from a file and may point anywhere, so just a plain bitmap name inside
// the Ships folder may be followed when deleting.
TEST_F(FileCommands, DeletingAShipFollowsItsPictureNameNowhereElse) {
  files.addFile("C:\\Fleet\\Keep.bmp");
  files.addFile("C:\\Windows\\win.ini");
  files.addFile(kShips + "Other.shp", "[Ship]\r\nBmpName=Other.bmp\r\n");
  // In order: a parent folder, a full path, a path relative to a drive, the parent itself, no
  // name, and another ship's file in the right folder but in another case. The last one shows that
  // the name must also be that of a picture.
  const char* names[] = {"..\\Keep.bmp", "C:\\Windows\\win.ini", "D:Keep.bmp", "..", "", "OTHER.SHP"};
  int n = 0;
  for (const char* bmpName : names) {
    // The names run from S0.shp to S5.shp, one ship for each picture name.
    files.addFile(kShips + "S" + std::to_string(n++) + ".shp", "[Ship]\r\nBmpName=" + std::string(bmpName) + "\r\n");
  }
  props.FormShow();
  for (const FileListItem& item : props.AvailableList.items()) {
    if (item.caption != "Other.shp") props.AvailableList.select(item.id);
  }

  props.DeleteShipFiles();

  // All six ships are gone, so a refused picture name does not stop its ship file from being
  // deleted.
  EXPECT_EQ(captionsOf(props.AvailableList), std::vector<std::string>{"Other.shp"});
  EXPECT_TRUE(files.FileExists("C:\\Fleet\\Keep.bmp"));
  EXPECT_TRUE(files.FileExists("C:\\Windows\\win.ini"));
}

TEST_F(FileCommands, APictureAnotherShipStillNamesIsKeptAndTheUserTold) {
  files.addFile(kShips + "Kestrel.shp", "[Ship]\r\nBmpName=Hull.bmp\r\n");
  files.addFile(kShips + "Kestrel2.shp", "[Ship]\r\nBmpName=Hull.bmp\r\n");
  // This ship is in the used list and spells the picture in capitals. The search for other users
  // of a picture therefore has to cover more than the available list, and to ignore case.
  files.addFile(kShips + "Used.shp", "[Ship]\r\nBmpName=HULL.BMP\r\n");
  files.addFile(kShips + "Hull.bmp", bmpFile(2, 2));
  WriteShipList(registry, {"Used.shp"});
  props.FormShow();
  selectAvailable(props.AvailableList, {"Kestrel.shp", "Kestrel2.shp"});

  props.DeleteShipFiles();

  EXPECT_FALSE(files.FileExists(kShips + "Kestrel.shp"));
  EXPECT_FALSE(files.FileExists(kShips + "Kestrel2.shp"));
  EXPECT_TRUE(files.FileExists(kShips + "Hull.bmp"));
  // Two deleted ships name Hull.bmp, yet it is listed once.
  EXPECT_EQ(services.informations,
            std::vector<std::string>{"These pictures were kept because other ship files still use them:\r\nHull.bmp"});
}

// Whether a picture is still in use must be judged against the ships that remain after the whole
// batch. Judged while A.shp alone is gone, B.shp would still hold Hull.bmp and the picture would
// be kept.
TEST_F(FileCommands, APictureNamedOnlyByShipsDeletedTogetherGoes) {
  files.addFile(kShips + "A.shp", "[Ship]\r\nBmpName=Hull.bmp\r\n");
  files.addFile(kShips + "B.shp", "[Ship]\r\nBmpName=Hull.bmp\r\n");
  files.addFile(kShips + "Hull.bmp", bmpFile(2, 2));
  props.FormShow();
  selectAvailable(props.AvailableList, {"A.shp", "B.shp"});
  props.DeleteShipFiles();
  EXPECT_FALSE(files.FileExists(kShips + "Hull.bmp"));
  EXPECT_TRUE(services.informations.empty());
}

TEST_F(FileCommands, DeleteAnsweredNoOrWithNothingSelectedDeletesNothing) {
  files.addFile(kShips + "Kestrel.shp");
  files.addFile(kPlanets + "Moon.bmp");
  props.FormShow();
  props.DeleteShipFiles();
  EXPECT_TRUE(services.confirmations.empty()) << "nothing selected, nothing to ask";
  selectAvailable(props.AvailableList, {"Kestrel.shp"});
  selectAvailable(props.PlanetAvailableList, {"Moon.bmp"});
  // One no for the ships and one for the planets. Both are used up by the two calls below, so the
  // later call is answered with yes.
  services.answers = {false, false};
  props.DeleteShipFiles();
  props.DeletePlanetFiles();
  EXPECT_TRUE(files.FileExists(kShips + "Kestrel.shp"));
  EXPECT_TRUE(files.FileExists(kPlanets + "Moon.bmp"));
  // The second question, after the one about ships; the earlier call with nothing selected added
  // none.
  EXPECT_EQ(services.confirmations.at(1),
            "This will permenantly delete thebmp files of the selected available planets. Are you sure this is what "
            "you want to do?");

  props.DeletePlanetFiles();  // Yes
  EXPECT_FALSE(files.FileExists(kPlanets + "Moon.bmp"));
  EXPECT_TRUE(props.PlanetAvailableList.empty());
}

TEST_F(FileCommands, RenamingTidiesTheTypedNameOrKeepsTheOldCaptionWithAClearMessage) {
  // The typed name goes through the same tidying as in the file name prompt, and an empty result
  // means no rename and no message. "OLD" differs from the present name in case alone, so the file
  // found under that name is the entry itself and must not be reported as taken. A folder or drive
  // is refused by the name check, whose message quotes the tidied name with its extension.
  const struct {
    const char* typed;
    const char* caption;  // afterwards
    const char* file;     // the ship file afterwards
    const char* message;  // the one error box, or none
  } cases[] = {
      {" New ", "New.shp", "New.shp", nullptr},
      {"a.b.c", "a.shp", "a.shp", nullptr},
      {"", "Old.shp", "Old.shp", nullptr},
      {"   ", "Old.shp", "Old.shp", nullptr},
      {"Taken", "Old.shp", "Old.shp", "A ship file called Taken.shp already exists"},
      {"OLD", "OLD.shp", "OLD.shp", nullptr},
      {"sub\\Up", "Old.shp", "Old.shp",
       "\"sub\\Up.shp\" is not a valid file name. A name may not hold a folder, a drive or any of the characters "
       "\\ / : * ? \" < > |"},
      {"D:Away", "Old.shp", "Old.shp",
       "\"D:Away.shp\" is not a valid file name. A name may not hold a folder, a drive or any of the characters "
       "\\ / : * ? \" < > |"},
  };
  for (const auto& c : cases) {
    // A world of its own for each row, since a rename changes both the files and the dialog.
    ConfigWorld w;
    w.plantFleet();
    w.files.addFile(kShips + "Old.shp", "old");
    w.files.addFile(kShips + "Taken.shp", "taken");
    WriteShipDir(w.registry, kFleet);
    WriteShipList(w.registry, {"Old.shp"});
    PropsModel& dialog = w.models.props;
    dialog.FormShow();
    // The id stays with the entry through a rename, so the entry can be found again whatever its
    // caption has become.
    const ItemId old = *dialog.UsedList.findCaption("Old.shp");

    dialog.UsedListEdited(ListId::UsedList, old, c.typed);

    EXPECT_EQ(dialog.UsedList.find(old)->caption, c.caption) << c.typed;
    // The contents follow the file, which shows that the same file was renamed, or left in place
    // when the name was refused.
    EXPECT_EQ(w.textOf(kShips + c.file), "old") << c.typed;
    // Guards against a rename that replaces the file already holding the name.
    EXPECT_EQ(w.textOf(kShips + "Taken.shp"), "taken") << c.typed;
    EXPECT_EQ(w.services.errors, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{})
        << c.typed;
  }
}

TEST_F(FileCommands, RenamingAPlanetActsInThePlanetsFolder) {
  files.addFile(kPlanets + "Moon.bmp", "moon");
  files.addFile(kPlanets + "Mars.bmp", "mars");
  // Has the name that the planet is about to get, but in the Ships folder. It must neither block
  // the rename nor be touched by it.
  files.addFile(kShips + "Luna.bmp", "ship picture");
  props.FormShow();
  const ItemId moon = *props.PlanetAvailableList.findCaption("Moon.bmp");
  // The typed extension is replaced, so "Luna.old" becomes Luna.bmp.
  props.PlanetUsedListEdited(ListId::PlanetAvailableList, moon, "Luna.old");
  EXPECT_EQ(props.PlanetAvailableList.find(moon)->caption, "Luna.bmp");
  EXPECT_EQ(textOf(kPlanets + "Luna.bmp"), "moon");
  EXPECT_EQ(textOf(kShips + "Luna.bmp"), "ship picture");

  // Mars.bmp does exist in the Planets folder, so this second rename of the same entry is refused
  // with the planets' own wording.
  props.PlanetUsedListEdited(ListId::PlanetAvailableList, moon, "Mars");
  EXPECT_EQ(services.errors, std::vector<std::string>{"A planet BMP called Mars.bmp already exists"});
}

TEST_F(FileCommands, ARenameTheSystemRefusesSaysSoInsteadOfBlamingAnExistingFile) {
  files.addFile(kShips + "Old.shp");
  props.FormShow();
  // Makes the rename itself fail while no New.shp exists, so the message about an existing file
  // would be untrue here. Set after FormShow, once the list has been filled.
  files.setReadOnly(kShips);
  const ItemId old = *props.AvailableList.findCaption("Old.shp");
  props.UsedListEdited(ListId::AvailableList, old, "New");
  EXPECT_EQ(props.AvailableList.find(old)->caption, "Old.shp");
  EXPECT_EQ(services.errors, std::vector<std::string>{"Couldn't rename Old.shp to:\r\nC:\\Fleet\\Ships\\New.shp"});
}

}  // namespace
}  // namespace orvanel::test
