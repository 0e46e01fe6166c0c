// PixelPath: which instruction sets the pixel operations use.
//
// Each operation takes the widest path that this processor runs (detected once), up to
// a cap. The program never sets the cap; it exists so that tests and benchmarks can run
// every path a machine has, not only its widest one. Paths are ordered: a path uses the
// code of every narrower one for the parts of a row that its own code leaves over.
//
//   Scalar  plain C++ only
//   Sse2    16-byte vectors (SSE2, and SSSE3 where the processor has it)
//   Avx2    32-byte vectors
//   Avx512  64-byte vectors (AVX-512BW, and VBMI where the processor has it)
//
//   capPixelPath(PixelPath::Sse2);   // from now on at most SSE2
//   capPixelPath(PixelPath::Avx512); // no cap: the widest the processor runs
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace orvanel {

enum class PixelPath : std::uint8_t { Scalar, Sse2, Avx2, Avx512 };

// The widest path of this processor and this build (Scalar off x86).
PixelPath widestPixelPath();

// The path the operations take now: the cap, or the widest path when that is narrower.
PixelPath pixelPath();

// Operations started after this call take at most `cap`.
void capPixelPath(PixelPath cap);

// "scalar", "sse2", "avx2", "avx512", and back; nothing for any other name.
std::string_view pixelPathName(PixelPath path);
std::optional<PixelPath> pixelPathNamed(std::string_view name);

}  // namespace orvanel
