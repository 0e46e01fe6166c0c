// In a folder the user cannot change, every file command of the properties dialog
// fails, says so once, naming the folder, and changes nothing: on the real disk, with
// the fleet's folders made unwritable (immutable for root, whom permission bits do not
// stop; read-only for anyone else).
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>

#include "platform/linux/posix_file_system.h"
#include "settings/reg_unit.h"
#include "tests/config/config_fixture.h"
#include "tests/ships/temp_folder.h"

namespace orvanel::test {
namespace {

namespace fs = std::filesystem;

// Makes a file or folder unchangeable, or changeable again; false when the system does
// not let us.
bool setUnwritable(const fs::path& path, bool unwritable) {
  // Without root, the owner's write bit is enough: a folder without it takes no new, removed or
  // renamed entries, and a file without it cannot be opened for writing.
  if (geteuid() != 0) {
    // The permissions are replaced, not merged: a folder goes between 0700 and 0500, a file
    // between 0600 and 0400. The folder keeps its execute bit, because without it the entries
    // inside could not be reached to unlock them.
    const fs::perms writable =
        fs::is_directory(path) ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write;
    // With an error code the call reports failure instead of throwing, which matters because the
    // destructor of UnwritableFleet comes through here too.
    std::error_code error;
    fs::permissions(path, unwritable ? writable & ~fs::perms::owner_write : writable, error);
    return !error;
  }
  // Opening for reading is all the two ioctls need, and it still works on an immutable file, which
  // refuses to be opened for writing. So locking and unlocking can take the same path.
  const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (file < 0) return false;
  int flags = 0;
  // The set call replaces all the flags at once, so the present ones are read first and only the
  // immutable bit is changed.
  bool done = ioctl(file, FS_IOC_GETFLAGS, &flags) == 0;
  if (done) {
    flags = unwritable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = ioctl(file, FS_IOC_SETFLAGS, &flags) == 0;
  }
  close(file);
  return done;
}

std::string bytesText(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// A fleet on the disk whose "Ships" and "Planets" the user cannot change, with its
// settings stored, and a writable folder of files to copy in.
class UnwritableFleet {
 public:
  // Both paths are built from temp_, so temp_ must stay declared before them. The world member is
  // declared earlier still: its models already exist when the body stores the settings, and the
  // test then calls FormShow to fill the lists.
  UnwritableFleet() : fleet_(temp_.file("Fleet")), pack_(temp_.file("Pack")) {
    fs::create_directories(fleet_ / "Ships");
    fs::create_directories(fleet_ / "Planets");
    fs::create_directories(pack_);
    for (const char* ship : {"Alpha", "Beta", "Gamma"}) {
      put(fleet_ / "Ships" / (std::string(ship) + ".shp"), "[Ship]\r\nBMPName=" + std::string(ship) + ".bmp\r\n");
      // The picture is 20 by 10, so the hit values typed in the Create and Edit cases (5 and 5, 7
      // and 3) lie within it, and only the write is left to fail.
      put(fleet_ / "Ships" / (std::string(ship) + ".bmp"), bytesText(bmpFile(20, 10)));
    }
    put(fleet_ / "Planets" / "Moon.bmp", bytesText(bmpFile(4, 4)));
    put(fleet_ / "Planets" / "Mars.bmp", bytesText(bmpFile(4, 4)));
    put(pack_ / "New.shp", "[Ship]\r\n");
    put(pack_ / "New.bmp", "BM");
    // This name is already taken in Ships, unlike the two New files, and its bytes differ from the
    // fleet's Alpha.bmp, so an overwrite would show in contents().
    put(pack_ / "Alpha.bmp", "another Alpha");
    WriteShipDir(world.registry, fleet_.string());
    WriteShipList(world.registry, {"Alpha.shp"});
    WritePlanetList(world.registry, {"Moon.bmp"});
    world.services.current = "/";
    // Locking comes last, since nothing above could be written afterwards. A failure is only
    // remembered here, and the test asks locked() before it relies on it.
    locked_ = lock(true);
  }
  ~UnwritableFleet() {
    // This body runs before temp_ is destroyed, so the files can be changed again by then. Entries
    // left immutable could not be deleted even by root.
    lock(false);
  }

  bool locked() const { return locked_; }
  std::string pack(const char* name) const { return (pack_ / name).string(); }
  // Every file of the fleet with the size and hash of its bytes.
  std::map<std::string, std::string> contents() const {
    // The full path is the key, so a renamed file shows as one entry gone and another added, even
    // when its bytes are the same.
    std::map<std::string, std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(fleet_)) {
      const std::string bytes = entry.is_regular_file() ? readText(entry.path().string()) : "";
      found[entry.path().string()] = entry.is_regular_file()
                                         ? std::to_string(bytes.size()) + " bytes, hash " +
                                               std::to_string(std::hash<std::string>{}(bytes))
                                         : "folder";
    }
    return found;
  }

  // The members are built in this order: settings holds on to registry and files, and models to
  // the three before it, so models must stay last.
  struct World {
    MemoryRegistry registry;
    PosixFileSystem files;
    ScriptedServices services;
    OutOfTheBoxRegistry settings{registry, files, {}};
    ConfigModels models{settings, files, services, ""};
  } world;

 private:
  static void put(const fs::path& path, const std::string& text) { writeText(path.string(), text); }
  // The files are locked as well as their folder, because a locked folder does not stop an
  // existing file from being rewritten in place, which is what copying over Alpha.bmp or saving
  // Alpha.shp would do.
  bool lock(bool unwritable) {
    bool done = true;
    for (const char* folder : {"Ships", "Planets"}) {
      for (const auto& entry : fs::directory_iterator(fleet_ / folder)) {
        // The call stands before "&& done" so that it runs even after an earlier failure.
        // Unlocking must reach every entry, however far the locking got.
        done = setUnwritable(entry.path(), unwritable) && done;
      }
      done = setUnwritable(fleet_ / folder, unwritable) && done;
    }
    return done;
  }

  TempFolder temp_;
  fs::path fleet_;
  fs::path pack_;
  bool locked_ = false;
};

ItemId idOf(const FileList& list, const std::string& caption) {
  const auto id = list.findCaption(caption);
  EXPECT_TRUE(id) << caption;
  return id.value_or(0);
}

TEST(UnwritableFolder, EveryFileCommandFailsOnceNamingTheFolderAndChangesNothing) {
  struct Case {
    const char* name;
    std::function<void(UnwritableFleet&)> command;
    // The expected text is a function because it contains the folder, a temporary path known only
    // once the case's own fleet exists.
    std::function<std::string(const PropsModel&)> message;
  };
  const Case cases[] = {
      {"Copy",
       [](UnwritableFleet& f) {
         f.world.services.filesChosen = {f.pack("New.shp"), f.pack("New.bmp")};
         f.world.models.props.AddShipFiles();
       },
       [](const PropsModel& p) {
         return "Couldn't copy these files to:\r\n" + p.ShipsDir + "\r\n\r\nNew.shp\r\nNew.bmp";
       }},
      {"Copy over a file, answered Yes",
       [](UnwritableFleet& f) {
         // The script of answers is empty, so confirm() returns true. With a single file the
         // message gives its whole path, where several files are listed below the folder.
         f.world.services.filesChosen = {f.pack("Alpha.bmp")};
         f.world.models.props.AddShipFiles();
       },
       [](const PropsModel& p) { return "Couldn't copy file to:\r\n" + p.ShipsDir + "Alpha.bmp"; }},
      {"Delete ships",
       [](UnwritableFleet& f) {
         PropsModel& props = f.world.models.props;
         for (const char* ship : {"Beta.shp", "Gamma.shp"}) props.AvailableList.select(idOf(props.AvailableList, ship));
         props.DeleteShipFiles();
       },
       [](const PropsModel& p) {
         return "Couldn't delete these files from:\r\n" + p.ShipsDir + "\r\n\r\nBeta.shp\r\nGamma.shp";
       }},
      {"Delete a planet",
       [](UnwritableFleet& f) {
         PropsModel& props = f.world.models.props;
         props.PlanetAvailableList.select(idOf(props.PlanetAvailableList, "Mars.bmp"));
         props.DeletePlanetFiles();
       },
       [](const PropsModel& p) { return "Couldn't delete file:\r\n" + p.PlanetsDir + "Mars.bmp"; }},
      {"Rename a ship",
       [](UnwritableFleet& f) {
         PropsModel& props = f.world.models.props;
         // The new name is typed without an extension; the message shows that the model adds .shp
         // before it tries the rename.
         props.UsedListEdited(ListId::UsedList, idOf(props.UsedList, "Alpha.shp"), "Omega");
       },
       [](const PropsModel& p) { return "Couldn't rename Alpha.shp to:\r\n" + p.ShipsDir + "Omega.shp"; }},
      {"Rename a planet",
       [](UnwritableFleet& f) {
         PropsModel& props = f.world.models.props;
         props.PlanetUsedListEdited(ListId::PlanetUsedList, idOf(props.PlanetUsedList, "Moon.bmp"), "Luna");
       },
       [](const PropsModel& p) { return "Couldn't rename Moon.bmp to:\r\n" + p.PlanetsDir + "Luna.bmp"; }},
      {"Create, saved",
       [](UnwritableFleet& f) {
         ConfigModels& models = f.world.models;
         // CreateBtnClick shows both forms within its own call, so their callbacks must be set
         // first. Returning true closes the name form with OK and lets the editor follow.
         f.world.services.onModal[ModalForm::Filename] = [&models] {
           models.filename.FilenameEdit = "Raven";
           return true;
         };
         f.world.services.onModal[ModalForm::ShipFile] = [&models] {
           models.editor.BmpFileCombo = "Beta.bmp";
           models.editor.HitXEdit = "5";
           models.editor.HitYEdit = "5";
           // A failed save returns false, which keeps the editor open; the callback then has to
           // give up itself, or the form would count as closed with OK.
           EXPECT_FALSE(models.editor.OKBtnClick());
           return false;  // the user gives up: Cancel
         };
         models.props.CreateBtnClick();
       },
       [](const PropsModel& p) { return "Unable to write to " + p.ShipsDir + "Raven.shp"; }},
      {"Edit, saved",
       [](UnwritableFleet& f) {
         ConfigModels& models = f.world.models;
         f.world.services.onModal[ModalForm::ShipFile] = [&models] {
           models.editor.HitXEdit = "7";
           models.editor.HitYEdit = "3";
           EXPECT_FALSE(models.editor.OKBtnClick());
           return false;
         };
         models.props.UsedList.setFocused(idOf(models.props.UsedList, "Alpha.shp"));
         models.props.EditBtnMouseEnter(ListId::UsedList);
         models.props.EditBtnClick();
       },
       [](const PropsModel& p) { return "Unable to write to " + p.ShipsDir + "Alpha.shp"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UnwritableFleet fleet;
    // The skip returns from the test body, and the fleet's destructor still unlocks whatever was
    // locked.
    if (!fleet.locked()) {
      GTEST_SKIP() << "no folder can be made unwritable here: the file system refuses the immutable flag, "
                      "and permission bits do not stop root";
    }
    PropsModel& props = fleet.world.models.props;
    props.FormShow();
    // This proves the lists were read from the disk. Otherwise a command might fail, or do
    // nothing, for want of a row.
    ASSERT_EQ(props.UsedList.captions(), std::vector<std::string>{"Alpha.shp"});
    const auto before = fleet.contents();

    c.command(fleet);

    // The whole list of errors is compared, so a second message fails the case just as a missing
    // one does.
    EXPECT_EQ(fleet.world.services.errors, std::vector<std::string>{c.message(props)});
    EXPECT_EQ(fleet.contents(), before);
  }
}

}  // namespace
}  // namespace orvanel::test
