// Our BMP reader against the platform's own, on every sample file: the file loaded
// with LoadImageA as a DIB section, and the file's DIB converted by GDI itself
// (SetDIBits into a 24-bit section), must both give exactly the pixels DecodeBmp gives;
// and the top-left pixel read alone from the file on disk is DecodeBmp's.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>

#include "bitmaps/bmp_codec.h"
#include "platform/win32/dib_info.h"
#include "platform/win32/win32_file_system.h"
#include "tests/bitmaps/bmp_samples.h"

namespace orvanel {
namespace {

std::string writeTemporary(const test::BmpSample& sample) {
  char folder[MAX_PATH];
  GetTempPathA(MAX_PATH, folder);
  const std::string path = std::string(folder) + "orvanel_" + sample.name + ".bmp";
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(sample.file.data()),
                                              static_cast<std::streamsize>(sample.file.size()));
  return path;
}

// The picture as LoadImageA loads it; empty when it refuses the file.
Bitmap loadWithLoadImage(const test::BmpSample& sample) {
  const std::string path = writeTemporary(sample);
  const auto handle = static_cast<HBITMAP>(
      LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
  std::remove(path.c_str());
  if (handle == nullptr) return {};
  BITMAP info{};
  GetObjectA(handle, sizeof info, &info);
  Bitmap out(info.bmWidth, info.bmHeight);
  BITMAPINFO request = TopDownBgr24Info(info.bmWidth, info.bmHeight);
  const HDC screen = GetDC(nullptr);
  const int rows = GetDIBits(screen, handle, 0, static_cast<UINT>(info.bmHeight), out.row(0), &request, DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  DeleteObject(handle);
  EXPECT_EQ(rows, info.bmHeight) << sample.name;
  return out;
}

// The file's DIB as GDI converts it to 24 bits; empty when GDI refuses it. Our size is
// taken on trust: the pixels are what is compared. SetDIBits leaves the pixels an RLE
// stream skips as they were, where LoadImageA shows colour index 0: so they start as
// index 0.
Bitmap convertWithGdi(const test::BmpSample& sample, int width, int height) {
  const auto* dib = reinterpret_cast<const BITMAPINFO*>(sample.file.data() + 14);
  const DWORD pixelOffset = *reinterpret_cast<const DWORD*>(sample.file.data() + 10);
  BITMAPINFO format = TopDownBgr24Info(width, height);
  void* bits = nullptr;
  const HDC screen = GetDC(nullptr);
  const HBITMAP section = CreateDIBSection(screen, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
  const BITMAPINFOHEADER& header = dib->bmiHeader;
  if (header.biCompression == BI_RLE8 || header.biCompression == BI_RLE4) {
    const auto* index0 = reinterpret_cast<const std::uint8_t*>(dib) + header.biSize;
    for (int y = 0; y < height; ++y) {
      auto* px = static_cast<std::uint8_t*>(bits) + y * Bitmap::paddedRowBytes(width);
      for (int x = 0; x < width; ++x, px += 3) std::copy_n(index0, 3, px);
    }
  }
  const int rows = SetDIBits(screen, section, 0, static_cast<UINT>(height), sample.file.data() + pixelOffset, dib,
                             DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  Bitmap out;
  if (rows > 0) {
    const Bitmap view = Bitmap::wrap(static_cast<std::uint8_t*>(bits), width, height, Bitmap::paddedRowBytes(width));
    out = view;  // a copy: the section goes now
  }
  DeleteObject(section);
  return out;
}

// Files on which Wine's LoadImageA itself goes wrong, while GDI's own conversion of the
// same files agrees with us: Wine narrows every 16-bit picture to 5-5-5, loads top-down
// files as black, refuses the 56-byte header and misreads core files of 1 and 4 bits.
bool wineLoaderDeviates(const std::string& name) {
  for (const char* known : {"top_down", "bpp16_565", "bpp16_444", "bpp16_odd", "bpp16_one", "bpp16_v4", "v3_masks",
                            "core_bpp1", "core_bpp4"})
    if (name.find(known) != std::string::npos) return true;
  return false;
}

void expectSamePixels(const Bitmap& ours, const Bitmap& expected) {
  ASSERT_FALSE(expected.empty()) << "Windows refused the file";
  ASSERT_EQ(ours.width(), expected.width());
  ASSERT_EQ(ours.height(), expected.height());
  int differences = 0;
  for (int y = 0; y < ours.height(); ++y)
    for (int x = 0; x < ours.width(); ++x)
      if (ours.pixel(x, y) != expected.pixel(x, y) && ++differences <= 5)
        ADD_FAILURE() << "pixel " << x << "," << y << ": ours " << std::hex << ours.pixel(x, y) << ", Windows "
                      << expected.pixel(x, y);
  EXPECT_EQ(differences, 0);
}

class AgainstWindows : public ::testing::TestWithParam<test::BmpSample> {};

TEST_P(AgainstWindows, LoadImageGivesTheSamePixels) {
  if (wineLoaderDeviates(GetParam().name)) GTEST_SKIP() << "Wine's loader is known to differ here";
  expectSamePixels(DecodeBmp(GetParam().file), loadWithLoadImage(GetParam()));
}

TEST_P(AgainstWindows, GdiConversionGivesTheSamePixels) {
  const Bitmap ours = DecodeBmp(GetParam().file);
  expectSamePixels(ours, convertWithGdi(GetParam(), ours.width(), ours.height()));
}

// The top-left pixel alone, read from a real file through the Windows file functions:
// the header, then one pixel at its offset (the last stored row of a bottom-up file).
TEST_P(AgainstWindows, TheTopLeftPixelReadAloneFromTheFileIsTheDecodedOne) {
  const std::string path = writeTemporary(GetParam());
  const std::optional<Color> topLeft = UserPictureTopLeft(Win32FileSystem(), path);
  std::remove(path.c_str());
  EXPECT_EQ(topLeft, DecodeBmp(GetParam().file).pixel(0, 0));
}

INSTANTIATE_TEST_SUITE_P(Samples, AgainstWindows, ::testing::ValuesIn(test::bmpSamples()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace orvanel
