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

  // Writes pixels first..count()-1 to their places in the row that begins at `out`; with
  // `spareByte`, the byte after the row's last pixel may be clobbered.
  void gather(const std::uint8_t* in, std::uint8_t* out, bool spareByte, std::size_t first = 0) const;

  // Puts the gathered row onto `rows` destination rows, the first at `out` and each next
  // `stride` bytes on; each source byte is gathered once for all of them.
  void put(const std::uint8_t* in, std::uint8_t* out, std::ptrdiff_t stride, int rows) const;

  // As put, but leaving out pixels whose bytes equal `key` (memoryOrder); each
  // source byte is gathered and compared once for all of them. Does the row from its
  // left end in groups of 64 pixels where the processor can, and returns how many pixels
  // it did: the caller puts the rest.
  std::size_t putLeavingOut(const std::uint8_t* in, std::uint8_t* out, std::ptrdiff_t stride, int rows,
                            std::uint32_t key) const;

 private:
  // Puts the blocks (see below) as put does; returns the first pixel they do not fill.
  std::size_t putBlocks(const std::uint8_t* in, std::uint8_t* out, std::ptrdiff_t stride, int rows) const;

  std::vector<std::ptrdiff_t> offsets_;
  std::size_t wideLoads_ = 0;  // leading pixels whose 4-byte load stays inside the source row
  // The row's first 64-byte blocks, each gathered by one byte permute from the 64 or 128
  // source bytes from blockBase_ on where the processor has one; empty otherwise.
  bool twoLoads_ = false;  // some block reaches beyond 64 source bytes (as when shrinking)
  std::vector<std::ptrdiff_t> blockBase_;
  std::vector<std::uint8_t> blockIndex_;      // 64 per block
  std::size_t wholeBlocks_ = 0;               // leading blocks whose loads stay inside the source row
  std::vector<std::uint64_t> blockLoadMask_;  // two per later block: the bytes each load may read
};

}  // namespace orvanel::pixel_rows
