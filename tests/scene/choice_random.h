// ChoiceRandom: planted answers for the draws of chosen bounds, the largest value
// (n - 1) for every other bound.
//
// The battle's choices draw with small bounds of their own (2 for who enters and who
// attacks, 3 for a pick from a list of three ships, 4 for a backdrop change), while
// drawing makes many draws (sparks, stars) that a test of the state machine need not
// script. The largest value keeps a star field's columns short (each step is the
// screen's height less one), where 0 would never leave the column. A planted bound whose values run out raises std::logic_error, so a script
// that is too short fails the run instead of steering it; requests() lists every bound
// asked for, in order.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/random_source.h"

namespace orvanel::test {

class ChoiceRandom : public RandomSource {
 public:
  void plant(std::int32_t bound, std::initializer_list<std::int32_t> values) {
    auto& queue = planted_[bound];
    queue.insert(queue.end(), values);
  }

  std::int32_t Random(std::int32_t n) override {
    requests_.push_back(n);
    auto found = planted_.find(n);
    if (n <= 0) return 0;
    if (found == planted_.end()) return n - 1;
    if (found->second.empty()) throw std::logic_error("no planted draw left for Random(" + std::to_string(n) + ")");
    const std::int32_t value = found->second.front();
    found->second.pop_front();
    if (value < 0 || value >= n) throw std::logic_error("planted draw out of range");
    return value;
  }
  void Randomize() override {}

  int count(std::int32_t bound) const {
    int n = 0;
    for (std::int32_t r : requests_) n += r == bound;
    return n;
  }
  std::size_t left(std::int32_t bound) const {
    auto found = planted_.find(bound);
    return found == planted_.end() ? 0 : found->second.size();
  }

 private:
  std::map<std::int32_t, std::deque<std::int32_t>> planted_;
  std::vector<std::int32_t> requests_;
};

}  // namespace orvanel::test
