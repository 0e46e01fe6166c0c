// The choice of the pixel operations' path: a cap never reaches past the processor,
// and names read back.
#include <gtest/gtest.h>

#include <algorithm>

#include "bitmaps/pixel_path.h"

namespace orvanel {
namespace {

// Restores the path the test program runs on.
class PixelPathCap : public ::testing::Test {
 protected:
  void TearDown() override { capPixelPath(running_); }

 private:
  PixelPath running_ = pixelPath();
};

TEST_F(PixelPathCap, TakesTheCapOrTheWidestPathWhicheverIsNarrower) {
  for (const PixelPath cap : {PixelPath::Scalar, PixelPath::Sse2, PixelPath::Avx2, PixelPath::Avx512}) {
    SCOPED_TRACE(pixelPathName(cap));
    capPixelPath(cap);
    EXPECT_EQ(pixelPath(), std::min(cap, widestPixelPath()));
  }
}

TEST(PixelPathName, ReadsBackAndRefusesOtherNames) {
  for (const PixelPath path : {PixelPath::Scalar, PixelPath::Sse2, PixelPath::Avx2, PixelPath::Avx512})
    EXPECT_EQ(pixelPathNamed(pixelPathName(path)), path);
  for (const char* name : {"", "AVX2", "sse", "avx512 ", "neon"}) EXPECT_EQ(pixelPathNamed(name), std::nullopt) << name;
}

}  // namespace
}  // namespace orvanel
