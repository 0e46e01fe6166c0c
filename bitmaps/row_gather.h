// RowGather: the nearest-neighbour gathering of stretched rows. Destination pixel i of
// a row takes the source pixel at byte offset offsets[i] of the source row; the same
// offsets serve every row of a stretch, so they are prepared once. Reads nothing past
// the source row's last pixel and writes only the row's own pixels (plus one spare
// byte when the caller offers it).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvanel::pixel_rows {

class RowGather {
 public:
  // `offsets` must not decrease and must lie within a source row of `sourceWidth` pixels.
  RowGather(std::vector<std::ptrdiff_t> offsets, int sourceWidth);

  std::size_t count() const { return offsets_.size(); }

  // Writes count() pixels to `out`; with `spareByte`, the byte after them may be clobbered.
  void gather(const std::uint8_t* in, std::uint8_t* out, bool spareByte) const;

 private:
  std::vector<std::ptrdiff_t> offsets_;
  std::size_t wideLoads_ = 0;  // leading pixels whose 4-byte load stays inside the source row
  // Chunks of 21 pixels (63 bytes) whose samples lie within 64 source bytes, moved by one
  // byte permute each where the processor has one; empty otherwise.
  std::vector<std::ptrdiff_t> chunkBase_;
  std::vector<std::uint64_t> chunkLoadMask_;
  std::vector<std::uint8_t> chunkIndex_;  // 64 per chunk
};

}  // namespace orvanel::pixel_rows
