// Boss 4 sinking in its ultimate goes into the ground: drawn offscreen halfway down, nothing of it
// shows under the floor line, while above it the body is still drawn.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/OffscreenTarget.h"
#include "engine/scene/Renderer.h"
#include "game/enemies/EnemyFixture.h"
#include "game/enemies/EnemyTemplates.h"

namespace game::testing {
namespace {

class Boss4Sink : public Arena {
 protected:
  // Pixels of the boss's column strip (two units either side of it) that are not the backdrop,
  // in rows from `from` to `to` (top-down), after drawing only the boss.
  int drawn(ink::OffscreenTarget& target, float x, int from, int to) {
    const ink::Color clear = engine.renderSystem.clearColor;
    int n = 0;
    for (int row = from; row < to; ++row)
      for (int col = static_cast<int>(640 + (x - 2) * 72); col < static_cast<int>(640 + (x + 2) * 72); col += 2) {
        const ink::Color c = target.pixel(col, row);
        n += std::abs(c.r - clear.r) + std::abs(c.g - clear.g) + std::abs(c.b - clear.b) > 0.05f;
      }
    return n;
  }
};

TEST_F(Boss4Sink, HalfSunkItShowsAboveTheFloorLineAndNothingUnderIt) {
  ink::GameObject& f = fighter(0);
  engine.step();
  f.GetComponent<PlayerController>()->HealthMaxPlayer = 1e6f;
  EnemyController& boss = enemy(28, 0.1f);
  boss.AttackOfBoss4 = 5;  // its next move is the ultimate, which sinks it
  ASSERT_TRUE(runUntil([&] { return boss.AttackOfBoss4 == 6; }, 3.0f));
  run(0.5f);  // halfway down
  ASSERT_LT(boss.feet().y, kFloor - 0.8f);
  // Only the boss is drawn.
  for (ink::GameObject* o : engine.world.allObjects(false))
    if (o != &boss.gameObject() && o->parent() != &boss.gameObject())
      for (auto& c : o->components())
        if (auto* r = dynamic_cast<ink::Renderer*>(c.get())) r->visible = false;

  const int line = static_cast<int>(360 - kFloor * 72);  // the camera sits at the origin
  ink::OffscreenTarget target(1280, 720);
  ASSERT_TRUE(target.valid());
  engine.renderSystem.render(target.canvas());
  EXPECT_GT(drawn(target, 0.1f, line - 60, line - 1), 100);
  EXPECT_EQ(drawn(target, 0.1f, line + 1, 720), 0);

  boss.gameObject().GetComponent<ink::RenderClip>()->setEnabled(false);  // without it, it would show
  engine.renderSystem.render(target.canvas());
  EXPECT_GT(drawn(target, 0.1f, line + 1, 720), 100);
}

// Killed while sunk and tired, it drops its eight coins where it shows, not inside the ground.
TEST_F(Boss4Sink, KilledSunkItsCoinsComeOutAboveTheFloor) {
  ink::GameObject& f = fighter(0);
  engine.step();
  f.GetComponent<PlayerController>()->HealthMaxPlayer = 1e6f;
  EnemyController& boss = enemy(28, 0.1f);
  boss.AttackOfBoss4 = 5;
  ASSERT_TRUE(runUntil([&] { return boss.isMet; }, 4.0f));
  ASSERT_LT(boss.feet().y, kFloor - 2.0f);
  boss.Hit_Player(1000000, false, 0);
  ASSERT_TRUE(boss.isdeath);
  float lowest = 1e9f;
  int coins = 0;
  for (int i = 0; i < 40; ++i) {
    engine.step();
    coins = 0;
    for (ink::GameObject* o : engine.world.allObjects(false))
      if (o->name() == kCoinTemplate) {
        ++coins;
        lowest = std::min(lowest, o->position().y);
      }
  }
  EXPECT_GE(coins, 8);  // the boss's eight, and what the drop roll adds
  EXPECT_GT(lowest, kFloor - 0.1f);
}

}  // namespace
}  // namespace game::testing
