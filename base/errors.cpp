/*
 * Builds the assertion message in the base class first, before `unit` is moved away.
 */
#include "base/errors.h"

namespace orvanel {

AssertionFailure::AssertionFailure(std::string unit, int line)
    : std::logic_error("Assertion failure (" + unit + ", line " + std::to_string(line) + ")"),
      unit_(std::move(unit)),
      line_(line) {}

}  // namespace orvanel
