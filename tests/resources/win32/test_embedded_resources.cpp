// Every picture, sound, cursor and icon as Windows finds it inside the built
// orvanel.scr (named by the environment variable ORVANEL_SCR): opened as a data file,
// each resource is looked up by name and its size, format and length checked.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Checks the resources of the built program through the Win32 resource functions, without running
// it. The suite opens the file once, and its tests share that module handle until the suite ends.
// Resource copies one resource into a vector, and At then reads header fields from the copy by
// byte offset. SetUp stops a test before its body when the handle is null, so an unset ORVANEL_SCR
// counts as a failure, not a skip.
class EmbeddedResources : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const char* path = std::getenv("ORVANEL_SCR");
    // Opened with these flags, the file is mapped for resource lookup and none of its code runs.
    if (path) module_ = LoadLibraryExA(path, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  }
  static void TearDownTestSuite() {
    if (module_) FreeLibrary(module_);
    module_ = nullptr;
  }
  void SetUp() override { ASSERT_NE(module_, nullptr) << "cannot open ORVANEL_SCR as a data file"; }

  // The resource's bytes, or empty when it is missing.
  static std::vector<unsigned char> Resource(const char* name, const char* type) {
    HRSRC found = FindResourceA(module_, name, type);
    if (!found) return {};
    HGLOBAL loaded = LoadResource(module_, found);
    const auto* bytes = static_cast<const unsigned char*>(LockResource(loaded));
    // LockResource points into the mapped module, so the bytes are copied and the vector stays
    // valid whatever happens to the module.
    return {bytes, bytes + SizeofResource(module_, found)};
  }

  static HMODULE module_;
};
HMODULE EmbeddedResources::module_ = nullptr;

template <typename T>
T At(const std::vector<unsigned char>& b, std::size_t offset) {
  // A value that does not lie wholly inside b stays zero. In a 20-byte group, a 16-bit read at 18
  // still fits; one at 19 gives 0. Copying also avoids unaligned access.
  T v{};
  if (offset + sizeof(T) <= b.size()) std::memcpy(&v, b.data() + offset, sizeof(T));
  return v;
}

struct BitmapCase {
  const char* name;
  // Compared with the signed biHeight, so a positive height also demands rows stored bottom-up; a
  // top-down bitmap has a negative one.
  int width, height, bitCount;
};

TEST_F(EmbeddedResources, BitmapsHaveTheirSizeAndFormat) {
  const BitmapCase cases[] = {
      {"EXPLODEBMP", 250, 241, 24},    {"SHIELDBMP", 263, 223, 24},      {"WARPBMP", 50, 50, 24},
      {"PRESHIP", 60, 14, 24},         {"SPACEBACK", 32, 32, 4},         {"DESKTOPBACK", 32, 32, 4},
      {"BLACKBACK", 32, 32, 4},        {"ABOUT_EMBLEM", 32, 32, 24},     {"ABOUT_BANNER", 130, 75, 24},
      {"IMG_SHIPSTATE", 32, 16, 24},   {"IMG_TABS", 32, 16, 24},         {"BTN_FOLDER", 18, 18, 24},
      {"BTN_TWOSAME_UP", 32, 32, 24},  {"BTN_TWOSAME_DISABLED", 32, 32, 24}, {"BTN_TWOSAME_DOWN", 32, 32, 24},
      {"BTN_SOUND_UP", 32, 32, 24},    {"BTN_SOUND_DISABLED", 32, 32, 24},   {"BTN_SOUND_DOWN", 32, 32, 24},
      {"BTN_ARROW_LEFT", 32, 32, 24},  {"BTN_ARROW_RIGHT", 32, 32, 24},  {"BTN_EDIT", 32, 32, 24},
      {"BTN_CREATE", 32, 32, 24},      {"BTN_PLUS", 16, 16, 24},         {"BTN_DELETE", 16, 16, 24},
      {"BTN_ADDBMP", 16, 16, 24},      {"BTN_FACE_LEFT", 16, 16, 24},    {"BTN_FACE_RIGHT", 16, 16, 24},
      {"BTN_PICKPOS", 16, 16, 24},     {"BTN_PICKCOLOUR", 16, 16, 24},   {"BTN_CHOOSECOLOUR", 16, 16, 24},
  };
  for (const BitmapCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto dib = Resource(c.name, MAKEINTRESOURCEA(2));  // RT_BITMAP
    // A bitmap resource has no BITMAPFILEHEADER, so the info header starts at byte 0. A missing
    // resource comes back empty and ends the test here, with the trace giving its name.
    ASSERT_GE(dib.size(), sizeof(BITMAPINFOHEADER));
    const auto header = At<BITMAPINFOHEADER>(dib, 0);
    EXPECT_EQ(header.biWidth, c.width);
    EXPECT_EQ(header.biHeight, c.height);
    EXPECT_EQ(header.biBitCount, c.bitCount);
    EXPECT_EQ(header.biCompression, static_cast<DWORD>(BI_RGB));
  }
}

