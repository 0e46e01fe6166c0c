// ScriptedRandom: a RandomSource that returns planted values in order, so that a test
// decides every random choice of a form.
//
// Random(n) with n <= 0 gives 0 and takes no planted value, as the interface promises.
// Otherwise it takes the next planted value; a missing value or one outside 0 .. n-1
// raises std::logic_error, so a test that plants the wrong script fails loudly
// instead of steering the form somewhere it could never go. requests() lists every n
// asked for, seeds() counts the calls of Randomize.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <vector>

#include "platform/random_source.h"

namespace orvanel {

class ScriptedRandom : public RandomSource {
 public:
  ScriptedRandom() = default;
  ScriptedRandom(std::initializer_list<std::int32_t> values) : planted_(values) {}

  void plant(std::initializer_list<std::int32_t> values);

  std::int32_t Random(std::int32_t n) override;
  void Randomize() override { ++seeds_; }

  const std::vector<std::int32_t>& requests() const { return requests_; }
  int seeds() const { return seeds_; }
  std::size_t remaining() const { return planted_.size(); }

 private:
  std::deque<std::int32_t> planted_;
  std::vector<std::int32_t> requests_;
  int seeds_ = 0;
};

}  // namespace orvanel
