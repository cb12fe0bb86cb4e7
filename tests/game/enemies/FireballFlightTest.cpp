// Boss 4's fireball fan as it is seen: each flame points the way its ball flies, all three fall,
// and each ball that goes through the floor line leaves one splash there and is not drawn under it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/SpriteRenderer.h"
#include "game/enemies/BossTemplates.h"
#include "game/enemies/EnemyFixture.h"
#include "game/enemies/FireballFlight.h"

namespace game::testing {
namespace {

class FireballFan : public Arena {
 protected:
  FireballFan() {
    ink::GameObject& f = fighter(0);
    engine.step();
    f.GetComponent<PlayerController>()->HealthMaxPlayer = 1e6f;
    boss_ = &enemy(28, 0.1f);
    boss_->AttackOfBoss4 = 1;  // its next move is the fireball throw
    EXPECT_TRUE(runUntil([&] { return boss_->isAttacking; }, 1.0f));
    // Then the fighter steps far away, so no ball is stopped by it.
    f.setPosition({12, kFloor + 0.01f, 0});
    if (auto* rb = f.GetComponent<ink::Rigidbody2D>()) rb->setVelocity({0, 0});
  }
  std::vector<ink::GameObject*> named(const std::string& name) {
    std::vector<ink::GameObject*> out;
    for (ink::GameObject* o : engine.world.allObjects(false))
      if (o->name() == name) out.push_back(o);
    return out;
  }
  EnemyController* boss_ = nullptr;
};

TEST_F(FireballFan, FlamesPointAlongTheFallAndEachBallSplashesOnceWhereItMeetsTheFloor) {
  struct Seen {
    float firstHeading = 0;  // degrees, of the flame the first frame it shows
    bool shown = false;
    bool clippedUnder = true;
    bool under = false;
    int order = 0;
  };
  // By index and generation: a freed object's place may be taken by a later one.
  auto key = [](const ink::GameObject* o) { return std::pair{o->id().index, o->id().generation}; };
  std::map<std::pair<uint32_t, uint32_t>, Seen> balls;
  std::map<std::pair<uint32_t, uint32_t>, float> splashes;  // and the x of each
  for (int i = 0; i < 60 * 4 && (balls.size() < 3 || !named(kFireballTemplate).empty()); ++i) {
    engine.step();
    for (ink::GameObject* ball : named(kFireballTemplate)) {
      auto* flame = ball->GetComponentInChildren<ink::SpriteRenderer>();
      auto* rb = ball->GetComponent<ink::Rigidbody2D>();
      ASSERT_TRUE(flame && rb);
      Seen& seen =
          balls.try_emplace(key(ball), Seen{0, false, true, false, static_cast<int>(balls.size()) + 1}).first->second;
      if (flame->visible) {
        // Whenever it shows, the flame points where the ball goes.
        const ink::Vec2 v = rb->velocity();
        EXPECT_NEAR(flame->gameObject().localRotation(), std::atan2(v.y, v.x) * 57.2957795f, 0.5f);
        if (!seen.shown) seen.firstHeading = flame->gameObject().localRotation();
        seen.shown = true;
      }
      if (ball->position().y < kFloor) {
        seen.under = true;
        const auto clip = ink::renderClipOf(flame->gameObject());
        seen.clippedUnder &= clip && std::abs(clip->y - kFloor) < 1e-4f;
      }
    }
    for (ink::GameObject* splash : named(kFireSplashTemplate)) {
      splashes.try_emplace(key(splash), splash->position().x);
      EXPECT_NEAR(splash->position().y, kFloor, 1e-4f);
    }
  }
  ASSERT_EQ(balls.size(), 3u);
  // Lower left, straight down, lower right, in the order of the throw.
  const float expected[] = {-135, -90, -45};
  for (const auto& [ball, seen] : balls) {
    SCOPED_TRACE(seen.order);
    EXPECT_NEAR(seen.firstHeading, expected[seen.order - 1], 20);
    EXPECT_TRUE(seen.shown);
    EXPECT_TRUE(seen.under);
    EXPECT_TRUE(seen.clippedUnder);
  }
  EXPECT_EQ(splashes.size(),
            3u);  // one a ball, none more while they go on under the line
  std::vector<float> xs;
  for (const auto& [splash, x] : splashes) xs.push_back(x);
  std::sort(xs.begin(), xs.end());
  ASSERT_EQ(xs.size(), 3u);
  EXPECT_GT(xs[1] - xs[0], 0.5f);  // a fan: three places along the floor
  EXPECT_GT(xs[2] - xs[1], 0.5f);
}

// Drawn offscreen with one ball under the line: its flame and trail do not show below the floor.
TEST_F(FireballFan, ABallUnderTheFloorIsNotDrawn) {
  ASSERT_TRUE(runUntil([&] { return !named(kFireballTemplate).empty(); }, 3.0f));
  ink::GameObject* ball = named(kFireballTemplate).front();
  ASSERT_TRUE(runUntil([&] { return ball->position().y < kFloor - 0.6f; }, 1.5f));
  for (ink::GameObject* o : engine.world.allObjects(false)) {
    bool mine = false;
    for (const ink::GameObject* p = o; p && !mine; p = p->parent()) mine = p == ball;
    if (!mine)
      for (auto& c : o->components())
        if (auto* r = dynamic_cast<ink::Renderer*>(c.get())) r->visible = false;
  }
  ink::OffscreenTarget target(1280, 720);
  ASSERT_TRUE(target.valid());
  const ink::Color clear = engine.renderSystem.clearColor;
  auto drawnBelow = [&](int fromRow) {
    int n = 0;
    for (int row = fromRow; row < 720; ++row)
      for (int col = 0; col < 1280; col += 2) {
        const ink::Color c = target.pixel(col, row);
        n += std::abs(c.r - clear.r) + std::abs(c.g - clear.g) + std::abs(c.b - clear.b) > 0.05f;
      }
    return n;
  };
  const int line = static_cast<int>(360 - kFloor * 72);  // the camera sits at the origin
  engine.renderSystem.render(target.canvas());
  EXPECT_EQ(drawnBelow(line + 1), 0);
  ball->GetComponent<ink::RenderClip>()->setEnabled(false);  // without it, it would show
  engine.renderSystem.render(target.canvas());
  EXPECT_GT(drawnBelow(line + 1), 50);
}

}  // namespace
}  // namespace game::testing