TEST_F(EmbeddedResources, WavesHaveTheirFormatAndDataLength) {
  struct WaveCase {
    const char* name;
    int channels, rate, bits;
    // Sample bytes without the pad byte: 132296 bytes at 4 bytes per stereo 16-bit frame are 33074
    // frames, about 0.75 s at 44100 Hz.
    std::uint32_t dataLength;
  };
  const WaveCase cases[] = {{"PHASERWAV", 1, 22050, 8, 36213}, {"EXPLODEWAV", 2, 44100, 16, 132296}, {"WARPWAV", 1, 22050, 8, 59996}};
  for (const WaveCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto wav = Resource(c.name, "WAVE");
    // The RIFF header takes 12 bytes; this must pass before memcmp reads that far.
    ASSERT_GE(wav.size(), 12u);
    ASSERT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
    ASSERT_EQ(std::memcmp(wav.data() + 8, "WAVE", 4), 0);
    // Walk the chunks as a wave reader does, rather than assume where they lie.
    bool sawFormat = false, sawData = false;
    for (std::size_t at = 12; at + 8 <= wav.size();) {
      const auto size = At<std::uint32_t>(wav, at + 4);
      if (std::memcmp(wav.data() + at, "fmt ", 4) == 0) {
        sawFormat = true;
        // Offsets count from the chunk's start, so its 8 bytes of id and size come first: the
        // format tag is at 8, the channels at 10, the rate at 12 and the bits per sample at 22.
        EXPECT_EQ(At<std::uint16_t>(wav, at + 8), 1);  // PCM
        EXPECT_EQ(At<std::uint16_t>(wav, at + 10), c.channels);
        EXPECT_EQ(At<std::uint32_t>(wav, at + 12), static_cast<std::uint32_t>(c.rate));
        EXPECT_EQ(At<std::uint16_t>(wav, at + 22), c.bits);
      } else if (std::memcmp(wav.data() + at, "data", 4) == 0) {
        sawData = true;
        EXPECT_EQ(size, c.dataLength);
        EXPECT_LE(at + 8 + size, wav.size());
      }
      // Chunks start on even offsets, but the pad byte is not part of the size: 36213 data bytes
      // advance by 8 + 36213 + 1 = 36222.
      at += 8 + size + (size & 1);
    }
    // Without this, a file lacking either chunk would pass, since its checks would not have run.
    EXPECT_TRUE(sawFormat && sawData);
  }
}

TEST_F(EmbeddedResources, SelectPosCursorIs32By32TwoColoursWithItsHotSpot) {
  const auto group = Resource("SELECTPOS", MAKEINTRESOURCEA(12));  // RT_GROUP_CURSOR
  ASSERT_GE(group.size(), 6u + 14u);
  ASSERT_EQ(At<std::uint16_t>(group, 2), 2);  // a cursor directory
  ASSERT_EQ(At<std::uint16_t>(group, 4), 1);
  // Entry: width, height (doubled: image and mask), planes, bit count, bytes, id.
  EXPECT_EQ(At<std::uint16_t>(group, 6), 32);
  EXPECT_EQ(At<std::uint16_t>(group, 8), 64);
  EXPECT_EQ(At<std::uint16_t>(group, 12), 1);
  // The id is the last field of the 14-byte entry, at 6 + 12, and leads to the separate resource
  // that holds the image.
  const auto id = At<std::uint16_t>(group, 18);
  const auto image = Resource(MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(1));  // RT_CURSOR
  ASSERT_GE(image.size(), 4 + sizeof(BITMAPINFOHEADER));
  EXPECT_EQ(At<std::uint16_t>(image, 0), 10);  // hot spot x
  EXPECT_EQ(At<std::uint16_t>(image, 2), 0);   // hot spot y
  // In a cursor resource the two 16-bit hot spot values come before the info header, which
  // therefore starts at 4.
  const auto header = At<BITMAPINFOHEADER>(image, 4);
  EXPECT_EQ(header.biWidth, 32);
  EXPECT_EQ(header.biHeight, 64);
  EXPECT_EQ(header.biBitCount, 1);
}

TEST_F(EmbeddedResources, ProgramIconHasTheSizesWindowsUses) {
  const auto group = Resource(MAKEINTRESOURCEA(100), MAKEINTRESOURCEA(14));  // RT_GROUP_ICON
  ASSERT_GE(group.size(), 6u);
  const auto count = At<std::uint16_t>(group, 4);
  std::vector<int> sizes;
  for (int i = 0; i < count; ++i) {
    // Entry i starts at 6 + 14 * i, so the third is at 34. Its width is a single byte, in which 0
    // stands for 256. at() throws if the directory is shorter than its count claims.
    const int size = group.at(6 + 14 * static_cast<std::size_t>(i));
    sizes.push_back(size == 0 ? 256 : size);
    EXPECT_EQ(At<std::uint16_t>(group, 6 + 14 * static_cast<std::size_t>(i) + 6), 32) << "bit count";
  }
  // Compares the order too, and an extra or repeated size fails.
  EXPECT_EQ(sizes, (std::vector<int>{16, 24, 32, 48, 256}));
}

}  // namespace
