// RowGather: 64-byte blocks of the row, each gathered by one byte permute (AVX-512 VBMI,
// chosen at run time) from one or two 64-byte loads of the source row while the block's
// samples lie within 128 source bytes (every enlargement, and shrinking to about half);
// then 4-byte moves whose extra byte the next pixel overwrites; the row's last pixels
// byte by byte. The blocks line up with the destination row's groups of 64 pixels, so
// the keyed put compares them in registers, once for all the rows that repeat them.
#include "bitmaps/row_gather.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "bitmaps/keyed_groups.h"
#include "bitmaps/pixel_rows.h"

namespace orvanel::pixel_rows {
namespace {

constexpr std::size_t kBlockBytes = 64;
constexpr std::ptrdiff_t kWindowBytes = 2 * kBlockBytes;
constexpr std::size_t kPrefetchBytes = 2048;

#if defined(ORVANEL_X86_RUNTIME_PATHS)
// Bits 0..n-1 of a load mask, for n readable bytes.
std::uint64_t firstBytes(std::ptrdiff_t n) {
  if (n >= 64) return ~std::uint64_t{0};
  return n <= 0 ? 0 : (std::uint64_t{1} << n) - 1;
}

// Passed by value to the loops: a copy of their own that the pixel stores cannot alias,
// so the compiler need not read these again after every store.
struct Blocks {
  const std::ptrdiff_t* base;
  const std::uint8_t* index;
  std::size_t whole;  // leading blocks whose loads lie wholly within the source row
  const std::uint64_t* loadMask;  // two for each later block: the bytes each load may read
};

// Load k (0 or 1) of block c. Loads are the scarce resource of the keyed put, so only
// the blocks at the row's end take their load masks from memory.
__attribute__((target("avx512bw"))) inline __m512i loadWindow(const std::uint8_t* in, const Blocks& blocks,
                                                              std::size_t c, std::size_t k) {
  const std::uint8_t* from = in + blocks.base[c] + kBlockBytes * k;
  if (c < blocks.whole) return _mm512_loadu_si512(from);
  return _mm512_maskz_loadu_epi8(blocks.loadMask[2 * (c - blocks.whole) + k], from);
}

// Block c of the row.
template <bool TwoLoads>
__attribute__((target("avx512bw,avx512vbmi"))) inline __m512i gatherBlock(const std::uint8_t* in, const Blocks& blocks,
                                                                           std::size_t c) {
  const __m512i order = _mm512_loadu_si512(blocks.index + kBlockBytes * c);
  if constexpr (TwoLoads) {
    return _mm512_permutex2var_epi8(loadWindow(in, blocks, c, 0), order, loadWindow(in, blocks, c, 1));
  } else {
    // The zero-masking form: g++ 12 warns about the plain form's undefined fill value.
    return _mm512_maskz_permutexvar_epi8(~std::uint64_t{0}, order, loadWindow(in, blocks, c, 0));
  }
}

// Each block onto `rows` rows, the first at `out` and each next `stride` bytes on.
template <bool TwoLoads>
__attribute__((target("avx512bw,avx512vbmi"))) void putBlocks(const std::uint8_t* in, std::uint8_t* out,
                                                               std::ptrdiff_t stride, int rows, const Blocks blocks,
                                                               std::size_t count) {
  for (std::size_t c = 0; c < count; ++c) {
    const __m512i pixels = gatherBlock<TwoLoads>(in, blocks, c);
    for (int row = 0; row < rows; ++row) _mm512_storeu_si512(out + row * stride + kBlockBytes * c, pixels);
  }
}

template <bool TwoLoads>
__attribute__((target("avx512bw,avx512vbmi"))) void putGroupsLeavingOut(const std::uint8_t* in, std::uint8_t* out,
                                                                         std::ptrdiff_t stride, int rows,
                                                                         const Blocks blocks, std::size_t groups,
                                                                         std::uint32_t key) {
  __m512i groupKey[3];
  loadGroupKey(key, groupKey);
  for (std::size_t g = 0; g < groups; ++g) {
    __m512i pixels[3];
    for (std::size_t r = 0; r < 3; ++r) pixels[r] = gatherBlock<TwoLoads>(in, blocks, 3 * g + r);
    std::uint64_t keyBytes[3];
    findKeyBytes(pixels, groupKey, keyBytes);
    for (int row = 0; row < rows; ++row) {
      std::uint8_t* dst = out + row * stride + 3 * kBlockBytes * g;
      // Several rows are read and written in turn, further apart than the hardware
      // prefetchers follow on their own; ask for each a few groups ahead.
      for (std::size_t line = 0; line < 3; ++line)
        _mm_prefetch(reinterpret_cast<const char*>(dst + kPrefetchBytes + kBlockBytes * line), _MM_HINT_T0);
      putGroupLeavingOut(pixels, keyBytes, dst);
    }
  }
}
#endif

}  // namespace

RowGather::RowGather(std::vector<std::ptrdiff_t> offsets, int sourceWidth) : offsets_(std::move(offsets)) {
  const auto sourceBytes = static_cast<std::ptrdiff_t>(sourceWidth) * kBpp;
  for (const std::ptrdiff_t offset : offsets_)
    if (offset + 4 <= sourceBytes) ++wideLoads_;
#if defined(ORVANEL_X86_RUNTIME_PATHS)
  // Only blocks that lie wholly within the row's pixels.
  const std::size_t blocks = count() * kBpp / kBlockBytes;
  if (!useAvx512vbmi() || blocks == 0) return;
  blockIndex_.assign(kBlockBytes * blocks, 0);
  for (std::size_t c = 0; c < blocks; ++c) {
    const std::size_t first = kBlockBytes * c;
    const std::ptrdiff_t base = offsets_[first / kBpp];
    for (std::size_t j = 0; j < kBlockBytes; ++j) {
      const std::size_t at = first + j;
      const std::ptrdiff_t from = offsets_[at / kBpp] + static_cast<std::ptrdiff_t>(at % kBpp) - base;
      if (from >= kWindowBytes) {  // shrinking to less than about half
        blockBase_.clear();
        blockLoadMask_.clear();
        blockIndex_.clear();
        return;
      }
      twoLoads_ = twoLoads_ || from >= static_cast<std::ptrdiff_t>(kBlockBytes);
      blockIndex_[first + j] = static_cast<std::uint8_t>(from);
    }
    blockBase_.push_back(base);
  }
  // Both loads of a block may read 128 bytes on from its base, while that stays inside.
  wholeBlocks_ = blocks;
  while (wholeBlocks_ > 0 && blockBase_[wholeBlocks_ - 1] + kWindowBytes > sourceBytes) --wholeBlocks_;
  for (std::size_t c = wholeBlocks_; c < blocks; ++c) {
    blockLoadMask_.push_back(firstBytes(sourceBytes - blockBase_[c]));
    blockLoadMask_.push_back(firstBytes(sourceBytes - blockBase_[c] - static_cast<std::ptrdiff_t>(kBlockBytes)));
  }
#endif
}

void RowGather::gather(const std::uint8_t* in, std::uint8_t* out, bool spareByte, std::size_t first) const {
  std::size_t i = first;
  if (first == 0) i = putBlocks(in, out, 0, 1);
  // Straight into a destination row the last pixel goes byte by byte: its padding stays.
  const std::size_t wide = spareByte ? wideLoads_ : std::min(wideLoads_, count() > 0 ? count() - 1 : 0);
  for (; i < wide; ++i) std::memcpy(out + i * kBpp, in + offsets_[i], 4);
  for (; i < count(); ++i) copyPixel(out + i * kBpp, in + offsets_[i]);
}

void RowGather::put(const std::uint8_t* in, std::uint8_t* out, std::ptrdiff_t stride, int rows) const {
  const std::size_t done = putBlocks(in, out, stride, rows);
  gather(in, out, false, done);
  for (int row = 1; row < rows; ++row)
    std::memcpy(out + row * stride + done * kBpp, out + done * kBpp, (count() - done) * kBpp);
}

std::size_t RowGather::putBlocks(const std::uint8_t* in, std::uint8_t* out, std::ptrdiff_t stride, int rows) const {
#if defined(ORVANEL_X86_RUNTIME_PATHS)
  if (blockBase_.empty()) return 0;
  const Blocks blocks{blockBase_.data(), blockIndex_.data(), wholeBlocks_, blockLoadMask_.data()};
  if (twoLoads_) {
    pixel_rows::putBlocks<true>(in, out, stride, rows, blocks, blockBase_.size());
  } else {
    pixel_rows::putBlocks<false>(in, out, stride, rows, blocks, blockBase_.size());
  }
  return kBlockBytes * blockBase_.size() / kBpp;  // the pixel the blocks end in, if not whole
#else
  (void)in, (void)out, (void)stride, (void)rows;
  return 0;
#endif
}

std::size_t RowGather::putLeavingOut(const std::uint8_t* in, std::uint8_t* out, std::ptrdiff_t stride, int rows,
                                     std::uint32_t key) const {
#if defined(ORVANEL_X86_RUNTIME_PATHS)
  const std::size_t groups = blockBase_.size() / 3;
  if (groups == 0) return 0;
  const Blocks blocks{blockBase_.data(), blockIndex_.data(), wholeBlocks_, blockLoadMask_.data()};
  if (twoLoads_) {
    putGroupsLeavingOut<true>(in, out, stride, rows, blocks, groups, key);
  } else {
    putGroupsLeavingOut<false>(in, out, stride, rows, blocks, groups, key);
  }
  return 64 * groups;
#else
  (void)in, (void)out, (void)stride, (void)rows, (void)key;
  return 0;
#endif
}

}  // namespace orvanel::pixel_rows
