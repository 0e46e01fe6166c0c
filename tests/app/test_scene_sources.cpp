// What the scene reads through SceneSources: a user without a settings key gets a
// battle of the installed sample fleet, or of the one built into the program; a user
// with a key, even an empty one, keeps the scene's error texts.
#include <gtest/gtest.h>

#include <string>

#include "app/scene_sources.h"
#include "tests/resources/art_files.h"
#include "tests/scene/scene_fixture.h"

namespace orvanel {
namespace {

const std::string kInstalled = "C:\\ProgramData\\Orvanel Screen Saver\\";
const std::string kBuiltInShips = std::string(kBuiltInFleetFolder) + "Ships\\";

// The scene form on the headless host, reading through SceneSources over an in-memory
// registry and disk.
struct SourcedScene {
  MemoryRegistry user;
  MemoryFileSystem disk;
  SceneSources sources{user, disk, kInstalled};
  test::Scene scene{sources.registry(), sources.files(), test::kScreenSize, test::Draws::Seeded};
  TMainForm& form = scene.form;
};

TEST(SceneSources, WithoutASettingsKeyTheSceneFliesTheBuiltInFleet) {
  SourcedScene s;
  s.form.FormShow();
  ASSERT_EQ(s.form.ErrorText, "");
  EXPECT_EQ(s.form.ShipsDir, kBuiltInShips);
  EXPECT_EQ(s.form.ShipList->size(), 9u);
  EXPECT_EQ(s.form.PlanetList->size(), 6u);
  EXPECT_TRUE(s.form.SoundsOn);
  EXPECT_FALSE(s.form.AllowSame);
  EXPECT_EQ(s.form.BackgroundKind, bgSpace);
  // The first ship is on its way in with its own picture, not the text of a missing one.
  const TShipDef& def = s.form.Ship1.Def;
  const Bitmap picture = test::ReadPicture(test::SourceDir() / "fleet" / "Ships" / def.BmpName);
  EXPECT_EQ(s.form.Ship1.Bitmap->width(), picture.width()) << def.BmpName;
  EXPECT_EQ(s.form.Ship1.Bitmap->height(), picture.height()) << def.BmpName;
}

TEST(SceneSources, WithoutASettingsKeyAnInstalledFleetComesFirst) {
  SourcedScene s;
  s.disk.addFile(kInstalled + "Ships\\Kestrel.shp", test::ReadBytes(test::SourceDir() / "fleet" / "Ships" / "Kestrel.shp"));
  s.form.FormShow();
  ASSERT_EQ(s.form.ErrorText, "");
  EXPECT_EQ(s.form.ShipsDir, kInstalled + "Ships\\");
  EXPECT_EQ(*s.form.ShipList, std::vector<std::string>{"Kestrel.shp"});
  EXPECT_TRUE(s.form.PlanetList->empty());
}

TEST(SceneSources, AnEmptySettingsKeyKeepsTheMissingKeyText) {
  SourcedScene s;
  s.user.createKey(kSettingsKey);
  s.form.FormShow();
  EXPECT_EQ(s.form.ErrorText, "Missing key in registry. Edit settings to fix.");
}

}  // namespace
}  // namespace orvanel
