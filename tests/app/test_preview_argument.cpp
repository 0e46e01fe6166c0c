// The preview's window-handle argument, converted as the form library converts integers.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string_view>

#include "preview/preview_argument.h"

namespace orvanel {
namespace {

struct HandleCase {
  std::string_view text;
  // Empty when the text must be refused, which keeps a refusal distinct from a valid 0.
  std::optional<std::int32_t> expected;
};

class PreviewArgumentTest : public testing::TestWithParam<HandleCase> {};

TEST_P(PreviewArgumentTest, Converts) {
  // The text is streamed into the failure message so that a failing row can be told from the
  // others.
  EXPECT_EQ(ParsePreviewHandle(GetParam().text), GetParam().expected) << GetParam().text;
}

// The limits come in pairs: 2147483647 passes and 2147483648 does not, while hexadecimal may fill
// all 32 bits, so $FFFFFFFF passes as -1 and $100000000, needing a 33rd, fails. Blanks are
// accepted before the number but not after it, and a prefix or sign without digits is refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, PreviewArgumentTest,
    testing::Values(HandleCase{"4321", 4321}, HandleCase{"0", 0}, HandleCase{"  77", 77},
                    HandleCase{"+12", 12}, HandleCase{"-12", -12}, HandleCase{"$1A", 26},
                    HandleCase{"0x1a", 26}, HandleCase{"0XFF", 255},
                    HandleCase{"2147483647", 2147483647},
                    HandleCase{"-2147483648", INT32_MIN},
                    HandleCase{"$FFFFFFFF", -1},  // hexadecimal wraps, as handles do
                    HandleCase{"2147483648", std::nullopt}, HandleCase{"$100000000", std::nullopt},
                    HandleCase{"", std::nullopt}, HandleCase{"   ", std::nullopt},
                    HandleCase{"12ab", std::nullopt}, HandleCase{"12 ", std::nullopt},
                    HandleCase{"$", std::nullopt}, HandleCase{"0x", std::nullopt},
                    HandleCase{"-", std::nullopt}, HandleCase{"abc", std::nullopt},
                    HandleCase{"99999999999999999999999", std::nullopt}));

TEST(PreviewArgument, TheErrorNamesTheTextInQuotes) {
  EXPECT_EQ(InvalidIntegerMessage("abc"), "'abc' is not a valid integer value");
  // Empty text still gets its pair of quotes.
  EXPECT_EQ(InvalidIntegerMessage(""), "'' is not a valid integer value");
}

}  // namespace
}  // namespace orvanel
