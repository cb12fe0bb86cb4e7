// Boss 4's slam shakes rock shards down from the top of the view: drifting clumps that fall into
// the ground and are gone, with the slam's effect, so nothing is left behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Renderer.h"
#include "game/companions/RandomBoneMovement.h"
#include "game/companions/ShardLanding.h"
#include "game/companions/ShardShower.h"
#include "game/enemies/BossTemplates.h"
#include "game/enemies/EnemyFixture.h"

namespace game::testing {
namespace {

class FallingShards : public Arena {
 protected:
  std::vector<ink::GameObject*> clumps() {
    std::vector<ink::GameObject*> out;
    for (ink::GameObject* o : engine.world.allObjects(false))
      if (o->GetComponent<ShardLanding>()) out.push_back(o);
    return out;
  }
  // World y of the clump's highest bone.
  static float top(ink::GameObject& clump) {
    auto* sk = clump.GetComponentInChildren<ink::anim::SkeletonAnimation>();
    float y = -1e9f;
    for (const auto& b : sk->skeleton().bones()) y = std::max(y, sk->gameObject().transformPoint(b.world.apply({})).y);
    return y;
  }
};

TEST_F(FallingShards, Boss4SlamDropsDriftingShardsFromAboveTheViewThatAreGoneInTheGround) {
  ink::GameObject& f = fighter(0);
  engine.step();  // its first frame computes its health
  f.GetComponent<PlayerController>()->HealthMaxPlayer = 1e6f;
  EnemyController& boss = enemy(28, 0.1f);
  boss.AttackOfBoss4 = 5;  // its next move is the ultimate
  ASSERT_TRUE(runUntil([&] { return !clumps().empty(); }, 3.0f));
  EXPECT_EQ(animOf(boss), "ulti");
  EXPECT_EQ(countNamed(kUltiRingTemplate), 1);

  const ink::Camera& camera = engine.camera;
  const float viewTop = camera.position.y + camera.halfHeight, halfWidth = camera.worldWidth() / 2;
  const std::vector<ink::GameObject*> shower = clumps();
  EXPECT_EQ(static_cast<int>(shower.size()), ShardShower{}.clumps);
  std::vector<float> startTops;
  for (ink::GameObject* c : shower) {
    EXPECT_GT(c->position().y, viewTop);
    EXPECT_LT(std::abs(c->position().x - camera.position.x), halfWidth);
    EXPECT_NE(c->GetComponent<RandomBoneMovement>(), nullptr);
    EXPECT_EQ(ink::renderClipOf(*c), ink::RenderClip::above(kFloor));  // hidden once in the ground
    startTops.push_back(top(*c));
  }
  run(0.5f);
  for (size_t i = 0; i < shower.size(); ++i) {
    EXPECT_LT(top(*shower[i]), startTops[i] - 1.0f) << i;  // falling
    EXPECT_FALSE(shower[i]->GetComponent<RandomBoneMovement>()->boneMovementData.empty());
  }

  bool dust = false;
  EXPECT_TRUE(runUntil(
      [&] {
        dust = dust || countNamed("fx/Dust") > 0;
        return clumps().empty();
      },
      4.0f));
  EXPECT_TRUE(dust);  // a puff where the shards went in
  EXPECT_TRUE(runUntil([&] { return countNamed(kUltiRingTemplate) == 0; }, 2.0f));
}

}  // namespace
}  // namespace game::testing
