// Creation and closing of the scene form.
#include <gtest/gtest.h>

#include "scene_fixture.h"

namespace orvanel::test {
namespace {

TEST(SceneLifecycle, CreationLeavesTheTimerOffAndTheTaskbarWithoutAButton) {
  Scene s;
  s.timer.setEnabled(true);
  TMainForm form(s.host, s.timer, {s.registry, s.files, s.text, s.random, s.resources, s.sound, s.desktop});
  EXPECT_FALSE(s.timer.enabled());
  EXPECT_EQ(s.timer.interval(), 50);
  EXPECT_TRUE(s.host.hasTaskbarButton());
  form.FormCreate();
  EXPECT_FALSE(s.host.hasTaskbarButton());
}

TEST(SceneLifecycle, CloseRunsWhenNothingWasCreated) {
  Scene s;
  s.host.setCursorHidden(true);
  s.form.FormClose();
  EXPECT_FALSE(s.host.cursorHidden());
}

TEST(SceneLifecycle, CloseReleasesEverythingAndShowsThePointer) {
  Scene s(kScreenSize, Draws::Seeded);
  s.plantUsableSettings();
  s.form.FormShow();
  s.form.FormClose();

  TMainForm& f = s.form;
  EXPECT_FALSE(s.host.cursorHidden());
  EXPECT_FALSE(s.timer.enabled());
  EXPECT_EQ(f.Ship1.Bitmap, nullptr);
  EXPECT_EQ(f.Ship2.Bitmap, nullptr);
  for (const auto* picture : {&f.ShieldPic, &f.ExplodePic, &f.ExplodeWork, &f.ImpactSave, &f.Backdrop, &f.WarpPic}) {
    EXPECT_EQ(*picture, nullptr);
  }
  EXPECT_EQ(f.ShipList, nullptr);
  EXPECT_EQ(f.PlanetList, nullptr);
}

// The battle runs on the primary screen; any other stays black for as long as the scene
// (or its error text) runs, and shows again when it closes.
TEST(SceneLifecycle, OtherScreensStayCoveredWhileTheSceneRuns) {
  for (bool usable : {true, false}) {
    SCOPED_TRACE(usable);
    Scene s(kScreenSize, Draws::Seeded);
    if (usable) s.plantUsableSettings();
    s.form.FormShow();
    EXPECT_TRUE(s.host.otherScreensCovered());
    s.host.post({InputKind::ButtonPressed, {}});
    EXPECT_TRUE(s.host.closed());
    EXPECT_FALSE(s.host.otherScreensCovered());
  }
}

}  // namespace
}  // namespace orvanel::test
