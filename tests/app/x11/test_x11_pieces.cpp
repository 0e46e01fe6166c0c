// The X11 host's pieces that need no X server: the pixel layouts of
// the server's images, the translation of X events, wave files and the disk's names.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/x11/pixel_layout.h"
#include "platform/x11/posix_file_system.h"
#include "platform/x11/wave_file.h"
#include "platform/x11/x11_input.h"

namespace orvanel {
namespace {

// Runs the X11 host's helpers on hand-made input and compares the results with values worked out
// in advance. The layout tests share one small picture, which is written as raw image bytes and
// read back. The event tests pass filled-in XEvent structures to the translator together with a
// key symbol. The wave tests parse the program's own sound files and files built byte by byte. The
// file system tests work on real folders under the temporary directory, each of which its test
// creates and removes.
Bitmap sample() {
  Bitmap picture(3, 2);
  picture.setPixel(0, 0, 0x0000FF);  // red
  picture.setPixel(1, 0, 0x00FF00);  // green
  picture.setPixel(2, 0, 0xFF0000);  // blue
  picture.setPixel(0, 1, 0xFFFFFF);
  picture.setPixel(1, 1, 0x804020);
  picture.setPixel(2, 1, 0x000000);
  return picture;
}

// The image buffer stands for the whole picture, not just the area: with 12 bytes a row, pixel (1,
// 1) starts at 1 * 12 + 1 * 4 = 16. Its colour 0x804020 is 0x00BBGGRR, hence the bytes 80 40 20
// and a zero.
TEST(PixelLayout, TheUsualThirtyTwoBitsAreBgrxInMemory) {
  const Bitmap picture = sample();
  // The filler is neither zero nor a sample byte, so both a skipped fourth byte and a write
  // outside the area show up.
  std::vector<std::uint8_t> image(3 * 4 * 2, 0xEE);
  WriteImageRows(picture, {1, 1, 3, 2}, PixelLayout{}, image.data(), 12);
  EXPECT_EQ(std::vector<std::uint8_t>(image.begin() + 16, image.end()),
            (std::vector<std::uint8_t>{0x80, 0x40, 0x20, 0, 0, 0, 0, 0}));
  EXPECT_EQ(image[0], 0xEE);  // outside the area: untouched
}

// A picture written and read back through each layout keeps what the layout can hold.
TEST(PixelLayout, EachLayoutRoundTrips) {
  struct Case {
    const char* name;
    PixelLayout layout;
    // For 5-6-5, blue 0x80 is stored as 16 of 31 and reads back as 0x84, green 0x40 as 16 of 63
    // gives 0x41, and red 0x20 as 4 of 31 gives 0x21.
    Color grey;  // 0x804020 as the layout keeps it
  };
  const Case cases[] = {
      {"32 bits", {32, 0xFF0000, 0x00FF00, 0x0000FF}, 0x804020},
      {"32 bits, red low", {32, 0x0000FF, 0x00FF00, 0xFF0000}, 0x804020},
      {"24 bits", {24, 0xFF0000, 0x00FF00, 0x0000FF}, 0x804020},
      {"16 bits, 5-6-5", {16, 0xF800, 0x07E0, 0x001F}, 0x844121},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.layout.supported());
    const Bitmap picture = sample();
    const int bytes = c.layout.bitsPerPixel / 8;
    // Rows are packed without padding, so 24 bits gives 9 bytes a row and no layout may assume
    // rows that are a multiple of four.
    std::vector<std::uint8_t> image(static_cast<std::size_t>(3 * bytes * 2));
    WriteImageRows(picture, BoundsOf(picture), c.layout, image.data(), 3 * bytes);
    Bitmap back(3, 2);
    ReadImageRows(image.data(), 3 * bytes, c.layout, back);
    // These five pixels have only 0 or 0xFF in each channel, which even five bits hold exactly;
    // the mixed colour at (1, 1) is compared separately.
    for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}}) EXPECT_EQ(back.pixel(x, y), picture.pixel(x, y));
    EXPECT_EQ(back.pixel(1, 1), c.grey);
  }
  EXPECT_FALSE((PixelLayout{8, 0xE0, 0x1C, 0x03}.supported()));
  // The depth alone does not decide: this layout has 32 bits too, but its fields are ten bits
  // wide.
  EXPECT_FALSE((PixelLayout{32, 0x3FF00000, 0xFFC00, 0x3FF}.supported()));
}

