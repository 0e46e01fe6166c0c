// Whole battles on the headless host with the choices scripted: the states they pass
// through, the shields, the sounds in order, the retreat and warp, the next pair, the
// backdrop kinds without changes, the pause, and recovery from a failing tick.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "base/geometry.h"
#include "choice_random.h"
#include "fleet_builder.h"
#include "scene/headless/headless_battle.h"
#include "scene_fixture.h"

namespace orvanel {
// States print as their numbers in failure messages.
inline void PrintTo(TSceneState state, std::ostream* os) { *os << static_cast<int>(state); }
}  // namespace orvanel

namespace orvanel::test {
namespace {

constexpr Point kScreen{640, 480};

std::string gunShip(int shieldHits) {
  return "HitAtX=5\nHitAtY=20\nShieldHits=" + std::to_string(shieldHits) +
         "\n[Phaser]\nAtX=0\nAtY=20\nWidth=1\nColour=255\n";
}
std::string unarmedShip(int shieldHits) { return "ShieldHits=" + std::to_string(shieldHits) + "\n"; }

// A battle whose choices a test plants in `random`; it records the states it passes.
struct ScriptedBattle {
  ScriptedBattle(MemoryFileSystem files, std::vector<std::string> ships, std::int32_t background = bgBlack,
                 bool allowSame = false, Point screen = kScreen) {
    BattleSetup setup;
    setup.screenSize = screen;
    setup.background = background;
    setup.allowSame = allowSame;
    setup.ships = std::move(ships);
    setup.planets = std::vector<std::string>{};
    battle = std::make_unique<HeadlessBattle>(setup, std::move(files), smallEffectPictures(), &random);
  }

  // Every scripted run goes without a failing tick: a script too short would show here.
  ~ScriptedBattle() { EXPECT_EQ(form().recoveries(), 0); }

  void start() {
    battle->start();
    visited = {form().State};
  }
  void tick() {
    battle->tick();
    if (form().State != visited.back()) visited.push_back(form().State);
  }
  // Ticks until `done` holds; false when it did not within `limit` ticks.
  bool runUntil(const std::function<bool()>& done, int limit = 5000) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      tick();
    }
    return done();
  }
  bool runUntilState(TSceneState state, int limit = 5000) {
    return runUntil([&] { return form().State == state; }, limit);
  }
  TMainForm& form() { return battle->form(); }
  std::vector<std::string> soundNames() const {
    std::vector<std::string> names;
    for (const SoundCall& call : battle->sounds().calls()) names.push_back(call.name);
    return names;
  }

  ChoiceRandom random;
  std::unique_ptr<HeadlessBattle> battle;
  std::vector<TSceneState> visited;
};

// Two armed ships from one file, 2 shield hits each. Attacks are drawn at random before
// every attack; each shield hit costs one; the warning sounds once per ship, when its
// shield reaches 0; the next attack on it strikes the hull.
TEST(StateMachine, TwoArmedShipsWearTheirShieldsDown) {
  MemoryFileSystem files;
  plantShip(files, "gun", 60, 40, gunShip(2));
  ScriptedBattle b(std::move(files), {"gun.shp"});
  // Ship1 enters; attacks by Ship1, Ship2, Ship1, Ship2, Ship1; the next battle's entry.
  b.random.plant(2, {1, 1, 0, 1, 0, 1, 0});
  b.start();
  ASSERT_TRUE(b.runUntil([&] { return b.visited.size() > 1 && b.form().State == ssShip2Enters && b.form().Tick == 0; }));

  EXPECT_EQ(b.visited, (std::vector<TSceneState>{
                           ssShip1Enters, ssShip2Enters,
                           ssShip1FiresAtShield, ssShip2ShieldSparks, ssAttackDelay,
                           ssShip2FiresAtShield, ssShip1ShieldSparks, ssAttackDelay,
                           ssShip1FiresAtShield, ssShip2ShieldSparks, ssAttackDelay,
                           ssShip2FiresAtShield, ssShip1ShieldSparks, ssAttackDelay,
                           ssShip1FiresAtHull, ssShip2HullSparks, ssShip2Explodes, ssShip2ExplosionFades,
                           ssShip1Leaves, ssShip2Enters}));
  EXPECT_EQ(b.soundNames(), (std::vector<std::string>{"PHASERWAV", "PHASERWAV", "PHASERWAV", kWarning, "PHASERWAV",
                                                      kWarning, "PHASERWAV", "EXPLODEWAV"}));
}

