/*
 * Builds each file in memory as a byte vector, appending field after field, so the order of the
 * calls is the file's layout. Nothing is patched afterwards: sizes and offsets are worked out
 * before the data they describe is appended. BMP, cursor and icon share one header writer and one
 * stride rule, and store their rows bottom first. Only WriteFile touches the disk.
 */
#include "resources/generator/encoders.h"

#include <fstream>
#include <stdexcept>

namespace orvanel::art {
namespace {

// Low byte first, and higher bits are dropped: 0x1234 is stored as 34 12.
void put16(Bytes& b, unsigned v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put32(Bytes& b, std::uint32_t v) {
  put16(b, v & 0xFFFF);
  put16(b, v >> 16);
}
// Copies exactly four characters and no terminator, so a shorter name must be padded, as "fmt " is
// with its space.
void putTag(Bytes& b, const char* tag) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(tag[i]));
}

// BITMAPINFOHEADER; `height` as stored (an icon's is doubled for its mask).
void putInfoHeader(Bytes& b, int width, int height, int bitCount, std::uint32_t imageSize, int colours) {
  put32(b, 40);
  put32(b, static_cast<std::uint32_t>(width));
  // A positive height means bottom-up rows, so callers must append the last row first.
  put32(b, static_cast<std::uint32_t>(height));
  put16(b, 1);
  put16(b, static_cast<unsigned>(bitCount));
  put32(b, 0);  // BI_RGB
  put32(b, imageSize);
  put32(b, 2835);  // 72 dpi
  put32(b, 2835);
  // Palette entries that the caller must append right after this header; 0 for the 32-bit icon
  // images.
  put32(b, static_cast<std::uint32_t>(colours));
  put32(b, 0);
}

// Rows are padded to whole groups of 32 bits: 50 pixels at 4 bits are 200 bits, which round up to
// 7 groups, or 28 bytes.
std::uint32_t rowBytes(int width, int bitCount) {
  return static_cast<std::uint32_t>(((width * bitCount + 31) / 32) * 4);
}

// 1-bit rows, bottom row first; bit set where `isSet(x, y)`.
template <typename F>
void putBitRows(Bytes& b, int width, int height, F isSet) {
  const std::uint32_t stride = rowBytes(width, 1);
  for (int y = height - 1; y >= 0; --y) {
    Bytes row(stride, 0);
    for (int x = 0; x < width; ++x) {
      // The leftmost pixel is the highest bit, so x = 10 sets 0x20 in byte 1.
      if (isSet(x, y)) row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    }
    b.insert(b.end(), row.begin(), row.end());
  }
}

}  // namespace

Bytes EncodeWav(int channels, int sampleRate, int bitsPerSample, const Bytes& data) {
  const auto dataSize = static_cast<std::uint32_t>(data.size());
  const std::uint32_t pad = dataSize & 1;
  const int blockAlign = channels * bitsPerSample / 8;
  Bytes b;
  putTag(b, "RIFF");
  // Counts everything after this field, the pad byte included: 3 data bytes give 4 + 24 + 12 = 40,
  // in a file of 48 bytes.
  put32(b, 4 + (8 + 16) + (8 + dataSize + pad));
  putTag(b, "WAVE");
  putTag(b, "fmt ");
  put32(b, 16);
  put16(b, 1);  // PCM
  put16(b, static_cast<unsigned>(channels));
  put32(b, static_cast<std::uint32_t>(sampleRate));
  put32(b, static_cast<std::uint32_t>(sampleRate * blockAlign));
  put16(b, static_cast<unsigned>(blockAlign));
  put16(b, static_cast<unsigned>(bitsPerSample));
  putTag(b, "data");
  // The chunk's own size leaves the pad byte out, unlike the RIFF size above.
  put32(b, dataSize);
  b.insert(b.end(), data.begin(), data.end());
  // Unsigned 8-bit samples rest at 0x80, so the pad byte is silent there.
  if (pad) b.push_back(bitsPerSample == 8 ? 0x80 : 0);
  return b;
}

