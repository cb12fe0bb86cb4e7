// Damage numbers in a crowded fight: blows on one body merge, numbers of bodies side by side
// rise one above the other, and none covers another as drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/OffscreenTarget.h"
#include "engine/scene/TextMesh.h"
#include "game/enemies/EnemyFixture.h"
#include "game/ui/DamageNumbers.h"

namespace game::testing {
namespace {

class DamageNumbers : public Arena {
 protected:
  std::vector<ink::GameObject*> numbers() {
    std::vector<ink::GameObject*> out;
    for (ink::GameObject* o : engine.world.allObjects(false))
      if (o->templateName() == "fx/DamageNumber" && !o->destroyed()) out.push_back(o);
    return out;
  }
  std::vector<std::string> texts() {
    std::vector<std::string> out;
    for (ink::GameObject* o : numbers()) out.push_back(o->GetComponent<ink::TextMesh>()->text);
    return out;
  }
  // Draws the frame (so every number knows its drawn size) and checks no two overlap.
  void expectApart(ink::OffscreenTarget& target) {
    engine.renderSystem.render(target.canvas());
    const std::vector<ink::GameObject*> all = numbers();
    for (size_t i = 0; i < all.size(); ++i)
      for (size_t j = i + 1; j < all.size(); ++j)
        EXPECT_FALSE(ui::DamageNumberArea(*all[i]).overlaps(ui::DamageNumberArea(*all[j])))
            << all[i]->GetComponent<ink::TextMesh>()->text << " over " << all[j]->GetComponent<ink::TextMesh>()->text;
  }
};

TEST_F(DamageNumbers, BlowsOnOneBodyMergeAndNeighboursRiseApart) {
  fighter(-4.0f);
  EnemyController& first = enemy(0, 1.0f);
  EnemyController& second = enemy(0, 1.05f);  // shoulder to shoulder with the first
  first.HealthMaxEnemy = second.HealthMaxEnemy = 1.0e7f;
  run(0.1f);
  ink::OffscreenTarget target(1280, 720);
  ASSERT_TRUE(target.valid());

  // Three quick blows on the first: one number, their sum.
  for (int blow = 0; blow < 3; ++blow) {
    first.Hit_Player(120, false, 0);
    run(0.15f);
  }
  EXPECT_EQ(texts(), std::vector<std::string>{"360"});

  // Its neighbour's number and, after the merge window, a new one on the first: three apart.
  second.Hit_Player(45000, false, 0);
  run(0.05f);
  expectApart(target);
  run(0.5f);
  first.Hit_Player(7, false, 0);
  ASSERT_EQ(numbers().size(), 3u);
  for (int frame = 0; frame < 60; frame += 6) {
    SCOPED_TRACE(frame);
    expectApart(target);
    run(0.1f);
  }
}

// Merged or not, the number shows exactly the health the body lost.
TEST_F(DamageNumbers, AMergedNumberShowsTheHealthLost) {
  fighter(-4.0f);
  EnemyController& e = enemy(0, 1.0f);
  e.HealthMaxEnemy = 1.0e7f;
  run(0.1f);
  const float before = e.HealthMaxEnemy;
  e.Hit_Player(100, false, 0);
  run(0.2f);
  e.Hit_Player(250, false, 0);
  run(0.05f);
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(std::stoi(texts()[0]), static_cast<int>(before - e.HealthMaxEnemy));
}

}  // namespace
}  // namespace game::testing
