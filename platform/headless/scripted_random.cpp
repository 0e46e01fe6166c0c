/*
 * Feeds planted values through a queue, first in, first out; plant appends behind those still
 * waiting.
 */
#include "platform/headless/scripted_random.h"

#include <stdexcept>
#include <string>

namespace orvanel {

void ScriptedRandom::plant(std::initializer_list<std::int32_t> values) {
  planted_.insert(planted_.end(), values);
}

std::int32_t ScriptedRandom::Random(std::int32_t n) {
  // Recorded before any check, so requests that return 0 or throw are listed too.
  requests_.push_back(n);
  if (n <= 0) return 0;
  if (planted_.empty()) throw std::logic_error("ScriptedRandom: no planted value left for Random(" + std::to_string(n) + ")");
  std::int32_t value = planted_.front();
  planted_.pop_front();
  if (value < 0 || value >= n) {
    throw std::logic_error("ScriptedRandom: planted " + std::to_string(value) + " for Random(" + std::to_string(n) + ")");
  }
  return value;
}

}  // namespace orvanel