XEvent eventOf(int type) {
  XEvent event{};
  event.type = type;
  return event;
}

TEST(X11Input, EachEventHasItsInput) {
  XEvent moved = eventOf(MotionNotify);
  // The window position differs from the root position so that using the wrong pair of fields
  // fails the test.
  moved.xmotion.x = 3;
  moved.xmotion.x_root = 603;
  moved.xmotion.y_root = 204;
  EXPECT_EQ(TranslateX11Event(moved, NoSymbol), (InputEvent{InputKind::PointerMoved, {603, 204}}));

  auto button = [](unsigned number) {
    XEvent event = eventOf(ButtonPress);
    event.xbutton.button = number;
    return TranslateX11Event(event, NoSymbol);
  };
  for (unsigned number : {Button1, Button2, Button3}) EXPECT_EQ(button(number), (InputEvent{InputKind::ButtonPressed, {}}));
  // X reports wheel steps as presses of buttons 4 to 7; passing them on would make scrolling count
  // as a click.
  for (unsigned wheel : {4u, 5u, 6u, 7u}) EXPECT_EQ(button(wheel), std::nullopt);

  // An X key event carries only a keycode, so the translator takes the key symbol as a separate
  // argument.
  auto key = [](int type, KeySym keysym, unsigned state) {
    XEvent event = eventOf(type);
    event.xkey.state = state;
    return TranslateX11Event(event, keysym);
  };
  const InputEvent pressed{InputKind::KeyPressed, {}}, system{InputKind::SystemKey, {}};
  EXPECT_EQ(key(KeyPress, XK_p, 0), pressed);
  EXPECT_EQ(key(KeyPress, XK_space, ShiftMask), pressed);
  EXPECT_EQ(key(KeyRelease, XK_p, 0), std::nullopt);
  EXPECT_EQ(key(KeyPress, XK_Alt_L, 0), system);
  // X gives the modifier state from just before the event, so the release of Alt still has
  // Mod1Mask set.
  EXPECT_EQ(key(KeyRelease, XK_Alt_L, Mod1Mask), system);
  EXPECT_EQ(key(KeyPress, XK_F10, 0), system);
  EXPECT_EQ(key(KeyPress, XK_Tab, Mod1Mask), system);
  EXPECT_EQ(key(KeyPress, XK_F4, Mod1Mask), system);

  // Mode and detail decide together: the grab case below has the same detail as the first case and
  // differs only in its mode.
  auto focusOut = [](int mode, int detail) {
    XEvent event = eventOf(FocusOut);
    event.xfocus.mode = mode;
    event.xfocus.detail = detail;
    return TranslateX11Event(event, NoSymbol);
  };
  EXPECT_EQ(focusOut(NotifyNormal, NotifyNonlinear), (InputEvent{InputKind::AppDeactivated, {}}));
  EXPECT_EQ(focusOut(NotifyNormal, NotifyAncestor), (InputEvent{InputKind::AppDeactivated, {}}));
  EXPECT_EQ(focusOut(NotifyNormal, NotifyPointer), std::nullopt);   // focus following the pointer
  EXPECT_EQ(focusOut(NotifyNormal, NotifyInferior), std::nullopt);  // within the window
  EXPECT_EQ(focusOut(NotifyGrab, NotifyNonlinear), std::nullopt);   // a grab, not another window
  EXPECT_EQ(TranslateX11Event(eventOf(Expose), NoSymbol), std::nullopt);
}

