// Builds BMP files and packed DIBs byte by byte for the codec's tests: any header
// size, any field value (valid or not), masks, colour table and raw pixel bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace orvanel::test {

struct BmpBuilder {
  std::uint32_t headerSize = 40;
  std::int32_t width = 1;
  std::int32_t height = 1;
  std::uint16_t bitCount = 24;
  std::uint32_t compression = 0;
  std::uint32_t imageSize = 0;
  std::uint32_t coloursUsed = 0;
  std::vector<std::uint32_t> masks;  // red, green, blue: after a 40-byte header, else inside it
  std::vector<std::uint32_t> palette;  // 0x00RRGGBB; written as RGBTRIPLE for a core header
  std::vector<std::uint8_t> pixels;
  std::optional<std::uint32_t> pixelOffset;  // the file header's bfOffBits; default: right after the table

  std::vector<std::uint8_t> dib() const {
    std::vector<std::uint8_t> out;
    put32(out, headerSize);
    if (headerSize == 12) {
      put16(out, static_cast<std::uint16_t>(width));
      put16(out, static_cast<std::uint16_t>(height));
      put16(out, 1);
      put16(out, bitCount);
    } else {
      put32(out, static_cast<std::uint32_t>(width));
      put32(out, static_cast<std::uint32_t>(height));
      put16(out, 1);
      put16(out, bitCount);
      put32(out, compression);
      put32(out, imageSize);
      put32(out, 2835);
      put32(out, 2835);
      put32(out, coloursUsed);
      put32(out, 0);
      if (headerSize > 40) {
        for (std::size_t i = 0; i < 3; ++i) put32(out, i < masks.size() ? masks[i] : 0);
        out.resize(headerSize, 0);
      } else {
        for (std::uint32_t m : masks) put32(out, m);
      }
    }
    for (std::uint32_t c : palette) {
      out.push_back(static_cast<std::uint8_t>(c));
      out.push_back(static_cast<std::uint8_t>(c >> 8));
      out.push_back(static_cast<std::uint8_t>(c >> 16));
      if (headerSize != 12) out.push_back(0);
    }
    tableEnd_ = out.size();
    out.insert(out.end(), pixels.begin(), pixels.end());
    return out;
  }

  std::vector<std::uint8_t> file() const {
    const std::vector<std::uint8_t> body = dib();
    std::vector<std::uint8_t> out{'B', 'M'};
    put32(out, static_cast<std::uint32_t>(14 + body.size()));
    put32(out, 0);
    put32(out, pixelOffset.value_or(static_cast<std::uint32_t>(14 + tableEnd_)));
    out.insert(out.end(), body.begin(), body.end());
    return out;
  }

 private:
  static void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
  }
  static void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v));
    put16(out, static_cast<std::uint16_t>(v >> 16));
  }
  mutable std::size_t tableEnd_ = 0;
};

}  // namespace orvanel::test
