// The main of the pixel tests: every test runs on the path of the pixel operations that
// ORVANEL_PIXEL_PATH names (scalar, sse2, avx2, avx512), or on the widest one when it is
// not set. A path this processor cannot run ends the program with exit code 77, which
// CTest reports as skipped.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bitmaps/pixel_path.h"

int main(int argc, char** argv) {
  using orvanel::PixelPath;
  ::testing::InitGoogleTest(&argc, argv);
  PixelPath path = orvanel::widestPixelPath();
  if (const char* name = std::getenv("ORVANEL_PIXEL_PATH")) {
    const auto named = orvanel::pixelPathNamed(name);
    if (!named) {
      std::fprintf(stderr, "ORVANEL_PIXEL_PATH: no pixel path is called \"%s\"\n", name);
      return 2;
    }
    if (*named > path) {
      std::printf("Pixel path %s: this processor does not run it, skipped (its widest is %s)\n", name,
                  std::string(orvanel::pixelPathName(path)).c_str());
      return 77;
    }
    path = *named;
  }
  orvanel::capPixelPath(path);
  std::printf("Pixel path: %s\n", std::string(orvanel::pixelPathName(orvanel::pixelPath())).c_str());
  return RUN_ALL_TESTS();
}
