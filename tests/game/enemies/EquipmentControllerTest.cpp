// Weapon looks: the fighter's weapon by upgrade level, the enemies' weapons by map region.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/app/Engine.h"
#include "engine/core/Templates.h"
#include "game/Modules.h"
#include "game/enemies/EquipmentController.h"
#include "game/enemies/EquipmentEnemyController.h"
#include "game/state/GameManager.h"

namespace game::testing {
namespace {

// Builds a bare engine with the fighter and enemy templates, without the arena's ground and edges.
// GameManager's state is static and outlives a test, so it is reset on both sides of each one.
class LooksTest : public ::testing::Test {
 public:
  void SetUp() override {
    GameManager::ResetToInitialValues();
    installFighter(e);
    installEnemies(e);
  }
  void TearDown() override { GameManager::ResetToInitialValues(); }
  // A missing component, slot or attachment gives an empty string, so a bare slot fails the
  // comparison with a sprite name instead of dereferencing null.
  static std::string shown(ink::GameObject& o, const std::string& slot) {
    auto* sk = o.GetComponent<ink::anim::SkeletonAnimation>();
    const ink::anim::Slot* s = sk ? sk->skeleton().findSlot(slot) : nullptr;
    return s && s->attachment ? s->attachment->sprite : "";
  }
  ink::Engine e;
};

// The position in names is the weapon index, used both for the "Player/" template and for
// levelUpgrade.
TEST_F(LooksTest, EveryWeaponShowsItsUpgradeLevelInEverySlotNextFrame) {
  const char* names[] = {"fist", "staff", "claw", "guandao", "sword", "cloudsword", "crossbow", "pike", "axe", "zed"};
  for (int w = 0; w < 10; ++w) {
    SCOPED_TRACE(w);
    ink::GameObject* art = e.templates.instantiate("Player/" + std::to_string(w));
    ASSERT_NE(art, nullptr);
    auto* eq = art->GetComponent<EquipmentController>();
    ASSERT_NE(eq, nullptr);
    ASSERT_FALSE(eq->attachments.empty());
    EXPECT_EQ(eq->attachments.size(), (w == 0 || w == 2 || w == 9) ? 2u : 1u) << "both hands of fists, claws, zed";
    const std::string base = std::string("weapons/player/") + names[w] + "_";
    // -1 must look like 0, 5 is the last of the six looks, and 3 after 5 shows that a look can
    // also go back down. For w = 4 at level 3 the sprite is "weapons/player/sword_3".
    for (int level : {-1, 0, 5, 3}) {
      GameManager::levelUpgrade[w] = level;
      e.step();
      for (const SlotRegionPair& pair : eq->attachments) {
        ASSERT_EQ(pair.region.size(), 6u);
        EXPECT_EQ(shown(*art, pair.slot1), base + std::to_string(level < 0 ? 0 : level)) << pair.slot1;
      }
    }
    e.world.destroy(art);
  }
}

// Six regions share five looks: region 6 ends in "_5" like region 5, which is why each region list
// holds five entries.
TEST_F(LooksTest, EnemiesCarryTheRegionsLookAndRegionsFiveAndSixAlike) {
  const std::pair<int, const char*> cases[] = {{1, "_1"}, {4, "_4"}, {5, "_5"}, {6, "_5"}};
  for (int type : {1, 6, 15, 18, 22})  // club, sword, bow, pike, axe
    for (auto [region, look] : cases) {
      SCOPED_TRACE(std::to_string(type) + " in region " + std::to_string(region));
      // Set before the enemy is made, so the region is already in place when its components start.
      GameManager::map = region;
      ink::GameObject* enemy = e.templates.instantiate("Enemy/" + std::to_string(type));
      ASSERT_NE(enemy, nullptr);
      auto* eq = enemy->GetComponent<EquipmentEnemyController>();
      ASSERT_NE(eq, nullptr);
      e.step();
      EXPECT_EQ(eq->id, EquipmentEnemyController::lookOfRegion(region));
      for (const SlotRegionPair& pair : eq->attachments) {
        ASSERT_EQ(pair.region.size(), 5u);
        const std::string s = shown(*enemy, pair.slot1);
        EXPECT_EQ(s.substr(s.size() - 2), look) << s;
      }
      e.world.destroy(enemy);
    }
  // Type 3 has no such component at all, so code asking an enemy for it must allow for null.
  EXPECT_EQ(e.templates.instantiate("Enemy/3")->GetComponent<EquipmentEnemyController>(), nullptr) << "unarmed";
}

}  // namespace
}  // namespace game::testing
