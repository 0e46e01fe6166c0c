// The sample fleet built into the program is the committed fleet/, byte for byte, file
// for file of its list (cmake/sample_fleet.cmake), and reads as a folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "orvanel_built_in_fleet.h"
#include "tests/resources/art_files.h"

namespace orvanel {
namespace {

std::vector<std::string> ListedFiles() {
  const char* listed = std::getenv("ORVANEL_FLEET_FILES");
  std::vector<std::string> files;
  std::istringstream in(listed ? listed : "");
  for (std::string file; std::getline(in, file, ';');) files.push_back(file);
  return files;
}

TEST(BuiltInFleet, HoldsEveryListedFileOfTheFleetByteForByte) {
  std::vector<std::string> built;
  for (const EmbeddedFile& file : BuiltInFleet()) {
    SCOPED_TRACE(file.path);
    built.emplace_back(file.path);
    const auto expected = test::ReadBytes(test::SourceDir() / "fleet" / file.path);
    ASSERT_FALSE(expected.empty());
    EXPECT_TRUE(std::vector<std::uint8_t>(file.bytes.begin(), file.bytes.end()) == expected);
  }
  EXPECT_EQ(built, ListedFiles());
}

TEST(BuiltInFleet, ReadsAsAFolderWithItsShipsAndPlanets) {
  const EmbeddedFileSystem fleet("<built-in>\\", BuiltInFleet());
  EXPECT_EQ(fleet.listFiles("<built-in>\\Ships", "*.shp").size(), 9u);
  EXPECT_EQ(fleet.listFiles("<built-in>\\Planets", "*.bmp").size(), 6u);
  const auto picture = fleet.readFile("<built-in>\\Ships\\Kestrel.bmp", 1 << 20);
  ASSERT_TRUE(picture);
  EXPECT_EQ(*picture, test::ReadBytes(test::SourceDir() / "fleet" / "Ships" / "Kestrel.bmp"));
}

}  // namespace
}  // namespace orvanel
