// RandomSource: the one generator of a process, seeded from the clock when a form is
// shown. Tests plant a sequence instead.
#pragma once

#include <cstdint>

namespace orvanel {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A uniform integer in 0 .. n-1; 0 when n <= 0.
  virtual std::int32_t Random(std::int32_t n) = 0;
  // Seeds the generator from the clock.
  virtual void Randomize() = 0;
};

}  // namespace orvanel
