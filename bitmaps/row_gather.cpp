// RowGather: 21 pixels per byte permute (AVX-512 VBMI, chosen at run time) while a
// chunk's samples fit one 64-byte load, as when enlarging; then 4-byte moves whose extra
// byte the next pixel overwrites; the row's last pixels byte by byte.
#include "bitmaps/row_gather.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "bitmaps/pixel_rows.h"

#if defined(ORVANEL_X86_RUNTIME_PATHS)
#include <immintrin.h>
#endif

namespace orvanel::pixel_rows {
namespace {

constexpr std::size_t kChunkPixels = 21;
constexpr std::size_t kChunkBytes = kChunkPixels * kBpp;  // 63: the 64-byte store's last byte is the next pixel's

#if defined(ORVANEL_X86_RUNTIME_PATHS)
__attribute__((target("avx512bw,avx512vbmi"))) void gatherChunks(const std::uint8_t* in, std::uint8_t* out,
                                                                  const std::ptrdiff_t* base, const std::uint64_t* loadMask,
                                                                  const std::uint8_t* index, std::size_t chunks) {
  for (std::size_t c = 0; c < chunks; ++c) {
    const __m512i source = _mm512_maskz_loadu_epi8(loadMask[c], in + base[c]);
    const __m512i order = _mm512_loadu_si512(index + 64 * c);
    // The zero-masking form: g++ 12 warns about the plain form's undefined fill value.
    _mm512_storeu_si512(out + kChunkBytes * c, _mm512_maskz_permutexvar_epi8(~std::uint64_t{0}, order, source));
  }
}
#endif

}  // namespace

RowGather::RowGather(std::vector<std::ptrdiff_t> offsets, int sourceWidth) : offsets_(std::move(offsets)) {
  const auto sourceBytes = static_cast<std::ptrdiff_t>(sourceWidth) * kBpp;
  for (const std::ptrdiff_t offset : offsets_)
    if (offset + 4 <= sourceBytes) ++wideLoads_;
#if defined(ORVANEL_X86_RUNTIME_PATHS)
  // Only chunks whose whole 64-byte store stays within the row's pixels.
  const std::size_t rowBytes = count() * kBpp;
  if (!useAvx512vbmi() || rowBytes < 64) return;
  const std::size_t chunks = (rowBytes - 64) / kChunkBytes + 1;
  chunkIndex_.assign(64 * chunks, 0);
  for (std::size_t c = 0; c < chunks; ++c) {
    const std::ptrdiff_t base = offsets_[kChunkPixels * c];
    for (std::size_t j = 0; j < kChunkBytes; ++j) {
      const std::ptrdiff_t from = offsets_[kChunkPixels * c + j / kBpp] + static_cast<std::ptrdiff_t>(j % kBpp) - base;
      if (from >= 64) {  // shrinking: the samples spread wider than one load
        chunkBase_.clear();
        chunkLoadMask_.clear();
        chunkIndex_.clear();
        return;
      }
      chunkIndex_[64 * c + j] = static_cast<std::uint8_t>(from);
    }
    const std::ptrdiff_t readable = sourceBytes - base;
    chunkBase_.push_back(base);
    chunkLoadMask_.push_back(readable >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << readable) - 1);
  }
#endif
}

void RowGather::gather(const std::uint8_t* in, std::uint8_t* out, bool spareByte) const {
  std::size_t i = 0;
#if defined(ORVANEL_X86_RUNTIME_PATHS)
  if (!chunkBase_.empty()) {
    gatherChunks(in, out, chunkBase_.data(), chunkLoadMask_.data(), chunkIndex_.data(), chunkBase_.size());
    i = kChunkPixels * chunkBase_.size();
  }
#endif
  // Straight into a destination row the last pixel goes byte by byte: its padding stays.
  const std::size_t wide = spareByte ? wideLoads_ : std::min(wideLoads_, count() > 0 ? count() - 1 : 0);
  for (; i < wide; ++i) std::memcpy(out + i * kBpp, in + offsets_[i], 4);
  for (; i < count(); ++i) copyPixel(out + i * kBpp, in + offsets_[i]);
}

}  // namespace orvanel::pixel_rows
