// FormShow: the settings it reads, in which order, the defaults it applies, the error
// state it falls into, and what is left when a settings read raises.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "base/errors.h"
#include "scene_fixture.h"

namespace orvanel::test {
namespace {

// Each scene is filled first with registry values, folders and, where the outcome depends on them,
// scripted random draws. FormShow then runs once on it, and the form, timer and host are compared
// with what those inputs call for. The tables build a fresh Scene for every row, so no row sees
// what an earlier one stored. Planting has to come before FormShow, which reads the settings
// during the call. Scenes made with Draws::Seeded plant no draws, so their checks hold whichever
// ship is chosen to enter first.
const std::string kMissingKey = "Missing key in registry. Edit settings to fix.";

// One row of the error table. The expected text is compared as it stands and its length also gives
// the width of the rectangle it must fill.
struct SettingsCase {
  const char* name;
  std::function<void(Scene&)> plant;
  std::string expected;
};

TEST(SceneShow, UnusableSettingsShowTheirReasonInTheErrorState) {
  const SettingsCase cases[] = {
      {"no settings at all", [](Scene&) {}, kMissingKey},
      {"a registry that opens no key",
       [](Scene& s) {
         // Usable settings are planted first, so that the refusal alone can cause the error: the
         // values exist but cannot be reached.
         s.plantUsableSettings();
         s.registry.refuseKeys(true);
       },
       kMissingKey},
      {"an empty folder setting",
       [](Scene& s) {
         s.plantUsableSettings();
         // An empty folder is reported just like an absent one, not joined with Ships and looked
         // up on the disk.
         s.setSetting("Ship Dir", MemoryValue::string(""));
       },
       kMissingKey},
      {"a folder setting of another type",
       [](Scene& s) {
         s.plantUsableSettings();
         // A wrong type here ends in the error state, whereas a flag of the wrong type raises.
         s.setSetting("Ship Dir", MemoryValue::dword(3));
       },
       kMissingKey},
      {"no ships folder", [](Scene& s) { s.setSetting("Ship Dir", MemoryValue::string("C:\\Fleet")); },
       "The directory \"C:\\Fleet\\Ships\\\" doesn't exist."},
      {"no ships folder, but a planets folder, folder setting with its backslash",
       [](Scene& s) {
         // The expected text has a single backslash before Ships, so one already present must not
         // be doubled.
         s.setSetting("Ship Dir", MemoryValue::string("C:\\Fleet\\"));
         // This folder exists only to show that it cannot make up for the missing ships folder.
         s.files.addDirectory("C:\\Fleet\\Planets");
       },
       "The directory \"C:\\Fleet\\Ships\\\" doesn't exist."},
      {"no ship list key",
       [](Scene& s) {
         s.setSetting("Ship Dir", MemoryValue::string("C:\\Fleet"));
         // With the folder in place the folder check passes, and the absent list key is what
         // remains to fail.
         s.files.addDirectory("C:\\Fleet\\Ships");
       },
       kMissingKey},
      {"a ship list key whose list starts with a gap",
       [](Scene& s) {
         s.setSetting("Ship Dir", MemoryValue::string("C:\\Fleet"));
         s.files.addDirectory("C:\\Fleet\\Ships");
         // There is no Ship1, so reading stops at the first number and gives an empty list. The
         // key itself opens, which is why the message differs from the one for a missing key.
         s.registry.setValue(kShipFilesKey, "Ship2", MemoryValue::string("behind a gap.shp"));
       },
       "No ships specified"},
      {"a ship list entry of another type",
       [](Scene& s) {
         s.plantUsableSettings();
         // An unusable second entry spoils the whole list; the scene does not go on with the first
         // ship alone.
         s.registry.setValue(kShipFilesKey, "Ship2", MemoryValue::dword(1));
       },
       kMissingKey},
  };
  for (const SettingsCase& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    c.plant(s);
    // The first two draws become the left and top of the error text, 10 and 20, and the third
    // picks its colour, where 1 gives the yellow 0x00FFFF checked below.
    s.random.plant({10, 20, 1});
    s.form.FormShow();

    EXPECT_EQ(s.form.ErrorText, c.expected);
    EXPECT_EQ(s.form.State, ssShowError);
    EXPECT_TRUE(s.timer.enabled());
    EXPECT_EQ(s.timer.interval(), 2000);
    EXPECT_EQ(s.random.seeds(), 1);
    // The text is one line of glyphs of equal width. "No ships specified" has 18 characters, so
    // its right edge lies at 10 + 18 * kGlyphWidth.
    const int width = static_cast<int>(c.expected.size()) * kGlyphWidth;
    EXPECT_EQ(s.form.ExplosionRect, (Rect{10, 20, 10 + width, 20 + kGlyphHeight}));
    EXPECT_TRUE(allPixels(s.host.screen(), s.form.ExplosionRect, 0x00FFFF));
    // Nothing of a scene that cannot run is prepared.
    EXPECT_EQ(s.form.Backdrop, nullptr);
    EXPECT_EQ(s.form.ExplodePic, nullptr);
  }
}

TEST(SceneShow, UsableSettingsPrepareTheSceneAndStartTheTimer) {
  // Both spellings of the folder must lead to identical paths, each ending in one backslash.
  for (const char* dir : {"C:\\Fleet", "C:\\Fleet\\"}) {
    SCOPED_TRACE(dir);
    Scene s(kScreenSize, Draws::Seeded);
    s.plantUsableSettings();
    s.setSetting("Ship Dir", MemoryValue::string(dir));
    s.registry.setValue(kShipFilesKey, "Ship2", MemoryValue::string("scout.shp"));
    s.registry.setValue(kPlanetsKey, "Planet1", MemoryValue::string("ringed.bmp"));
    Bitmap explosion(25, 24);
    // One odd pixel in an otherwise black picture shows that the planted picture itself, not just
    // one of its size, reaches ExplodeWork.
    explosion.setPixel(3, 4, 0x123456);
    s.resources.plant("EXPLODEBMP", explosion);
    s.form.FormShow();

    EXPECT_EQ(s.form.ErrorText, "");
    EXPECT_EQ(s.form.StartCursor, kStartCursor);
    EXPECT_TRUE(s.host.cursorHidden());
    EXPECT_TRUE(s.host.hookInstalled());
    EXPECT_EQ(s.form.ShipsDir, "C:\\Fleet\\Ships\\");
    EXPECT_EQ(s.form.PlanetsDir, "C:\\Fleet\\Planets\\");
    ASSERT_NE(s.form.ShipList, nullptr);
    // Ship1 comes from the usable settings and Ship2 was added above, so the list must follow the
    // numbering.
    EXPECT_EQ(*s.form.ShipList, (std::vector<std::string>{"cruiser.shp", "scout.shp"}));
    ASSERT_NE(s.form.PlanetList, nullptr);
    EXPECT_EQ(*s.form.PlanetList, (std::vector<std::string>{"ringed.bmp"}));
    EXPECT_EQ(s.seeded.seeds(), 1);

    ASSERT_NE(s.form.ExplodePic, nullptr);
    ASSERT_NE(s.form.ExplodeWork, nullptr);
    EXPECT_EQ(s.form.ExplodeWork->width(), 25);
    EXPECT_EQ(s.form.ExplodeWork->pixel(3, 4), 0x123456u);
    EXPECT_EQ(s.form.ShieldPic->width(), 26);
    EXPECT_EQ(s.form.WarpPic->width(), 5);
    ASSERT_NE(s.form.ImpactSave, nullptr);
    // The picture object must exist before the battle, but holds nothing until there is something
    // to save.
    EXPECT_TRUE(s.form.ImpactSave->empty());
    EXPECT_EQ(s.form.Backdrop->width(), kScreenSize.X);
    EXPECT_EQ(s.form.Backdrop->height(), kScreenSize.Y);
    ASSERT_NE(s.form.Ship1.Bitmap, nullptr);
    ASSERT_NE(s.form.Ship2.Bitmap, nullptr);
    // The first ship to enter is chosen and marked; the other is not in the battle yet.
    EXPECT_NE(s.form.Ship1.Active, s.form.Ship2.Active);
    // Exactly one ship is active, so the state must name that same ship; a mismatch would bring in
    // the one not yet in the battle.
    EXPECT_EQ(s.form.State, s.form.Ship1.Active ? ssShip1Enters : ssShip2Enters);
    EXPECT_TRUE(s.timer.enabled());
    EXPECT_EQ(s.timer.interval(), 50);
    // No timer tick has run, so FormShow alone must leave the screen black.
    EXPECT_TRUE(allPixels(s.host.screen(), {0, 0, kScreenSize.X, kScreenSize.Y}, 0));
  }
}

TEST(SceneShow, MissingFlagsTakeTheirDefaultsAndStoredOnesWin) {
  struct FlagCase {
    const char* name;
    std::function<void(Scene&)> plant;
    bool allowSame;
    bool soundsOn;
    std::uint8_t background;
  };
  // Background is cut to its low byte without a range check: 0x101 becomes 1, which is bgDesktop,
  // and -1 becomes 255. The two flags instead treat every non-zero number as true.
  const FlagCase cases[] = {
      {"all missing", [](Scene&) {}, false, true, bgSpace},
      {"all stored",
       [](Scene& s) {
         s.setSetting("Allow Same", MemoryValue::dword(1));
         s.setSetting("Sounds On", MemoryValue::dword(0));
         s.setSetting("Background", MemoryValue::dword(bgBlack));
       },
       true, false, bgBlack},
      {"any non-zero flag is true", [](Scene& s) { s.setSetting("Allow Same", MemoryValue::dword(7)); }, true, true,
       bgSpace},
      {"a kind out of range is kept", [](Scene& s) { s.setSetting("Background", MemoryValue::dword(7)); }, false, true,
       7},
      {"only the low byte of the kind counts",
       [](Scene& s) { s.setSetting("Background", MemoryValue::dword(0x101)); }, false, true, bgDesktop},
      {"a negative kind keeps its low byte", [](Scene& s) { s.setSetting("Background", MemoryValue::dword(-1)); },
       false, true, 255},
  };
  for (const FlagCase& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s(kScreenSize, Draws::Seeded);
    s.plantUsableSettings();
    c.plant(s);
    // The opposite of every default, so that a default not applied shows.
    s.form.AllowSame = true;
    s.form.SoundsOn = false;
    s.form.BackgroundKind = bgBlack;
    // For the row that expects bgBlack the preset above would already match, so another kind is
    // set and only a real read can pass.
    if (c.background == bgBlack) s.form.BackgroundKind = bgSpace;
    s.form.FormShow();
    EXPECT_EQ(s.form.AllowSame, c.allowSame);
    EXPECT_EQ(s.form.SoundsOn, c.soundsOn);
    EXPECT_EQ(s.form.BackgroundKind, c.background);
  }
}

// The size is read with the other settings, before anything screen-sized is built: the
// backdrop, or the error text's place. Settings without it, and a size that cannot be
// read, keep every pixel as it is.
TEST(SceneShow, TheSizeChoosesTheLogicalScreenBeforeAnythingIsBuilt) {
  struct SizeCase {
    const char* name;
    Point screen;
    // An empty optional leaves the value out of the registry altogether, which differs from
    // storing one of the wrong type.
    std::optional<MemoryValue> size;
    bool usable;
    Point logical;
  };
  // Fitting halves both sides and drops the remainder: 3840 x 2160 gives 1920 x 1080, and 4001 x
  // 2203 gives 2000 x 1101. A 2560 x 1440 screen is not halved.
  const SizeCase cases[] = {
      {"no size", {3840, 2160}, std::nullopt, true, {3840, 2160}},
      {"actual pixels", {3840, 2160}, MemoryValue::dword(szActualPixels), true, {3840, 2160}},
      {"fit the screen", {3840, 2160}, MemoryValue::dword(szFitTheScreen), true, {1920, 1080}},
      {"fit the screen, an odd size", {4001, 2203}, MemoryValue::dword(szFitTheScreen), true, {2000, 1101}},
      {"fit a screen too small for it", {2560, 1440}, MemoryValue::dword(szFitTheScreen), true, {2560, 1440}},
      {"a size no one knows", {3840, 2160}, MemoryValue::dword(7), true, {3840, 2160}},
      {"a size of the wrong type", {3840, 2160}, MemoryValue::string("1"), true, {3840, 2160}},
      {"fit the screen, no ships folder", {3840, 2160}, MemoryValue::dword(szFitTheScreen), false, {1920, 1080}},
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s(c.screen, Draws::Seeded);
    if (c.usable) s.plantUsableSettings();
    else s.setSetting("Ship Dir", MemoryValue::string("C:\\Nowhere"));
    if (c.size) s.setSetting("Size", *c.size);
    // Unlike the flags, a size stored as a string must not raise; it counts as no size.
    EXPECT_NO_THROW(s.form.FormShow());
    EXPECT_EQ(s.host.screenSize(), c.logical);
    if (c.usable) {
      EXPECT_EQ(s.form.State, s.form.Ship1.Active ? ssShip1Enters : ssShip2Enters);
      EXPECT_EQ(s.form.Backdrop->width(), c.logical.X);
      EXPECT_EQ(s.form.Backdrop->height(), c.logical.Y);
    } else {
      EXPECT_EQ(s.form.State, ssShowError);
      // The text is placed by random draws, so only its bounds are checked. Drawn from the
      // physical size, it could end up beyond 1920 x 1080.
      EXPECT_LE(s.form.ExplosionRect.Right, c.logical.X);
      EXPECT_LE(s.form.ExplosionRect.Bottom, c.logical.Y);
    }
  }
}

// A flag of the wrong type raises only when the scene gets as far as reading it:
// earlier unusable settings put it in the error state first.
TEST(SceneShow, AFlagOfTheWrongTypeRaisesOnlyWhenItIsRead) {
  struct OrderCase {
    const char* name;
    const char* wrongValue;
    bool usable;
    bool raises;
  };
  // Every flag appears twice with the same wrong value, so the folder setting alone decides
  // whether it raises.
  const OrderCase cases[] = {
      {"Allow Same, usable settings", "Allow Same", true, true},
      {"Sounds On, usable settings", "Sounds On", true, true},
      {"Background, usable settings", "Background", true, true},
      {"Allow Same, no folder setting", "Allow Same", false, false},
      {"Sounds On, no folder setting", "Sounds On", false, false},
      {"Background, no folder setting", "Background", false, false},
  };
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    if (c.usable) s.plantUsableSettings();
    // The string holds a number, yet it must not be converted to one.
    s.setSetting(c.wrongValue, MemoryValue::string("1"));
    s.random.plant({0, 0, 0});
    if (c.raises) {
      EXPECT_THROW(s.form.FormShow(), RegistryError);
    } else {
      EXPECT_NO_THROW(s.form.FormShow());
      // The text is that of the missing folder setting, so the bad flag leaves no trace.
      EXPECT_EQ(s.form.ErrorText, kMissingKey);
    }
  }
}

// The platform shows the error; the scene stays black with the pointer hidden and the
// timer off, and still closes on input. A key press does not start a scene that was
// never prepared.
TEST(SceneShow, AfterARaisingReadTheBlackSceneStillClosesOnInput) {
  Scene s(kScreenSize, Draws::Seeded);
  s.plantUsableSettings();
  s.setSetting("Sounds On", MemoryValue::binary("\x01"));
  EXPECT_THROW(s.form.FormShow(), RegistryError);

  // The pointer is hidden before the flags are read, so it is still hidden after the raise and
  // closing has to bring it back.
  EXPECT_TRUE(s.host.cursorHidden());
  EXPECT_FALSE(s.timer.enabled());
  EXPECT_TRUE(allPixels(s.host.screen(), {0, 0, kScreenSize.X, kScreenSize.Y}, 0));
  s.host.post({InputKind::KeyPressed, {}});
  EXPECT_FALSE(s.timer.enabled());
  EXPECT_FALSE(s.host.closed());

  s.host.post({InputKind::ButtonPressed, {}});
  EXPECT_TRUE(s.host.closed());
  EXPECT_FALSE(s.host.cursorHidden());
  EXPECT_EQ(s.form.ShipList, nullptr);
}

TEST(SceneShow, AMissingResourcePictureRaisesWithTheTimerOff) {
  Scene s(kScreenSize, Draws::Seeded);
  s.plantUsableSettings();
  // Replacing the resources with an empty set leaves the settings usable, so FormShow gets past
  // them and fails on a picture.
  s.resources = PlantedResources();
  EXPECT_THROW(s.form.FormShow(), std::runtime_error);
  EXPECT_FALSE(s.timer.enabled());
  // Moving 6 pixels down from the start position, with no sideways movement, is enough to close
  // even a scene whose preparation failed.
  s.host.post({InputKind::PointerMoved, {kStartCursor.X, kStartCursor.Y + 6}});
  EXPECT_TRUE(s.host.closed());
}

}  // namespace
}  // namespace orvanel::test
