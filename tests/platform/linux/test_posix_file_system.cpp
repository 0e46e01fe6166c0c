// The disk as the core sees it: Windows paths, names in any case, no writes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "base/errors.h"
#include "platform/linux/posix_file_system.h"

namespace orvanel {
namespace {

// A ship file written on Windows names its picture in any case and with "\".
TEST(PosixFileSystem, FindsNamesWithoutRegardToCase) {
  const auto root = std::filesystem::temp_directory_path() / ("orvanel-fs-" + std::to_string(getpid()));
  std::filesystem::create_directories(root / "Fleet" / "Ships");
  std::ofstream(root / "Fleet" / "Ships" / "Kestrel.bmp") << "BM";
  std::ofstream(root / "Fleet" / "Ships" / "Wasp.shp") << "[Ship]";
  PosixFileSystem files;
  const std::string fleet = root.string() + "/fleet\\";
  EXPECT_TRUE(files.DirectoryExists(fleet + "SHIPS\\"));
  EXPECT_TRUE(files.FileExists(fleet + "ships\\kestrel.BMP"));
  EXPECT_EQ(files.readFile(fleet + "Ships\\KESTREL.bmp", 100), (std::vector<std::uint8_t>{'B', 'M'}));
  EXPECT_FALSE(files.readFile(fleet + "Ships\\Kestrel.bmp", 1));  // larger than asked for
  EXPECT_FALSE(files.FileExists(fleet + "Ships\\Kestrel.bm"));
  EXPECT_FALSE(files.FileExists(fleet + "Ships"));
  EXPECT_EQ(files.listFiles(fleet + "ships", "*.SHP"), std::vector<std::string>{"Wasp.shp"});
  EXPECT_THROW(files.writeAtomically(fleet + "Ships\\New.shp", {}), FileWriteError);
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace orvanel
