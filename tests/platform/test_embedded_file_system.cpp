// The built-in files as a read-only folder (EmbeddedFileSystem), and the disk with that
// folder mounted on it (MountedFileSystem).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/errors.h"
#include "platform/embedded_file_system.h"
#include "platform/headless/memory_file_system.h"
#include "platform/mounted_file_system.h"

namespace orvanel {
namespace {

using namespace std::string_view_literals;

// Paths are stored with "/" and without the root, and no folder has an entry of its own: Ships and
// Planets exist only as the front part of a file's path. Kestrel.bmp needs the sv suffix, because
// a plain literal turned into a string_view ends at its first NUL and would lose two of the four
// bytes.
constexpr EmbeddedFile kFiles[] = {
    {"Ships/Kestrel.shp", "[Ship]\r\n"},
    {"Ships/Kestrel.bmp", "BM\0\xff"sv},
    {"Planets/Ring.bmp", "ring"},
    {"Read me.txt", ""},
};

const std::vector<std::uint8_t> kKestrelBmp{'B', 'M', 0, 0xFF};

// Gives a listing a fixed order before it is compared, so that the tests don't depend on the order
// in which listFiles returns names. It sorts its own copy.
std::vector<std::string> sorted(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  return names;
}

// The root is given with its trailing separator, yet the tests also ask for "<fleet>" without it.
// GoogleTest builds a new fixture for each test.
struct BuiltIn : ::testing::Test {
  EmbeddedFileSystem files{"<fleet>\\", kFiles};
};

TEST_F(BuiltIn, FindsItsFilesAndFoldersInAnyLetterCaseAndWithEitherSeparator) {
  for (const char* path : {"<fleet>\\Ships\\Kestrel.bmp", "<FLEET>/ships/KESTREL.BMP", "<fleet>\\Ships/kestrel.bmp"}) {
    SCOPED_TRACE(path);
    EXPECT_TRUE(files.FileExists(path));
    // The limit of 4 is exactly the file's size, so a file as long as the limit must still be
    // read.
    EXPECT_EQ(files.readFile(path, 4), kKestrelBmp);
  }
  // An empty file gives an empty vector, which differs from the absent result of a missing file,
  // and it fits even a limit of 0.
  EXPECT_EQ(files.readFile("<fleet>\\Read me.txt", 0), std::vector<std::uint8_t>{});
  for (const char* folder : {"<fleet>", "<fleet>\\", "<Fleet>\\ships\\", "<fleet>/Planets"}) {
    EXPECT_TRUE(files.DirectoryExists(folder)) << folder;
  }
}

TEST_F(BuiltIn, APathOutsideItOrBesideItsFilesIsAbsent) {
  // In turn: a name not in the folder, a file that lies one folder deeper, a root that only begins
  // alike, a drive path, a path without the root, and a path that goes on through a file.
  for (const char* path : {"<fleet>\\Ships\\Corsair.shp", "<fleet>\\Kestrel.shp", "<fleet2>\\Ships\\Kestrel.shp",
                           "C:\\Ships\\Kestrel.shp", "Ships\\Kestrel.shp", "<fleet>\\Ships\\Kestrel.shp\\x"}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(files.FileExists(path));
    EXPECT_FALSE(files.readFile(path, 100));
  }
  // A file is not a folder, and a folder is not a file.
  EXPECT_FALSE(files.DirectoryExists("<fleet>\\Ships\\Kestrel.shp"));
  // "Sh" begins "Ships" as text, so this fails if folders are matched by prefix without checking
  // that a whole name ends there.
  EXPECT_FALSE(files.DirectoryExists("<fleet>\\Sh"));
  EXPECT_FALSE(files.DirectoryExists("<fleet2>"));
  EXPECT_FALSE(files.FileExists("<fleet>\\Ships"));
  // The file has 4 bytes and the limit is 3: the result is absent, not the first 3 bytes.
  EXPECT_FALSE(files.readFile("<fleet>\\Ships\\Kestrel.bmp", 3)) << "longer than the reader takes";
}

TEST_F(BuiltIn, ListsTheFilesOfOneFolderThatMatchThePattern) {
  EXPECT_EQ(files.listFiles("<fleet>\\Ships\\", "*.shp"), std::vector<std::string>{"Kestrel.shp"});
  EXPECT_EQ(sorted(files.listFiles("<FLEET>/SHIPS", "*")), (std::vector<std::string>{"Kestrel.bmp", "Kestrel.shp"}));
  // Only the file directly in the root is listed; those in Ships and Planets are not, though "*"
  // matches their names.
  EXPECT_EQ(files.listFiles("<fleet>", "*"), std::vector<std::string>{"Read me.txt"});
  EXPECT_TRUE(files.listFiles("<fleet>\\Ships", "*.wav").empty());
  // A folder that doesn't exist gives an empty list, just like a folder without a match.
  EXPECT_TRUE(files.listFiles("<fleet>\\Moons", "*").empty());
  EXPECT_TRUE(files.listFiles("C:\\Ships", "*").empty());
}

TEST_F(BuiltIn, EveryWriteFailsAndChangesNothing) {
  const std::vector<std::uint8_t> bytes{1, 2, 3};
  // writeAtomically returns nothing to test here, so a refusal arrives as FileWriteError, for an
  // existing name and a new one alike. The other writes report it by returning false.
  EXPECT_THROW(files.writeAtomically("<fleet>\\Ships\\Kestrel.bmp", bytes), FileWriteError);
  EXPECT_THROW(files.writeAtomically("<fleet>\\Ships\\New.shp", bytes), FileWriteError);
  EXPECT_FALSE(files.copyFile("<fleet>\\Ships\\Kestrel.bmp", "<fleet>\\Ships\\Copy.bmp", false));
  EXPECT_FALSE(files.renameFile("<fleet>\\Ships\\Kestrel.bmp", "<fleet>\\Ships\\Other.bmp"));
  EXPECT_FALSE(files.deleteFile("<fleet>\\Ships\\Kestrel.bmp"));
  EXPECT_EQ(files.readFile("<fleet>\\Ships\\Kestrel.bmp", 4), kKestrelBmp);
  EXPECT_EQ(sorted(files.listFiles("<fleet>\\Ships", "*")), (std::vector<std::string>{"Kestrel.bmp", "Kestrel.shp"}));
}

// The order matters: the base class builds files first, then disk, then mounted, which is handed
// both. The constructor's body runs last, so the disk gets its file after mounted exists.
struct Mounted : BuiltIn {
  Mounted() { disk.addFile("C:\\Mine\\Ships\\Wasp.shp", "[Ship]\r\n"); }
  MemoryFileSystem disk;
  MountedFileSystem mounted{disk, files};
};

TEST_F(Mounted, ReadsTheBuiltInFolderAndTheDiskSideBySide) {
  EXPECT_EQ(mounted.readFile("<fleet>\\Ships\\Kestrel.bmp", 10), kKestrelBmp);
  EXPECT_TRUE(mounted.FileExists("C:\\Mine\\Ships\\Wasp.shp"));
  EXPECT_TRUE(mounted.DirectoryExists("<fleet>\\Planets"));
  EXPECT_TRUE(mounted.DirectoryExists("C:\\Mine\\Ships"));
  EXPECT_EQ(mounted.listFiles("<fleet>\\Ships", "*.shp"), std::vector<std::string>{"Kestrel.shp"});
  EXPECT_EQ(mounted.listFiles("C:\\Mine\\Ships", "*.shp"), std::vector<std::string>{"Wasp.shp"});
  // The two sides are not merged: a name found in one folder doesn't show up in the folder of the
  // other.
  EXPECT_FALSE(mounted.FileExists("C:\\Mine\\Ships\\Kestrel.shp"));
  EXPECT_FALSE(mounted.FileExists("<fleet>\\Ships\\Wasp.shp"));
}

TEST_F(Mounted, WritesGoToTheDiskAndNeverIntoTheBuiltInFolder) {
  const std::vector<std::uint8_t> bytes{1, 2, 3};
  mounted.writeAtomically("C:\\Mine\\Ships\\New.shp", bytes);
  // Read from the disk itself, not through mounted, to show where the bytes went.
  EXPECT_EQ(disk.bytesOf("C:\\Mine\\Ships\\New.shp"), bytes);
  EXPECT_TRUE(mounted.renameFile("C:\\Mine\\Ships\\New.shp", "C:\\Mine\\Ships\\Newer.shp"));
  EXPECT_TRUE(mounted.copyFile("C:\\Mine\\Ships\\Newer.shp", "C:\\Mine\\Ships\\Copy.shp", true));
  EXPECT_TRUE(mounted.deleteFile("C:\\Mine\\Ships\\Copy.shp"));

  EXPECT_THROW(mounted.writeAtomically("<fleet>\\Ships\\New.shp", bytes), FileWriteError);
  EXPECT_FALSE(mounted.copyFile("C:\\Mine\\Ships\\Wasp.shp", "<fleet>\\Ships\\Wasp.shp", false));
  // Copying out of the built-in folder is refused as well, although that would only read from it.
  EXPECT_FALSE(mounted.copyFile("<fleet>\\Ships\\Kestrel.shp", "C:\\Mine\\Ships\\Kestrel.shp", false));
  EXPECT_FALSE(mounted.renameFile("<fleet>\\Ships\\Kestrel.shp", "C:\\Mine\\Ships\\Kestrel.shp"));
  EXPECT_FALSE(mounted.deleteFile("<fleet>\\Ships\\Kestrel.shp"));
  EXPECT_TRUE(mounted.FileExists("<fleet>\\Ships\\Kestrel.shp"));
  // The refused copy and rename both aimed at this path, so neither may have left a file there.
  EXPECT_FALSE(disk.FileExists("C:\\Mine\\Ships\\Kestrel.shp"));
}

}  // namespace
}  // namespace orvanel
