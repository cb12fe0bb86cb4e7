#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include "PhysicsTestScene.h"

namespace ink::test {
namespace {

// A box of limbs dropped in the ragdoll world, as a ragdoll's bodies are.
b2Body* dropLimb(b2World& world, Vec2 at) {
  b2BodyDef bd;
  bd.type = b2_dynamicBody;
  bd.position.Set(at.x, at.y);
  b2Body* b = world.CreateBody(&bd);
  b2PolygonShape s;
  s.SetAsBox(0.3f, 0.1f);
  b2FixtureDef fd;
  fd.shape = &s;
  fd.density = 1;
  b->CreateFixture(&fd);
  return b;
}

int staticBodies(const b2World& world) {
  int n = 0;
  for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext()) n += b->GetType() == b2_staticBody;
  return n;
}

TEST_F(PhysicsScene, RagdollsLieOnACopyOfTheSceneryAndTheFightNeverMeetsThem) {
  GameObject& ground = box("ground", {0, 0}, {20, 1});
  box("pickup", {0, 1}, {2, 2}, true);                       // a trigger: nothing to lie on
  GameObject& ballObj = ball("ball", {4, 3}, 0.3f);           // living: stays in the main world
  b2World& ragdolls = physics.ragdollWorld();
  b2Body* limb = dropLimb(ragdolls, {0, 3});
  const int mainBodies = physics.box2d().GetBodyCount();
  steps(90);
  EXPECT_NEAR(limb->GetPosition().y, 0.6f, 0.02f);  // on the ground's top at 0.5, through the trigger
  EXPECT_EQ(staticBodies(ragdolls), 1);            // the ground only
  EXPECT_EQ(physics.box2d().GetBodyCount(), mainBodies);
  EXPECT_NEAR(ballObj.position().y, 0.8f, 0.02f);  // the living ball lies on the real ground

  ground.setPosition({0, -1, 0});  // the scenery moves: the copy follows, the limb falls onto it
  limb->SetAwake(true);
  steps(90);
  EXPECT_NEAR(limb->GetPosition().y, -0.4f, 0.02f);
  EXPECT_EQ(staticBodies(ragdolls), 1);
  world.destroy(&ground);  // and goes with it
  steps(30);
  EXPECT_EQ(staticBodies(ragdolls), 0);
  EXPECT_LT(limb->GetPosition().y, -1.0f);
}

TEST_F(PhysicsScene, RagdollWorldCopiesNothingWhileNoRagdollLies) {
  box("ground", {0, 0}, {20, 1});
  steps(10);
  EXPECT_EQ(physics.ragdollWorld().GetBodyCount(), 0);
  b2Body* limb = dropLimb(physics.ragdollWorld(), {0, 3});
  steps(1);
  EXPECT_EQ(physics.ragdollWorld().GetBodyCount(), 2);
  EXPECT_LT(limb->GetPosition().y, 3.0f);  // stepped with the world
}

}  // namespace
}  // namespace ink::test