// The counters of one attack: 2 beam ticks, 30 spark ticks, 21 ticks of pause, the
// fade's nine frames; the warning is played synchronously, the waves not.
TEST(StateMachine, AnAttackTakesItsTicks) {
  MemoryFileSystem files;
  plantShip(files, "gun", 60, 40, gunShip(1));
  ScriptedBattle b(std::move(files), {"gun.shp"});
  b.random.plant(2, {1, 1, 1, 0});
  b.start();
  ASSERT_TRUE(b.runUntilState(ssShip1FiresAtShield));
  auto ticksIn = [&](TSceneState state) {
    int ticks = 0;
    while (b.form().State == state && ticks < 1000) {
      b.tick();
      ++ticks;
    }
    return ticks;
  };
  EXPECT_EQ(ticksIn(ssShip1FiresAtShield), 2);
  EXPECT_EQ(ticksIn(ssShip2ShieldSparks), 30);
  EXPECT_EQ(ticksIn(ssAttackDelay), 21);
  EXPECT_EQ(b.form().State, ssShip1FiresAtHull);
  ASSERT_TRUE(b.runUntilState(ssShip2ExplosionFades));
  EXPECT_EQ(ticksIn(ssShip2ExplosionFades), 9);
  EXPECT_EQ(b.form().State, ssShip1Leaves);

  const auto& calls = b.battle->sounds().calls();
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[1], (SoundCall{kWarning, SoundSource::File, true}));
  EXPECT_EQ(calls[3], (SoundCall{"EXPLODEWAV", SoundSource::ProgramResource, false}));
}

TEST(StateMachine, AShipWithoutShieldFallsToTheFirstAttack) {
  MemoryFileSystem files;
  plantShip(files, "gun", 60, 40, gunShip(0));
  ScriptedBattle b(std::move(files), {"gun.shp"});
  b.random.plant(2, {0, 0, 1});  // Ship2 enters first; Ship2 attacks
  b.start();
  ASSERT_TRUE(b.runUntil([&] { return b.visited.size() > 2 && b.form().State == ssShip1Enters; }));
  EXPECT_EQ(b.visited, (std::vector<TSceneState>{ssShip2Enters, ssShip1Enters, ssShip2FiresAtHull, ssShip1HullSparks,
                                                 ssShip1Explodes, ssShip1ExplosionFades, ssShip2Leaves,
                                                 ssShip1Enters}));
  EXPECT_EQ(b.soundNames(), (std::vector<std::string>{"PHASERWAV", "EXPLODEWAV"}));
}

// Three entries with AllowSame, so the picks draw with bound 3: the armed ship as Ship1,
// the unarmed one as Ship2. Only the armed ship attacks, and no attack is drawn.
TEST(StateMachine, OnlyTheArmedShipAttacks) {
  MemoryFileSystem files;
  plantShip(files, "gun", 60, 40, gunShip(3));
  plantShip(files, "hulk", 60, 40, unarmedShip(2));
  ScriptedBattle b(std::move(files), {"gun.shp", "hulk.shp", "gun.shp"}, bgBlack, true);
  b.random.plant(2, {1, 0});
  b.random.plant(3, {0, 1, 0, 0});
  b.start();
  ASSERT_TRUE(b.runUntil([&] { return b.form().State == ssShip2Enters && b.visited.size() > 2; }));
  EXPECT_EQ(b.visited, (std::vector<TSceneState>{ssShip1Enters, ssShip2Enters, ssShip1FiresAtShield,
                                                 ssShip2ShieldSparks, ssAttackDelay, ssShip1FiresAtShield,
                                                 ssShip2ShieldSparks, ssAttackDelay, ssShip1FiresAtHull,
                                                 ssShip2HullSparks, ssShip2Explodes, ssShip2ExplosionFades,
                                                 ssShip1Leaves, ssShip2Enters}));
  EXPECT_EQ(b.random.count(2), 2);  // the two entries only
}