// A colour's position here is the index stored in the pixels, so the order must not change.
const std::vector<Color>& StandardPalette16() {
  static const std::vector<Color> palette = {
      0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
      0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
  return palette;
}

Bytes Encode4BitBmp(const Bitmap& picture) {
  const auto& palette = StandardPalette16();
  const int w = picture.width(), h = picture.height();
  const std::uint32_t stride = rowBytes(w, 4);
  const std::uint32_t imageSize = stride * static_cast<std::uint32_t>(h);
  Bytes b;
  b.push_back('B');
  b.push_back('M');
  put32(b, 14 + 40 + 64 + imageSize);
  put32(b, 0);
  // Pixels start at byte 118, after the file header, the info header and 16 palette entries of 4
  // bytes.
  put32(b, 14 + 40 + 64);
  putInfoHeader(b, w, h, 4, imageSize, 16);
  for (Color c : palette) {
    b.push_back(blueOf(c));
    b.push_back(greenOf(c));
    b.push_back(redOf(c));
    b.push_back(0);
  }
  for (int y = h - 1; y >= 0; --y) {
    Bytes row(stride, 0);
    for (int x = 0; x < w; ++x) {
      const Color c = picture.pixel(x, y);
      std::size_t index = 0;
      while (index < palette.size() && palette[index] != c) ++index;
      // Colours must match exactly; there is no search for the nearest one.
      if (index == palette.size()) throw std::logic_error("colour outside the 16-colour palette");
      // Even x takes the high half of the byte: indices 9 and 12 side by side become 0x9C.
      row[static_cast<std::size_t>(x / 2)] |= static_cast<std::uint8_t>(x % 2 ? index : index << 4);
    }
    b.insert(b.end(), row.begin(), row.end());
  }
  return b;
}

Bytes EncodeCursor(const std::vector<std::string>& rows, int hotX, int hotY) {
  constexpr int kSize = 32;
  // Rows that are too short make at() throw below; characters past the 32nd are ignored.
  if (rows.size() != kSize) throw std::logic_error("a cursor has 32 rows");
  const std::uint32_t maskSize = rowBytes(kSize, 1) * kSize;
  const std::uint32_t imageSize = 40 + 8 + 2 * maskSize;
  Bytes b;
  put16(b, 0);
  put16(b, 2);  // cursor
  put16(b, 1);
  b.push_back(kSize);
  b.push_back(kSize);
  b.push_back(2);  // colours
  b.push_back(0);
  put16(b, static_cast<unsigned>(hotX));
  put16(b, static_cast<unsigned>(hotY));
  put32(b, imageSize);
  put32(b, 6 + 16);
  putInfoHeader(b, kSize, 2 * kSize, 1, 2 * maskSize, 2);
  put32(b, 0x000000);  // colour 0: black
  put32(b, 0xFFFFFF);  // colour 1: white
  // XOR image: white pixels; AND mask: transparent pixels.
  putBitRows(b, kSize, kSize, [&](int x, int y) { return rows[static_cast<std::size_t>(y)].at(static_cast<std::size_t>(x)) == 'W'; });
  // 'X' sets neither bit, which gives opaque black. A '.' has XOR 0 and AND 1, so the screen shows
  // through.
  putBitRows(b, kSize, kSize, [&](int x, int y) { return rows[static_cast<std::size_t>(y)].at(static_cast<std::size_t>(x)) == '.'; });
  return b;
}

Bytes EncodeIcon(const std::vector<IconImage>& images) {
  // Images are encoded first because the directory stands before them and needs their lengths.
  std::vector<Bytes> entries;
  for (const IconImage& image : images) {
    const int s = image.size;
    Bytes e;
    const std::uint32_t maskSize = rowBytes(s, 1) * static_cast<std::uint32_t>(s);
    putInfoHeader(e, s, 2 * s, 32, static_cast<std::uint32_t>(s * s * 4) + maskSize, 0);
    for (int y = s - 1; y >= 0; --y) {
      const auto* row = image.bgra.data() + static_cast<std::size_t>(y) * s * 4;
      e.insert(e.end(), row, row + static_cast<std::ptrdiff_t>(s) * 4);
    }
    // The AND mask still matters to old code paths that ignore alpha.
    putBitRows(e, s, s, [&](int x, int y) { return image.bgra[(static_cast<std::size_t>(y) * s + x) * 4 + 3] < 128; });
    entries.push_back(std::move(e));
  }
  Bytes b;
  put16(b, 0);
  put16(b, 1);  // icon
  put16(b, static_cast<unsigned>(images.size()));
  // Skips the 6-byte header and 16 bytes per directory entry: with three images the first starts
  // at 54.
  std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    const int s = images[i].size;
    // The field is one byte, in which 0 stands for 256.
    b.push_back(static_cast<std::uint8_t>(s >= 256 ? 0 : s));
    b.push_back(static_cast<std::uint8_t>(s >= 256 ? 0 : s));
    b.push_back(0);
    b.push_back(0);
    put16(b, 1);
    put16(b, 32);
    put32(b, static_cast<std::uint32_t>(entries[i].size()));
    put32(b, offset);
    offset += static_cast<std::uint32_t>(entries[i].size());
  }
  for (const Bytes& e : entries) b.insert(b.end(), e.begin(), e.end());
  return b;
}

void WriteFile(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A failed open makes the write fail as well, so this one check reports both.
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace orvanel::art
