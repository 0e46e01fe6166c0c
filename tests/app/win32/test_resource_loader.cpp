// The resource loader on a bitmap resource linked into this test.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/win32/resource_loader.h"

namespace orvanel {
namespace {

TEST(Win32ResourceLoader, DecodesABitmapResourceTopRowFirst) {
  Win32ResourceLoader loader;
  const Bitmap rows = loader.LoadBitmapResource("ROWSBMP");
  ASSERT_EQ(rows.width(), 4);
  ASSERT_EQ(rows.height(), 3);
  EXPECT_EQ(rows.pixelFormat, PixelFormat::Bgr24);
  EXPECT_EQ(rows.pixel(0, 0), 0xFFFFFFu);
  // The last column runs red, green, blue downwards, so rows read bottom first would put blue here
  // and red at (3, 2).
  EXPECT_EQ(rows.pixel(3, 0), 0x0000FFu);  // red, as 0x00BBGGRR
  EXPECT_EQ(rows.pixel(3, 1), 0x00FF00u);
  EXPECT_EQ(rows.pixel(3, 2), 0xFF0000u);
}

TEST(Win32ResourceLoader, AMissingResourceRaisesAnErrorNamingIt) {
  Win32ResourceLoader loader;
  try {
    loader.LoadBitmapResource("NOSUCHBMP");
    // Reached only when nothing was thrown; an exception of another type passes the handler and
    // fails the test too.
    FAIL() << "no error";
  } catch (const std::runtime_error& error) {
    // Only the name is looked for, so the rest of the message may change.
    EXPECT_NE(std::string(error.what()).find("NOSUCHBMP"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace orvanel
