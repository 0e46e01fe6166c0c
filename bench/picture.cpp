/*
 * Allocates the aligned pixel stores and draws the patterns the benchmarks start from. A fill
 * looks its pattern up by size, kind and parameter, draws it on first use, then copies it into the
 * caller's picture. The noise restarts from a fixed state for each pattern, so equal parameters
 * give equal pixels, which the comparison between contestants relies on.
 */
#include "bench/picture.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <new>
#include <tuple>

namespace orvanel::bench {

namespace {

constexpr std::size_t kAlignment = 64;

// xorshift32: cheap, deterministic noise.
std::uint32_t nextNoise(std::uint32_t& state) {
  // A zero state would stay zero for good; the + 1 in fillScene keeps seed 0 from starting there.
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return state;
}

void putPixel(std::uint8_t* p, Color c) {
  p[0] = blueOf(c);
  p[1] = greenOf(c);
  p[2] = redOf(c);
}

Color getPixel(const std::uint8_t* p) {
  return static_cast<Color>(p[2]) | static_cast<Color>(p[1]) << 8 | static_cast<Color>(p[0]) << 16;
}

Color sceneColor(int x, int y, std::uint32_t noise) {
  // The casts keep the low eight bits, so the gradients wrap: x = 400, y = 0 without noise gives
  // 2800 / 8 = 350, stored as 94.
  const auto red = static_cast<std::uint8_t>((x * 7 + y * 3) / 8 + (noise & 31));
  const auto green = static_cast<std::uint8_t>((y * 5) / 4 + ((noise >> 8) & 15));
  const auto blue = static_cast<std::uint8_t>((x + y) / 3 + ((noise >> 16) & 63));
  return static_cast<Color>(red) | static_cast<Color>(green) << 8 | static_cast<Color>(blue) << 16;
}

// Generating a pattern costs far more than the operations timed after it, and every
// benchmark run prepares its pictures afresh: each pattern is drawn once and then copied.
template <class Draw>
void fillFromCache(BenchPicture& picture, int kind, std::uint32_t parameter, Draw draw) {
  // The map lives until the program ends. A draw may depend only on the four key values, or a
  // later call would get a pattern meant for other input.
  static std::map<std::tuple<int, int, int, std::uint32_t>, std::unique_ptr<BenchPicture>> patterns;
  auto& pattern = patterns[{picture.width(), picture.height(), kind, parameter}];
  if (!pattern) {
    pattern = std::make_unique<BenchPicture>(picture.width(), picture.height());
    draw(*pattern);
  }
  picture.copyFrom(*pattern);
}

}  // namespace

std::size_t ScreenSize::bytes() const {
  return static_cast<std::size_t>(Bitmap::paddedRowBytes(width)) * static_cast<std::size_t>(height);
}

void BenchPicture::FreeAligned::operator()(std::uint8_t* p) const {
  ::operator delete[](p, std::align_val_t{kAlignment});
}

BenchPicture::BenchPicture(int width, int height)
    : width_(width), height_(height), stride_(Bitmap::paddedRowBytes(width)) {
  // store_ is declared before height_ and stride_, so allocating in the initializer list would
  // call bytes() before they are set.
  store_.reset(static_cast<std::uint8_t*>(::operator new[](bytes(), std::align_val_t{kAlignment})));
  std::memset(store_.get(), 0, bytes());
}

void BenchPicture::copyFrom(const BenchPicture& other) {
  if (other.bytes() != bytes()) std::abort();
  std::memcpy(data(), other.data(), bytes());
}

bool BenchPicture::samePixels(const BenchPicture& other) const {
  // Row padding is compared too; it starts as zero, so contestants that leave it alone still
  // agree.
  return other.bytes() == bytes() && std::memcmp(data(), other.data(), bytes()) == 0;
}

void fillScene(BenchPicture& picture, std::uint32_t seed) {
  fillFromCache(picture, 0, seed, [seed](BenchPicture& pattern) {
    std::uint32_t noise = seed * 2654435761u + 1;
    for (int y = 0; y < pattern.height(); ++y) {
      std::uint8_t* row = pattern.data() + y * pattern.stride();
      for (int x = 0; x < pattern.width(); ++x) putPixel(row + 3 * x, sceneColor(x, y, nextNoise(noise)));
    }
  });
}

void fillSprite(BenchPicture& picture, Color key) {
  // Scene colours have a zero top byte, so the key must too for the comparison below to work.
  key &= 0xFFFFFF;
  fillFromCache(picture, 1, key, [key](BenchPicture& pattern) {
    // An ellipse filling 0.891 of its tile's inscribed ellipse covers 70% of the tile.
    constexpr int kTileWidth = 64;
    constexpr int kTileHeight = 32;
    constexpr double kRadiusX = kTileWidth / 2.0;
    constexpr double kRadiusY = kTileHeight / 2.0 * 0.891;
    std::uint32_t noise = 12345;
    for (int y = 0; y < pattern.height(); ++y) {
      std::uint8_t* row = pattern.data() + y * pattern.stride();
      // Measured from the pixel's centre: row 0 of a tile gives (0.5 - 16) / 14.256 = -1.087,
      // outside the ellipse, so that row is all key.
      const double dy = (y % kTileHeight + 0.5 - kTileHeight / 2.0) / kRadiusY;
      for (int x = 0; x < pattern.width(); ++x) {
        const double dx = (x % kTileWidth + 0.5 - kTileWidth / 2.0) / kRadiusX;
        Color c = key;
        if (dx * dx + dy * dy <= 1.0) {
          c = sceneColor(x, y, nextNoise(noise));
          // Flipping blue's lowest bit is the smallest change that keeps a textured pixel from
          // counting as transparent.
          if (c == key) c ^= 0x010000;
        }
        putPixel(row + 3 * x, c);
      }
    }
  });
}

double keyFraction(const BenchPicture& picture, Color key) {
  std::size_t keyed = 0;
  for (int y = 0; y < picture.height(); ++y) {
    const std::uint8_t* row = picture.data() + y * picture.stride();
    for (int x = 0; x < picture.width(); ++x) keyed += getPixel(row + 3 * x) == (key & 0xFFFFFF);
  }
  return static_cast<double>(keyed) / (static_cast<double>(picture.width()) * picture.height());
}

}  // namespace orvanel::bench
