// Feeds arbitrary bytes to the BMP reader, as a file and as a packed DIB. A BmpError
// is the only allowed outcome besides a picture; a picture must survive the writer
// and the reader unchanged. Anything else (a crash, a sanitizer report, another
// exception, a huge allocation) is a finding.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

#include "bitmaps/bmp_codec.h"

namespace {

void checkRoundTrip(const orvanel::Bitmap& picture) {
  const orvanel::Bitmap again = orvanel::DecodeBmp(orvanel::EncodeBmp(picture));
  if (again.width() != picture.width() || again.height() != picture.height()) std::abort();
  const auto rowBytes = static_cast<std::size_t>(picture.width()) * orvanel::Bitmap::kBytesPerPixel;
  for (int y = 0; y < picture.height(); ++y)
    if (std::memcmp(again.row(y), picture.row(y), rowBytes) != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  try {
    checkRoundTrip(orvanel::DecodeBmp(bytes));
  } catch (const orvanel::BmpError&) {
  }
  try {  // the same bytes after the file header: the packed-DIB layout of a resource
    if (size > 14) orvanel::DecodeDib(bytes.subspan(14));
  } catch (const orvanel::BmpError&) {
  }
  return 0;
}
