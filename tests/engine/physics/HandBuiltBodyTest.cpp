// Bodies built straight in Box2D by engine systems (ragdoll bones) take part in contacts and
// ray casts once registered under an object, and are ignored otherwise.
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include "PhysicsTestScene.h"

using namespace ink;
using namespace ink::test;

namespace {

TEST_F(PhysicsScene, RegisteredHandBuiltBodyReportsUnderItsObject) {
  GameObject& corpse = world.create("corpse");
  logContacts(corpse);
  b2BodyDef def;
  def.type = b2_staticBody;
  b2Body* slab = physics.box2d().CreateBody(&def);
  b2PolygonShape shape;
  shape.SetAsBox(2, 0.25f);
  b2FixtureDef fd;
  fd.shape = &shape;
  fd.filter.categoryBits = physics.categoryBits("Default");
  fd.filter.maskBits = physics.maskBits("Default");
  slab->CreateFixture(&fd);

  GameObject& b = ball("ball", {0, 1}, 0.25f);
  logContacts(b);
  // Unregistered: the ball lands on it but nobody hears about it, and rays pass through.
  steps(60);
  EXPECT_TRUE(log.empty());
  EXPECT_NEAR(b.position().y, 0.5f, 0.05f);
  EXPECT_EQ(physics.raycast({1, 3}, {0, -1}, 5).object, nullptr);

  b.setPosition(Vec3{0, 1, 0});
  steps(1);  // lifted off while still unknown
  physics.registerBody(slab, corpse.id());
  steps(60);
  EXPECT_EQ(sorted(log), (std::vector<std::string>{"ball collision-enter corpse", "corpse collision-enter ball"}));
  RaycastHit2D hit = physics.raycast({1, 3}, {0, -1}, 5);
  EXPECT_EQ(hit.object, &corpse);
  EXPECT_EQ(hit.collider, nullptr);
  EXPECT_NEAR(hit.point.y, 0.25f, 1e-4f);

  physics.unregisterBody(slab);
  physics.box2d().DestroyBody(slab);
  steps(60);
  EXPECT_LT(b.position().y, -1.0f);  // falls through where the slab was
}

}  // namespace
