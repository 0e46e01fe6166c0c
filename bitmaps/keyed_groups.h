// Groups of 64 pixels (192 bytes, three 64-byte registers) put onto a row with a colour
// key left out: the AVX-512 core shared by the keyed row copy and the keyed stretch.
// Only for code compiled for AVX-512BW and chosen at run time.
//
//   __m512i key[3];
//   loadGroupKey(memoryOrder(colour), key);
//   std::uint64_t keyBytes[3];
//   findKeyBytes(pixels, key, keyBytes);   // pixels: the group's three registers
//   putGroupLeavingOut(pixels, keyBytes, dst);
#pragma once

#include <cstdint>

#include "bitmaps/pixel_rows.h"

#if defined(ORVANEL_X86_RUNTIME_PATHS)
#include <immintrin.h>

namespace orvanel::pixel_rows {

// The key's three bytes repeated over a group, in three registers: loaded once before a
// loop, so that stores to the pictures cannot make the compiler read them again.
__attribute__((target("avx512bw"))) inline void loadGroupKey(std::uint32_t key, __m512i registers[3]) {
  // Read with unaligned loads: nothing rests on the alignment of 64-byte locals, a weak
  // spot of MinGW-w64 builds.
  std::uint8_t bytes[3 * 64];
  for (int j = 0; j < 3 * 64; ++j) bytes[j] = static_cast<std::uint8_t>(key >> (8 * (j % 3)));
  for (int r = 0; r < 3; ++r) registers[r] = _mm512_loadu_si512(bytes + 64 * r);
}

namespace keyed_groups {

// Bit j set where byte j of register r begins a pixel.
constexpr std::uint64_t pixelStartsOfRegister(int r) {
  std::uint64_t bits = 0;
  for (int j = 0; j < 64; ++j)
    if ((64 * r + j) % 3 == 0) bits |= std::uint64_t{1} << j;
  return bits;
}

// Each compare mask is used several times; g++ would otherwise move it from its mask
// register into a general one again for every use, which costs more than the rest of
// the arithmetic.
inline std::uint64_t inGeneralRegister(std::uint64_t bits) {
  asm("" : "+r"(bits));
  return bits;
}

}  // namespace keyed_groups

// keyBytes[r] gets bit j set where byte j of register r belongs to a pixel of the key.
// A pixel is key where the bytes at its start and the two after it match; its three bits
// are then set by multiplying by 7 (starts lie 3 bits apart, so nothing carries), and the
// bits past a register's end are carried into the next one.
__attribute__((target("avx512bw"))) inline void findKeyBytes(const __m512i pixels[3], const __m512i key[3],
                                                             std::uint64_t keyBytes[3]) {
  using keyed_groups::inGeneralRegister;
  using keyed_groups::pixelStartsOfRegister;
  constexpr std::uint64_t kStarts[3] = {pixelStartsOfRegister(0), pixelStartsOfRegister(1), pixelStartsOfRegister(2)};
  std::uint64_t equal[4] = {0, 0, 0, 0};
  for (int r = 0; r < 3; ++r)
    equal[r] = inGeneralRegister(_mm512_cmpeq_epi8_mask(pixels[r], key[r]));
  std::uint64_t keyed[3];
  for (int r = 0; r < 3; ++r)
    keyed[r] = equal[r] & (equal[r] >> 1 | equal[r + 1] << 63) & (equal[r] >> 2 | equal[r + 1] << 62) & kStarts[r];
  keyBytes[0] = keyed[0] * 7;
  keyBytes[1] = keyed[1] * 7 | (keyed[0] >> 63) * 3;
  keyBytes[2] = keyed[2] * 7 | keyed[1] >> 62;
}

// Writes the group to dst, whose key bytes keep what dst holds. Every register is blended
// without branches: on pictures with runs of key pixels nearly every register is mixed.
__attribute__((target("avx512bw"))) inline void putGroupLeavingOut(const __m512i pixels[3],
                                                                   const std::uint64_t keyBytes[3], std::uint8_t* dst) {
  for (int r = 0; r < 3; ++r)
    _mm512_storeu_si512(dst + 64 * r, _mm512_mask_blend_epi8(keyBytes[r], pixels[r], _mm512_loadu_si512(dst + 64 * r)));
}

}  // namespace orvanel::pixel_rows

#endif
