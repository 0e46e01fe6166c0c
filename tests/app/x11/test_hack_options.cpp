// The hack's command line: what each option sets, and a clear sentence for each way
// of getting it wrong.
#include <gtest/gtest.h>

#include "app/x11/hack_options.h"

namespace orvanel {
namespace {

// Hands back the options of a command line that must parse. A mistake is recorded with the
// parser's own message and default options are returned, so the calling test goes on to its own
// checks. ADD_FAILURE is used since the fatal ASSERT macros cannot stand in a function that
// returns a value.
HackOptions parsed(const std::vector<std::string>& arguments) {
  const auto result = ParseHackOptions(arguments);
  if (const auto* error = std::get_if<HackOptionsError>(&result)) ADD_FAILURE() << error->message;
  return std::get_if<HackOptions>(&result) ? std::get<HackOptions>(result) : HackOptions{};
}

TEST(HackOptions, NoArgumentsGiveTheDefaults) {
  const HackOptions options = parsed({});
  // The fields with a value of their own are optionals: unset means "not given", which differs
  // from given but empty.
  EXPECT_FALSE(options.root);
  EXPECT_FALSE(options.windowId);
  EXPECT_FALSE(options.fleet);
  EXPECT_FALSE(options.ships);
  EXPECT_FALSE(options.planets);
  EXPECT_FALSE(options.twoSame);
  EXPECT_FALSE(options.sounds);  // xscreensaver's hacks are silent unless asked
  EXPECT_EQ(options.backdrop, bgSpace);
}

TEST(HackOptions, EveryOptionInOneOrTwoDashesAndWithEquals) {
  const HackOptions options = parsed({"--root", "-fps", "-fleet", "/tmp/My Fleet", "--ships=Kestrel, Wasp.SHP",
                                      "-planets", "Boreas", "-two-same", "-sounds", "--backdrop", "desktop",
                                      "-display", ":5"});
  EXPECT_TRUE(options.root);
  EXPECT_TRUE(options.showFps);
  EXPECT_EQ(options.fleet, "/tmp/My Fleet");
  // A bare name gets its extension, one that has it keeps it in its own case, and the blank after
  // the comma is dropped.
  EXPECT_EQ(options.ships, (std::vector<std::string>{"Kestrel.shp", "Wasp.SHP"}));
  EXPECT_EQ(options.planets, (std::vector<std::string>{"Boreas.bmp"}));
  EXPECT_TRUE(options.twoSame);
  EXPECT_TRUE(options.sounds);
  EXPECT_EQ(options.backdrop, bgDesktop);
  EXPECT_EQ(options.display, ":5");
}

TEST(HackOptions, TheLastSoundsOptionWinsAndAnEmptyPlanetListIsNoPlanets) {
  EXPECT_FALSE(parsed({"-sounds", "-no-sounds"}).sounds);
  EXPECT_TRUE(parsed({"-no-sounds", "-sounds"}).sounds);
  // Compares with a list that is set but empty; an unset one, as without the option, would fail
  // here.
  EXPECT_EQ(parsed({"-planets", ""}).planets, std::vector<std::string>{});
  EXPECT_EQ(parsed({"-backdrop=black"}).backdrop, bgBlack);
}

TEST(HackOptions, WindowIdsInDecimalOrHexadecimal) {
  // The same window in both notations: 4194311 is 0x400007.
  EXPECT_EQ(parsed({"-window-id", "4194311"}).windowId, 4194311u);
  EXPECT_EQ(parsed({"--window-id=0x400007"}).windowId, 0x400007u);
  EXPECT_EQ(ParseWindowId("0X1f"), 0x1Fu);
  // As xscreensaver's settings run a hack for their preview: its command line and the window.
  const HackOptions preview = parsed({"--root", "--window-id", "0x1E0000A"});
  EXPECT_EQ(preview.windowId, 0x1E0000Au);
  // The whole text must be one number that fits and is not zero. strtoul alone would let the sign,
  // the leading blank and the trailing letters through.
  for (const char* bad : {"", "0", "0x", "12a", "-5", " 12", "0x1g", "99999999999999999999999"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(ParseWindowId(bad));
  }
}

TEST(HackOptions, EachMistakeIsNamed) {
  struct Case {
    std::vector<std::string> arguments;
    const char* message;
  };
  // "-fleet" lacks its value while "-fleet=" has an empty one, and each has its own sentence. One
  // bad entry spoils a whole list, be it empty or a path.
  const Case cases[] = {
      {{"-spin"}, "unknown option \"-spin\""},
      {{"extra"}, "unexpected argument \"extra\""},
      {{"-fleet"}, "-fleet needs a value"},
      {{"-fleet="}, "-fleet needs a folder"},
      {{"-window-id", "main"}, "-window-id needs a window's number, not \"main\""},
      {{"-backdrop", "stars"}, "-backdrop is space, desktop or black, not \"stars\""},
      {{"-ships", ""}, "-ships needs ship file names separated by commas, not \"\""},
      {{"-ships", "Kestrel,,Wasp"}, "-ships needs ship file names"},
      {{"-ships", "../../etc/passwd"}, "-ships needs ship file names"},
      {{"-planets", "Boreas,"}, "-planets needs picture names"},
      {{"-root=yes"}, "-root takes no value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    const auto result = ParseHackOptions(c.arguments);
    // Fatal, because std::get below would throw on a variant that holds options.
    ASSERT_TRUE(std::holds_alternative<HackOptionsError>(result));
    // Looks for a part of the message, so a case may give just its beginning.
    EXPECT_NE(std::get<HackOptionsError>(result).message.find(c.message), std::string::npos)
        << std::get<HackOptionsError>(result).message;
  }
}

}  // namespace
}  // namespace orvanel