// Without phasers the weaker ship (Ship2 on a tie) moves towards the larger room beside
// the other ship until it is clear of it, warps out, and the other flies off. The next
// battle loads a new pair, whichever ship enters first.
TEST(StateMachine, UnarmedShipsMakeWayAndWarpThenANewPairEnters) {
  struct RetreatCase {
    const char* name;
    int shields1, shields2;
    std::int32_t height;  // where the taller (here: Ship2, equal heights) is placed
    TSceneState retreat, warp, leaves;
    std::int32_t nextEntry;
  };
  const RetreatCase cases[] = {
      {"Ship2 weaker, more room below", 3, 1, 10, ssShip2RetreatsDown, ssShip2Warps, ssShip1Leaves, 1},
      {"Ship2 weaker, more room above", 3, 1, 400, ssShip2RetreatsUp, ssShip2Warps, ssShip1Leaves, 0},
      {"a tie: Ship2 makes way", 2, 2, 10, ssShip2RetreatsDown, ssShip2Warps, ssShip1Leaves, 0},
      {"Ship1 weaker, more room above", 1, 3, 400, ssShip1RetreatsUp, ssShip1Warps, ssShip2Leaves, 1},
      {"equal room: down", 1, 3, 220, ssShip1RetreatsDown, ssShip1Warps, ssShip2Leaves, 1},
  };
  for (const RetreatCase& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryFileSystem files;
    plantShip(files, "one", 60, 40, unarmedShip(c.shields1));
    plantShip(files, "two", 60, 40, unarmedShip(c.shields2));
    ScriptedBattle b(std::move(files), {"one.shp", "two.shp", "one.shp"}, bgBlack, true);
    b.random.plant(2, {1, c.nextEntry});
    b.random.plant(3, {0, 1, 1, 0});
    b.random.plant(kScreen.Y - 40, {c.height, 0});
    b.start();
    ASSERT_TRUE(b.runUntil([&] { return b.visited.size() > 5; }));
    EXPECT_EQ(b.visited, (std::vector<TSceneState>{ssShip1Enters, ssShip2Enters, c.retreat, c.warp, c.leaves,
                                                   c.nextEntry == 1 ? ssShip1Enters : ssShip2Enters}));
    EXPECT_EQ(b.soundNames(), std::vector<std::string>{"WARPWAV"});
    // The new pair: both picks drawn again, and the ships back outside the screen.
    EXPECT_EQ(b.random.count(3), 4);
    EXPECT_EQ(b.form().Ship1.X, -60);
    EXPECT_EQ(b.form().Ship2.X, kScreen.X);
    EXPECT_NE(b.form().Ship1.Active, b.form().Ship2.Active);
  }
}

// The retreating ship ends clear of the other's height band before it warps.
TEST(StateMachine, TheRetreatEndsClearOfTheOtherShip) {
  MemoryFileSystem files;
  plantShip(files, "one", 60, 40, unarmedShip(1));
  plantShip(files, "two", 60, 30, unarmedShip(3));
  ScriptedBattle b(std::move(files), {"one.shp", "two.shp", "one.shp"}, bgBlack, true);
  b.random.plant(2, {1});
  b.random.plant(3, {0, 1});
  b.random.plant(kScreen.Y - 40, {100});
  b.start();
  ASSERT_TRUE(b.runUntilState(ssShip1Warps));
  const TMainForm& f = b.form();
  EXPECT_EQ(b.visited[2], ssShip1RetreatsDown);
  EXPECT_GT(f.Ship1.Y, f.Ship2.Y + f.Ship2.height());
  EXPECT_LE(f.Ship1.Y - 10, f.Ship2.Y + f.Ship2.height());  // not a step further
}

