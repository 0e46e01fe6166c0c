// The command-line dispatch: which first argument selects which mode.
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "app/start_mode.h"

namespace orvanel {
namespace {

struct DispatchCase {
  // Empty means that no argument was given at all, a separate case from an argument that is an
  // empty string.
  std::optional<std::string_view> argument;
  StartMode expected;
};

class StartModeTest : public testing::TestWithParam<DispatchCase> {};

TEST_P(StartModeTest, FirstTwoCharactersUpperCasedSelectTheMode) {
  // The argument is tested before it is dereferenced, because the message must also work for the
  // row without one.
  EXPECT_EQ(ModeFromArgument(GetParam().argument), GetParam().expected)
      << (GetParam().argument ? *GetParam().argument : "(no argument)");
}

// Rows such as "/saver" and "/S:99" show that text after the second character does not change the
// mode. " /S" and "-s" show that the slash must come first, with no blanks skipped and no other
// switch sign accepted.
INSTANTIATE_TEST_SUITE_P(
    Arguments, StartModeTest,
    testing::Values(
        DispatchCase{std::nullopt, StartMode::None},
        DispatchCase{"", StartMode::None},
        DispatchCase{"/", StartMode::None},
        DispatchCase{"/s", StartMode::Scene},
        DispatchCase{"/S", StartMode::Scene},
        DispatchCase{"/saver", StartMode::Scene},
        DispatchCase{"/S:99", StartMode::Scene},
        DispatchCase{"-s", StartMode::None},
        DispatchCase{"s", StartMode::None},
        DispatchCase{"S", StartMode::None},
        DispatchCase{" /S", StartMode::None},
        DispatchCase{"/c", StartMode::Configuration},
        DispatchCase{"/C", StartMode::Configuration},
        DispatchCase{"/c:4321", StartMode::Configuration},
        DispatchCase{"/p", StartMode::Preview},
        DispatchCase{"/P4321", StartMode::Preview},
        DispatchCase{"/x", StartMode::None},
        DispatchCase{"//", StartMode::None},
        // Upper-casing is ASCII only: a byte of another code page never becomes a switch.
        DispatchCase{"/\xF3", StartMode::None}));

TEST(ConfigurationOwner, IsTheDecimalHandleAfterTheColon) {
  // 4294967295 is the largest 32-bit unsigned value, so a signed 32-bit conversion would fail the
  // second check.
  EXPECT_EQ(ConfigurationOwner("/c:1234"), 1234u);
  EXPECT_EQ(ConfigurationOwner("/C:4294967295"), 4294967295u);
  // Stricter than the preview's handle, which takes a sign and hexadecimal: here "-5" and "0x10"
  // give nothing, as do a missing colon, missing digits, trailing letters and a number too large.
  for (const std::string_view argument : {"/c", "/c:", "/c 1234", "/c:12x", "/c:-5", "/c:0x10", "/c:99999999999999999999"})
    EXPECT_EQ(ConfigurationOwner(argument), std::nullopt) << argument;
}

}  // namespace
}  // namespace orvanel
