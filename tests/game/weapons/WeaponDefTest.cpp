// The weapon rows hold together: every move a row names exists, every shot a
// move creates carries a kind of its own weapon, and the combo chain both the
// fighter and the clone play.
#include <gtest/gtest.h>

#include <string>

#include "game/player/ComboChain.h"
#include "game/player/WeaponMoves.h"
#include "game/player/WeaponSpawns.h"
#include "game/player/WeaponTemplates.h"
#include "game/weapons/WeaponDef.h"

namespace game::testing {
namespace {

TEST(WeaponRows, EveryNamedMoveExists) {
  for (const WeaponDef& w : kWeaponDefs) {
    SCOPED_TRACE(w.name);
    EXPECT_EQ(&weaponDef(w.id), &w) << "rows sit at their index";
    for (const char* move : w.moves) {
      ASSERT_NE(move, nullptr);
      EXPECT_TRUE(findSweep(move) || findSpawn(move) || findOtherMove(move)) << move;
    }
    if (w.attack1EventShot) {
      EXPECT_NE(findSpawn(w.attack1EventShot), nullptr);
    }
  }
}

TEST(WeaponRows, EveryShotCarriesAKindOfTheWeaponThatFiresIt) {
  for (const WeaponDef& w : kWeaponDefs)
    for (const char* move : w.moves)
      if (const SpawnMove* spawn = move ? findSpawn(move) : nullptr) {
        SCOPED_TRACE(std::string(w.name) + " " + move);
        const WeaponDef* owner = weaponOfShotKind(weaponShotKind(spawn->templ));
        ASSERT_NE(owner, nullptr);
        EXPECT_EQ(owner->id, w.id);
      }
  EXPECT_EQ(weaponOfShotKind(7), nullptr) << "the enemy's arrow";
  EXPECT_EQ(weaponOfShotKind(-1), nullptr);
}

TEST(WeaponRows, OutsideTheTableNothingRunsAndNumbersClamp) {
  EXPECT_EQ(weaponDef(10).moves[0], nullptr);
  EXPECT_EQ(weaponDef(-1).swing, nullptr);
  EXPECT_EQ(clampedWeaponDef(-3).id, kFists);
  EXPECT_EQ(clampedWeaponDef(42).id, kZed);
}

TEST(ComboChain, StepsByChuyenAndPendingPress) {
  struct Case {
    int a;
    bool chuyen, pending;
    const char* step;  // nullptr: nothing new plays
    bool started;      // the press counts as started after
  };
  for (Case c : {Case{0, false, true, "attack1", true},
                 {0, false, false, "attack1", true},
                 {1, true, true, "attack2", true},
                 {4, true, true, "attack5", true},
                 {2, true, false, nullptr, true},     // the step already started waits for the next press
                 {2, false, true, "attack1", false},  // a press before "chuyen" starts over
                 {5, true, true, "attack1", false}}) {
    SCOPED_TRACE(::testing::Message() << "a " << c.a << " chuyen " << c.chuyen << " pending " << c.pending);
    bool isComplete = !c.pending;
    const char* step = nextComboStep(c.a, c.chuyen, isComplete);
    if (c.step) {
      EXPECT_STREQ(step, c.step);
    } else {
      EXPECT_EQ(step, nullptr);
    }
    EXPECT_EQ(isComplete, c.started);
  }
}

}  // namespace
}  // namespace game::testing
