// The committed art and sample fleet are exactly what the generator makes: it runs
// into a temporary folder and every file must match the committed one byte for byte,
// with none missing and none extra on either side. The build's list of the fleet's
// files (cmake/sample_fleet.cmake) names exactly the files the generator makes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdlib.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<char> readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::set<std::string> relativeFiles(const fs::path& root) {
  std::set<std::string> names;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    if (e.is_regular_file()) names.insert(fs::relative(e.path(), root).generic_string());
  }
  return names;
}

void expectSameTree(const fs::path& committed, const fs::path& generated) {
  const auto committedFiles = relativeFiles(committed);
  EXPECT_EQ(committedFiles, relativeFiles(generated)) << committed;
  for (const std::string& name : committedFiles) {
    EXPECT_TRUE(readAll(committed / name) == readAll(generated / name)) << name << " differs from what the generator makes";
  }
}

TEST(ArtGenerator, ReproducesTheCommittedArtAndFleet) {
  const char* source = std::getenv("ORVANEL_SOURCE_DIR");
  const char* generator = std::getenv("ORVANEL_ARTGEN");
  ASSERT_TRUE(source && generator);
  std::string folder = (fs::temp_directory_path() / "orvanel-artgen-XXXXXX").string();
  ASSERT_NE(mkdtemp(folder.data()), nullptr);
  const fs::path out = folder;
  const std::string command = std::string("\"") + generator + "\" --art \"" + (out / "art").string() + "\" --fleet \"" + (out / "fleet").string() + "\"";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  expectSameTree(fs::path(source) / "resources" / "art", out / "art");
  expectSameTree(fs::path(source) / "fleet", out / "fleet");

  const char* listed = std::getenv("ORVANEL_FLEET_FILES");
  ASSERT_TRUE(listed);
  std::set<std::string> list;
  for (std::string rest = listed; !rest.empty();) {
    const auto end = rest.find(';');
    list.insert(rest.substr(0, end));
    rest = end == std::string::npos ? "" : rest.substr(end + 1);
  }
  EXPECT_EQ(list, relativeFiles(out / "fleet")) << "cmake/sample_fleet.cmake lists other files than the generator makes";
  fs::remove_all(out);
}

}  // namespace
