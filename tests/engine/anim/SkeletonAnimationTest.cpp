/*
 * Drives SkeletonAnimation as a component of a game object: world steps advance its clip, a
 * recording canvas shows what it draws, and a PhysicsWorld supplies the bodies of its ragdoll.
 * Each test starts with a fresh world and one object at (4, 1) playing "idle" in a loop. Listeners
 * on the animator collect event and completion names in order of arrival, so a blow that fires
 * twice or goes missing shows up in the lists.
 */
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include "AnimTestUtil.h"
#include "RecordingCanvas.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace ink::anim {
namespace {

class SkeletonAnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data = testing::loadFixture("mini.json");
    ASSERT_TRUE(data);
    obj = &world.create("Enemy");
    obj->setPosition({4, 1, 0});
    anim = &obj->AddComponent<SkeletonAnimation>(data, "idle", true);
    anim->animator().addEventListener([this](const Animation&, const EventKey& e) { events.push_back(e.name); });
    anim->animator().addCompleteListener([this](const Animation& a) { completes.push_back(a.name); });
  }
  World world;
  GameObject* obj = nullptr;
  SkeletonAnimation* anim = nullptr;
  SkeletonDataPtr data;
  std::vector<std::string> events, completes;
};

TEST_F(SkeletonAnimationTest, PlaysOnGameTimeAndStandsStillWhenPaused) {
  EXPECT_EQ(anim->animationName(), "idle");
  // With looping off, attack1 runs through its 0.5 s a single time, which is why just one
  // completion is expected below.
  anim->loop = false;
  anim->setAnimationName("attack1");
  for (int i = 0; i < 16; ++i) world.step();  // 0.267 s
  EXPECT_EQ(events, (std::vector<std::string>{"attack"}));
  // At scale 0 the steps still run but add no game time, so two seconds' worth of them may not
  // bring the second event.
  world.time().timeScale = 0.0f;
  for (int i = 0; i < 120; ++i) world.step();
  EXPECT_EQ(events.size(), 1u);
  // 60 steps at 1.3 make 1.3 s, well past the end of the clip.
  world.time().timeScale = 1.3f;
  for (int i = 0; i < 60; ++i) world.step();
  EXPECT_EQ(events, (std::vector<std::string>{"attack", "chuyen"}));
  EXPECT_EQ(completes, (std::vector<std::string>{"attack1"}));
  anim->setAnimationName("attack1");  // already current: no restart, no second blow
  for (int i = 0; i < 60; ++i) world.step();
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(SkeletonAnimationTest, DrawsThroughTheObjectTransformAndPointsAreInWorldSpace) {
  world.step();
  testing::RecordingCanvas canvas;
  // The recording canvas drops sprites it does not know, so without this the sword would be
  // missing from the seven ops.
  canvas.addSprite("weapon/sword_1", {0.2f, 1.0f});
  anim->draw(canvas, obj->worldMatrix());
  ASSERT_EQ(canvas.ops.size(), 7u);
  Vec2 hipStart = canvas.ops[2].points[0];  // torso limb starts at the hip
  EXPECT_NEAR(hipStart.x, 4.0f, 1e-3);
  // Object height 1 plus hip height 0.95; the tolerance leaves room for the pose idle has reached
  // after one step.
  EXPECT_NEAR(hipStart.y, 1.0f + 0.95f, 0.05f);
  auto hand = anim->pointWorldPosition("attack");
  ASSERT_TRUE(hand);
  EXPECT_GT(hand->x, 4.0f);  // faces right
  anim->setFlipX(true);
  anim->draw(canvas, obj->worldMatrix());
  EXPECT_LT(anim->pointWorldPosition("attack")->x, 4.0f);
}

TEST_F(SkeletonAnimationTest, RagdollUsesTheWorldsPhysicsService) {
  EXPECT_FALSE(anim->applyRagdoll());  // no physics yet
  // Creating the service on the world is enough for the component to find it; nothing is handed to
  // anim.
  auto service = std::make_unique<PhysicsWorld>(world);
  b2World& physics = service->ragdollWorld();  // ragdolls live in a world of their own
  ASSERT_TRUE(anim->applyRagdoll());
  ASSERT_NE(anim->ragdoll(), nullptr);
  EXPECT_EQ(anim->ragdoll()->bodyCount(), 6);
  EXPECT_NEAR(anim->ragdoll()->rootPosition().x, 4.0f, 1e-3);  // built where the figure stands
  EXPECT_NEAR(anim->ragdoll()->rootPosition().y, 1.95f, 0.05f);
  const float y0 = anim->ragdoll()->rootPosition().y;
  // Half a second of falling has to lower the root by more than 0.5.
  for (int i = 0; i < 30; ++i) world.step();  // the world's steps move it: no ground here
  EXPECT_LT(anim->ragdoll()->rootPosition().y, y0 - 0.5f);
  testing::RecordingCanvas canvas;
  anim->draw(canvas, obj->worldMatrix());  // drawn where the bodies are
  EXPECT_NEAR(canvas.ops[2].points[0].y, anim->ragdoll()->rootPosition().y, 1e-3);
  BlastDef blast;
  ASSERT_TRUE(anim->applyBlastRagdoll({}, blast));  // rebuilds, the old bodies go
  // Six and not twelve: the first ragdoll's bodies were destroyed when the second was built.
  EXPECT_EQ(physics.GetBodyCount(), 6);
  anim->removeRagdoll();
  EXPECT_EQ(physics.GetBodyCount(), 0);
}

TEST_F(SkeletonAnimationTest, RegionSwapWithoutACanvasSizesFromTheSpriteWhenDrawn) {
  ASSERT_TRUE(anim->setRegion("sword", "weapon/sword_3"));
  testing::RecordingCanvas canvas;
  // Registered after the swap, so the size of 0.3 x 1.2 can only be read at draw time. The
  // identity matrix below adds no scale of its own.
  canvas.addSprite("weapon/sword_3", {0.3f, 1.2f});
  world.step();
  anim->draw(canvas, Affine{});
  ASSERT_EQ(canvas.ops[5].kind, testing::DrawOp::Sprite);
  EXPECT_EQ(canvas.ops[5].sprite, canvas.findSprite("weapon/sword_3"));
  EXPECT_NEAR(canvas.ops[5].model.uniformScale(), 1.0f, 1e-4);  // full size at scale 1
}

}  // namespace
}  // namespace ink::anim
