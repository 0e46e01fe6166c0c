// The atomic file write on the real disk: a replaced file is whole, nothing temporary
// stays behind, and a write that cannot happen leaves the old file and names the path.
#include "base/replace_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/errors.h"

namespace orvanel {
namespace {

namespace fs = std::filesystem;

class ReplaceFileTest : public ::testing::Test {
 protected:
  fs::path dir = fs::temp_directory_path() /
                 ("orvanel_replace_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  void SetUp() override {
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::permissions(dir / "read-only.bin", fs::perms::owner_all, ignored);
    fs::remove_all(dir);
  }

  static void write(const fs::path& path, const std::string& text) {
    writeFileAtomically(path.string(), std::vector<std::uint8_t>(text.begin(), text.end()));
  }
  static std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::ptrdiff_t entries() const { return std::distance(fs::directory_iterator(dir), {}); }
};

TEST_F(ReplaceFileTest, CreatesAndReplacesWithoutLeavingATemporaryFile) {
  write(dir / "ship.bin", "first, and longer");
  write(dir / "ship.bin", "second");
  EXPECT_EQ(read(dir / "ship.bin"), "second");
  EXPECT_EQ(entries(), 1);
}

TEST_F(ReplaceFileTest, AWriteThatCannotHappenLeavesTheOldFileAndNamesThePath) {
  const fs::path missing = dir / "no such folder" / "ship.bin";
  try {
    write(missing, "x");
    FAIL() << "no error";
  } catch (const FileWriteError& e) {
    EXPECT_EQ(std::string(e.what()), "Unable to write to " + missing.string());
  }

  fs::create_directories(dir / "folder.bin" / "inside");
  EXPECT_THROW(write(dir / "folder.bin", "x"), FileWriteError);
  EXPECT_TRUE(fs::exists(dir / "folder.bin" / "inside"));

  // Replacing would pass over the read-only flag that a write in place honours.
  write(dir / "read-only.bin", "keep");
  fs::permissions(dir / "read-only.bin", fs::perms::owner_read);
  EXPECT_THROW(write(dir / "read-only.bin", "lost"), FileWriteError);
  EXPECT_EQ(read(dir / "read-only.bin"), "keep");
  EXPECT_EQ(entries(), 2);
}

}  // namespace
}  // namespace orvanel
