// The integer rules of ship-file values: hexadecimal forms, signs, blanks, and every
// way a text can fail to be a 32-bit number.
#include "ships/integer_value.h"

#include <gtest/gtest.h>

#include <optional>

namespace orvanel {
namespace {

struct IntegerCase {
  const char* text;
  std::optional<std::int32_t> expected;
};

TEST(IntegerValue, ReadsByTheShipFileRules) {
  const IntegerCase cases[] = {
      {"10", 10},          {"0x10", 16},         {"0X1f", 31},          {"$10", 16},
      {"$fF", 255},        {"-$10", -16},        {"  -5", -5},          {"\t+7", 7},
      {"-0", 0},           {"0000000000000000000012", 12},              {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},          {"0x7FFFFFFF", 2147483647}, {"$7fffffff", 2147483647},
      {"10a", std::nullopt}, {"", std::nullopt},  {"0x", std::nullopt},  {"$", std::nullopt},
      {"-", std::nullopt},   {" 0x10", std::nullopt}, {"-0x10", std::nullopt}, {"0x-1", std::nullopt},
      {"1 ", std::nullopt},  {"- 5", std::nullopt}, {"1.5", std::nullopt}, {"yes", std::nullopt},
      {"2147483648", std::nullopt}, {"-2147483649", std::nullopt}, {"0x80000000", std::nullopt},
      {"$FFFFFFFF", std::nullopt},  {"99999999999999999999999", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseIntegerValue(c.text), c.expected) << '"' << c.text << '"';
}

}  // namespace
}  // namespace orvanel