// A file that cannot be opened gives an empty vector, which then fails in the parser's check.
std::vector<std::uint8_t> fileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(WaveFile, TheProgramsWavesParseWithTheirFormats) {
  // ORVANEL_SOURCE_DIR must be set to the root of the source tree before this test runs.
  const std::filesystem::path art = std::filesystem::path(std::getenv("ORVANEL_SOURCE_DIR")) / "resources" / "art";
  struct Case {
    const char* file;
    int channels, rate, bits;
    // Size of the sample data alone, without headers: 132296 bytes of 16-bit stereo are 33074
    // frames of 4 bytes.
    std::size_t bytes;
  };
  for (const Case& c : {Case{"phaser.wav", 1, 22050, 8, 36213}, Case{"explode.wav", 2, 44100, 16, 132296},
                        Case{"warp.wav", 1, 22050, 8, 59996}}) {
    SCOPED_TRACE(c.file);
    const std::vector<std::uint8_t> bytes = fileBytes(art / c.file);
    const auto sound = ParseWave(bytes);
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->channels, c.channels);
    EXPECT_EQ(sound->samplesPerSecond, c.rate);
    EXPECT_EQ(sound->bitsPerSample, c.bits);
    EXPECT_EQ(sound->samples.size(), c.bytes);
  }
}

