// The disk as the core sees it: Windows paths, names in any case, writes as the Windows file
// functions make them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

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
  std::filesystem::remove_all(root);
}

std::string onDiskText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each write lands on the file a read would find; a copy that may not replace and a
// rename refuse another file of the name, in any case.
TEST(PosixFileSystem, WritesAsTheWindowsFileFunctionsDo) {
  const auto root = std::filesystem::temp_directory_path() / ("orvanel-fs-writes-" + std::to_string(getpid()));
  const auto ships = root / "Fleet" / "Ships";
  std::filesystem::create_directories(ships);
  std::ofstream(ships / "Kestrel.bmp") << "BM";
  std::ofstream(ships / "Wasp.shp") << "[Ship]";
  PosixFileSystem files;
  const std::string fleet = root.string() + "/fleet\\";

  files.writeAtomically(fleet + "ships\\WASP.shp", std::vector<std::uint8_t>{'n', 'e', 'w'});
  EXPECT_EQ(onDiskText(ships / "Wasp.shp"), "new");
  EXPECT_FALSE(files.copyFile(fleet + "Ships\\Kestrel.bmp", fleet + "Ships\\wasp.SHP", true));
  EXPECT_TRUE(files.copyFile(fleet + "Ships\\Kestrel.bmp", fleet + "Ships\\Copy.bmp", true));
  EXPECT_EQ(onDiskText(ships / "Copy.bmp"), "BM");
  EXPECT_FALSE(files.renameFile(fleet + "Ships\\Copy.bmp", fleet + "Ships\\KESTREL.bmp"));
  EXPECT_TRUE(files.renameFile(fleet + "Ships\\wasp.shp", fleet + "Ships\\Hornet.shp"));
  EXPECT_TRUE(files.renameFile(fleet + "Ships\\hornet.SHP", fleet + "Ships\\HORNET.shp"));
  EXPECT_EQ(onDiskText(ships / "HORNET.shp"), "new");
  EXPECT_TRUE(files.deleteFile(fleet + "ships\\copy.BMP"));
  EXPECT_FALSE(std::filesystem::exists(ships / "Copy.bmp"));
  EXPECT_FALSE(files.deleteFile(fleet + "Ships"));
  EXPECT_TRUE(files.createFolder(fleet + "Mine\\Ships\\"));
  EXPECT_TRUE(std::filesystem::is_directory(root / "Fleet" / "Mine" / "Ships"));
  EXPECT_TRUE(files.createFolder(fleet + "SHIPS"));
  EXPECT_FALSE(files.createFolder(fleet + "Ships\\Kestrel.bmp\\Sub"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ships), {}), 2) << "a temporary file stayed";
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace orvanel
