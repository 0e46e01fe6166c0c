/*
 * Chooses the instruction set for pixel work as the smaller of a processor check, made once, and
 * an adjustable cap, and converts the choices to and from names.
 */
#include "bitmaps/pixel_path.h"

#include <algorithm>
#include <array>
#include <atomic>

namespace orvanel {
namespace {

// Indexed by PixelPath's numeric value, so both must keep the same order.
constexpr std::array<std::string_view, 4> kNames = {"scalar", "sse2", "avx2", "avx512"};

PixelPath detectWidest() {
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
  if (__builtin_cpu_supports("avx512bw")) return PixelPath::Avx512;
  if (__builtin_cpu_supports("avx2")) return PixelPath::Avx2;
#endif
#if defined(__SSE2__)
  return PixelPath::Sse2;
#else
  return PixelPath::Scalar;
#endif
}

std::atomic<PixelPath> cap{PixelPath::Avx512};

}  // namespace

PixelPath widestPixelPath() {
  static const PixelPath widest = detectWidest();
  return widest;
}

// The cap can only narrow: Avx512 on an Avx2 machine still gives Avx2.
PixelPath pixelPath() { return std::min(cap.load(std::memory_order_relaxed), widestPixelPath()); }

void capPixelPath(PixelPath newCap) { cap.store(newCap, std::memory_order_relaxed); }

std::string_view pixelPathName(PixelPath path) { return kNames.at(static_cast<std::size_t>(path)); }

// Matches exactly, case included: "avx2" sits at index 2, which is Avx2.
std::optional<PixelPath> pixelPathNamed(std::string_view name) {
  const auto found = std::find(kNames.begin(), kNames.end(), name);
  if (found == kNames.end()) return std::nullopt;
  return static_cast<PixelPath>(found - kNames.begin());
}

}  // namespace orvanel