// The declared data length and the bytes really present are separate, so a test can build a file
// that claims more than it holds. The RIFF size stays 0, and the parser must accept that.
std::vector<std::uint8_t> wave(std::uint16_t encoding, std::uint16_t channels, std::uint16_t bits,
                               std::uint32_t dataLength, std::size_t dataPresent) {
  std::vector<std::uint8_t> b;
  // Stores the low n bytes of v, lowest first: 8000 (0x1F40) in four bytes becomes 40 1F 00 00.
  auto put = [&](std::uint32_t v, int n) {
    for (int i = 0; i < n; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto tag = [&](const char* t) { b.insert(b.end(), t, t + 4); };
  tag("RIFF"), put(0, 4), tag("WAVE");
  // The length says 3 but the chunk takes 4 bytes; a reader that ignores the pad looks for the
  // next tag one byte early.
  tag("LIST"), put(3, 4), put(0, 3), put(0, 1);  // an odd chunk with its pad byte
  tag("fmt "), put(16, 4), put(encoding, 2), put(channels, 2), put(8000, 4), put(8000 * channels * bits / 8, 4);
  put(channels * bits / 8, 2), put(bits, 2);
  tag("data"), put(dataLength, 4);
  b.insert(b.end(), dataPresent, 0x80);
  return b;
}

TEST(WaveFile, BrokenOrForeignWavesAreNoSound) {
  // An intact wave comes first, which shows that the builder's output is accepted and that the
  // refusals below come from what each case changes.
  EXPECT_EQ(ParseWave(wave(1, 2, 16, 8, 8))->samples.size(), 8u);
  // A data chunk longer than the file is cut to whole frames of what is there.
  EXPECT_EQ(ParseWave(wave(1, 2, 16, 4000, 7))->samples.size(), 4u);
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
  };
  // The "fmt " tag starts at byte 24, after the 12-byte RIFF header and the 12-byte LIST chunk, so
  // changing that byte hides the format and a cut at 30 falls inside its length field. The 24-bit
  // and six-channel cases hold whole frames, so a partial frame is not what gets them refused.
  const Case cases[] = {
      {"empty", {}},
      {"compressed", wave(2, 1, 8, 8, 8)},
      {"24 bits", wave(1, 1, 24, 9, 9)},
      {"six channels", wave(1, 6, 16, 12, 12)},
      {"no format", [] { auto b = wave(1, 1, 8, 4, 4); b[24] = 'x'; return b; }()},
      {"cut in the format", [] { auto b = wave(1, 1, 8, 4, 4); b.resize(30); return b; }()},
      {"not a wave", [] { auto b = wave(1, 1, 8, 4, 4); b[8] = 'A'; return b; }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(ParseWave(c.bytes));
  }
}

// A ship file written on Windows names its picture in any case and with "\".
TEST(PosixFileSystem, FindsNamesWithoutRegardToCase) {
  const auto root = std::filesystem::temp_directory_path() / ("orvanel-fs-" + std::to_string(getpid()));
  std::filesystem::create_directories(root / "Fleet" / "Ships");
  std::ofstream(root / "Fleet" / "Ships" / "Kestrel.bmp") << "BM";
  std::ofstream(root / "Fleet" / "Ships" / "Wasp.shp") << "[Ship]";
  PosixFileSystem files;
  // The folder name is in the wrong case as well, so every lookup has to match folders and not
  // just the last name.
  const std::string fleet = root.string() + "/fleet\\";
  EXPECT_TRUE(files.DirectoryExists(fleet + "SHIPS\\"));
  EXPECT_TRUE(files.FileExists(fleet + "ships\\kestrel.BMP"));
  EXPECT_EQ(files.readFile(fleet + "Ships\\KESTREL.bmp", 100), (std::vector<std::uint8_t>{'B', 'M'}));
  EXPECT_FALSE(files.readFile(fleet + "Ships\\Kestrel.bmp", 1));  // larger than asked for
  EXPECT_FALSE(files.FileExists(fleet + "Ships\\Kestrel.bm"));
  EXPECT_FALSE(files.FileExists(fleet + "Ships"));
  // The pattern ignores case too, and the result is the bare name as spelled on disk.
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

  // On a case-sensitive disk a plain write would create a second file, WASP.shp, beside the old
  // one.
  files.writeAtomically(fleet + "ships\\WASP.shp", std::vector<std::uint8_t>{'n', 'e', 'w'});
  EXPECT_EQ(onDiskText(ships / "Wasp.shp"), "new");
  EXPECT_FALSE(files.copyFile(fleet + "Ships\\Kestrel.bmp", fleet + "Ships\\wasp.SHP", true));
  EXPECT_TRUE(files.copyFile(fleet + "Ships\\Kestrel.bmp", fleet + "Ships\\Copy.bmp", true));
  EXPECT_EQ(onDiskText(ships / "Copy.bmp"), "BM");
  EXPECT_FALSE(files.renameFile(fleet + "Ships\\Copy.bmp", fleet + "Ships\\KESTREL.bmp"));
  EXPECT_TRUE(files.renameFile(fleet + "Ships\\wasp.shp", fleet + "Ships\\Hornet.shp"));
  // The new name differs only in case, so the lookup finds the file being renamed; that must not
  // count as another file in the way.
  EXPECT_TRUE(files.renameFile(fleet + "Ships\\hornet.SHP", fleet + "Ships\\HORNET.shp"));
  EXPECT_EQ(onDiskText(ships / "HORNET.shp"), "new");
  EXPECT_TRUE(files.deleteFile(fleet + "ships\\copy.BMP"));
  EXPECT_FALSE(std::filesystem::exists(ships / "Copy.bmp"));
  EXPECT_FALSE(files.deleteFile(fleet + "Ships"));
  EXPECT_TRUE(files.createFolder(fleet + "Mine\\Ships\\"));
  EXPECT_TRUE(std::filesystem::is_directory(root / "Fleet" / "Mine" / "Ships"));
  // A folder that already exists, in any case, counts as success.
  EXPECT_TRUE(files.createFolder(fleet + "SHIPS"));
  EXPECT_FALSE(files.createFolder(fleet + "Ships\\Kestrel.bmp\\Sub"));
  // Kestrel.bmp and HORNET.shp remain; a leftover temporary file or a second spelling would make
  // three.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ships), {}), 2) << "a temporary file stayed";
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace orvanel
