// SmoothLineTo: the anti-aliased band of the phaser beam. A span walk visits the rows of
// the band one by one and in each row only the band's pixels and about one pixel beside
// them, so the work follows the band's area and not its bounding box.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "bitmaps/bmp_ops.h"

namespace orvanel {
namespace {

// The band's half-widths: P where the signed distance from the centre line is 0 or more,
// Q where it is negative.
struct Band {
  double P;
  double Q;

  // 0 paints the pen colour, 1 keeps the pixel, above 1 lies outside the band. With a
  // half-width of 0 (pen width 0) the weight is the distance itself, on the centre line
  // too: otherwise a pixel exactly on the line would be skipped and a horizontal or
  // diagonal thin line would not show at all.
  double weight(double d) const {
    const double k = d >= 0 ? P : Q;
    const double distance = std::fabs(d);
    if (distance > k || k == 0) return distance;
    const double e = k - distance;
    return e > 1 ? 0.0 : 1.0 - e;
  }
};

struct PenBytes {
  std::uint8_t bgr[3];
};

void blendPenPixel(std::uint8_t* pixel, const PenBytes& pen, double weight) {
  // Most of a wide band lies fully inside the pen, where the blend gives the pen itself.
  if (weight == 0) {
    for (int i = 0; i < 3; ++i) pixel[i] = pen.bgr[i];
    return;
  }
  for (int i = 0; i < 3; ++i) {
    pixel[i] = static_cast<std::uint8_t>((1.0 - weight) * pen.bgr[i] + weight * pixel[i]);
  }
}

struct Walk {
  int firstRow;
  int stopRow;  // the first row not painted
  bool down;
  int firstColumn;
  int lastColumn;  // the last column ever examined
};

// Visits the rows of `walk`; `distancesInRow(row)` gives the signed distance of column x
// from the centre line as a callable of x. Each row starts from the span covered in the
// row before and extends it rightwards while the band continues.
template <typename DistancesInRow>
void walkBand(Bitmap& bitmap, const Band& band, const PenBytes& pen, const Walk& walk,
              DistancesInRow distancesInRow) {
  int a = walk.firstColumn;
  int b = walk.firstColumn;
  const int step = walk.down ? 1 : -1;
  for (int row = walk.firstRow; walk.down ? row < walk.stopRow : row > walk.stopRow; row += step) {
    std::uint8_t* pixels = bitmap.row(row);
    const auto distanceAt = distancesInRow(row);
    int firstCovered = -1;
    int lastCovered = -1;
    double lastWeight = 0;
    const auto visit = [&](int x) {
      lastWeight = band.weight(distanceAt(x));
      if (lastWeight > 1) return;
      blendPenPixel(pixels + static_cast<std::ptrdiff_t>(x) * Bitmap::kBytesPerPixel, pen, lastWeight);
      if (firstCovered < 0) firstCovered = x;
      lastCovered = x;
    };
    for (int x = a; x <= b; ++x) visit(x);
    for (int x = b + 1; lastWeight <= 1 && x <= walk.lastColumn; ++x) visit(x);
    if (firstCovered >= 0) {
      a = firstCovered;
      b = lastCovered;
    } else {
      a = b;
    }
  }
}

}  // namespace

void SmoothLineTo(Bitmap& bitmap, std::int32_t x, std::int32_t y) {
  if (bitmap.empty()) return;
  const std::int64_t width = bitmap.width();
  const std::int64_t height = bitmap.height();
  const Canvas& canvas = bitmap.canvas;

  // A negative pen width is no width at all: the thin line of width 0.
  const std::int64_t penWidth = std::max(canvas.PenWidth, 0);
  const std::int64_t h = penWidth / 2;
  const std::int64_t p = (penWidth + 1) / 2;
  const Band band{static_cast<double>(p), static_cast<double>(penWidth + 1 - p)};
  const PenBytes pen{{blueOf(canvas.PenColor), greenOf(canvas.PenColor), redOf(canvas.PenColor)}};

  // End points ordered by x, then moved onto the picture coordinate by coordinate.
  const bool penFirst = canvas.PenPos.X <= x;
  std::int64_t x1 = penFirst ? canvas.PenPos.X : x;
  std::int64_t y1 = penFirst ? canvas.PenPos.Y : y;
  std::int64_t x2 = penFirst ? x : canvas.PenPos.X;
  std::int64_t y2 = penFirst ? y : canvas.PenPos.Y;
  x1 = std::max<std::int64_t>(x1, 0);
  x2 = std::min(x2, width - 1);
  const bool down = y1 < y2;
  if (down) {
    y1 = std::max<std::int64_t>(y1, 0);
    y2 = std::min(y2, height - 1);
  } else {
    y2 = std::max<std::int64_t>(y2, 0);
    y1 = std::min(y1, height - 1);
  }
  // Both ends beyond the same edge: no part of the line lies in the picture.
  if (x1 > x2 || (down ? y1 > y2 : y2 > y1)) return;

  const bool vertical = x1 == x2;
  const double slope = vertical ? 0.0 : static_cast<double>(y2 - y1) / static_cast<double>(x2 - x1);
  const auto ix1 = static_cast<int>(x1), ix2 = static_cast<int>(x2);
  const auto iy1 = static_cast<int>(y1), iy2 = static_cast<int>(y2);

  if (std::abs(y2 - y1) < x2 - x1) {
    // Shallow: rows reach h beyond the end points. The stop row is clamped onto the
    // picture, so a band that reaches the last row (going down) or row 0 (going up)
    // leaves that row unpainted: beams are drawn to that rule, pixel for pixel.
    const Walk walk{static_cast<int>(down ? std::max<std::int64_t>(y1 - h, 0) : std::min(y1 + h, height - 1)),
                    static_cast<int>(down ? std::min(y2 + h + 1, height - 1) : std::max<std::int64_t>(y2 - h - 1, 0)),
                    down, ix1, ix2};
    walkBand(bitmap, band, pen, walk, [&](int row) {
      return [row, slope, ix2, iy2](int column) { return row - (iy2 + (column - ix2) * slope); };
    });
  } else {
    const Walk walk{iy1, down ? iy2 + 1 : iy2 - 1, down, static_cast<int>(std::max<std::int64_t>(x1 - h, 0)),
                    static_cast<int>(width - 1)};
    walkBand(bitmap, band, pen, walk, [&](int row) {
      const double centre = vertical ? ix2 : ix2 + (row - iy2) / slope;
      return [centre](int column) { return column - centre; };
    });
  }
}

}  // namespace orvanel