// Black and desktop backdrops never change: the next pair starts entering on the tick
// after the winner has left, and its first tick shows the whole backdrop.
TEST(StateMachine, BlackAndDesktopBackdropsStartTheNextBattleAtOnce) {
  for (std::int32_t kind : {bgBlack, bgDesktop}) {
    SCOPED_TRACE(kind);
    MemoryFileSystem files;
    plantShip(files, "gun", 60, 40, gunShip(0));
    ScriptedBattle b(std::move(files), {"gun.shp"}, kind);
    b.battle->desktop().plant(gradientPicture(kScreen.X, kScreen.Y));
    b.random.plant(2, {1, 1, 0, 1, 0});
    b.start();
    const Bitmap before = *b.form().Backdrop;
    ASSERT_TRUE(b.runUntilState(ssShip1Leaves));
    ASSERT_TRUE(b.runUntil([&] { return b.form().State != ssShip1Leaves; }));
    EXPECT_EQ(b.form().State, ssShip2Enters);
    b.tick();
    EXPECT_EQ(b.battle->host().presented().copies, (std::vector<Rect>{{0, 0, kScreen.X, kScreen.Y}}));
    ASSERT_TRUE(b.runUntilState(ssShip1Leaves));
    ASSERT_TRUE(b.runUntil([&] { return b.form().State != ssShip1Leaves; }));
    for (TSceneState state : b.visited) EXPECT_LT(state, ssScrollRight);
    const Bitmap& backdrop = *b.form().Backdrop;
    EXPECT_EQ(backdrop.pixel(70, 30), kind == bgBlack ? 0u : gradientPicture(kScreen.X, kScreen.Y).pixel(70, 30));
    EXPECT_TRUE(samePicture(backdrop, before));
  }
}

// With the star field a backdrop change follows each battle: on a screen 1024 pixels
// wide a horizontal change takes 34 steps of 30 pixels and one of 4.
TEST(StateMachine, AStarFieldChangeFollowsTheBattle) {
  for (std::int32_t direction : {0, 1}) {
    SCOPED_TRACE(direction);
    MemoryFileSystem files;
    plantShip(files, "gun", 60, 40, gunShip(0));
    ScriptedBattle b(std::move(files), {"gun.shp"}, bgSpace, false, {1024, 200});
    b.random.plant(2, {1, 1, 0});
    b.random.plant(4, {direction});
    b.start();
    const TSceneState scroll = direction == 0 ? ssScrollRight : ssScrollLeft;
    ASSERT_TRUE(b.runUntilState(scroll));
    int ticks = 0;
    int lastSeam = b.form().BackdropChange.Seam;
    int lastStep = 0;
    while (b.form().State == scroll && ticks < 100) {
      b.tick();
      ++ticks;
      if (b.form().State == scroll) {
        lastStep = std::abs(b.form().BackdropChange.Seam - lastSeam);
        lastSeam = b.form().BackdropChange.Seam;
      }
    }
    EXPECT_EQ(ticks, 35);
    EXPECT_EQ(lastStep, 30);  // the step before the last; the last one ends the change
    EXPECT_EQ(lastSeam, direction == 0 ? 1020 : 4);
    EXPECT_EQ(b.form().State, ssShip2Enters);
    EXPECT_EQ(b.form().BackdropChange.Planet1, nullptr);
  }
}

// A key press freezes the scene in whatever state it is; the next one resumes exactly
// there.
TEST(StateMachine, AKeyPausesAndTheNextResumesWhereItStopped) {
  MemoryFileSystem files;
  plantShip(files, "gun", 60, 40, gunShip(2));
  ScriptedBattle b(std::move(files), {"gun.shp"});
  b.random.plant(2, {1, 1, 1});
  b.start();
  ASSERT_TRUE(b.runUntil([&] { return b.form().State == ssAttackDelay && b.form().Delay == 10; }));
  const Bitmap frozen = b.battle->host().screen();
  b.battle->pressKey();
  for (int i = 0; i < 50; ++i) b.tick();
  EXPECT_EQ(b.form().State, ssAttackDelay);
  EXPECT_EQ(b.form().Delay, 10);
  EXPECT_TRUE(samePicture(b.battle->host().screen(), frozen));
  b.battle->pressKey();
  b.tick();
  EXPECT_EQ(b.form().Delay, 9);
}

}  // namespace
}  // namespace orvanel::test
