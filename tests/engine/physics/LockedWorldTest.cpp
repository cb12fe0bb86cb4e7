// Engine systems may call back into the physics world from inside Box2D's step (a contact
// filter, a destruction listener). Box2D refuses changes then; they must be carried out
// right after the step instead of being lost.
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include "PhysicsTestScene.h"

using namespace ink;
using namespace ink::test;

namespace {

class MeddlingFilter : public b2ContactFilter {
 public:
  explicit MeddlingFilter(World& world) : world_(world) {}
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    if (world_.service<PhysicsWorld>()->box2d().IsLocked() && !done) {
      done = true;
      GameObject& spawned = world_.create("spawned");
      spawned.setPosition(Vec3{5, 5, 0});
      spawned.AddComponent<Rigidbody2D>();
      spawned.AddComponent<CircleCollider2D>(0.3f);
      spawnedId = spawned.id();
      if (victim) victim->setEnabled(false);
    }
    return b2ContactFilter::ShouldCollide(a, b);
  }
  bool done = false;
  ObjectId spawnedId;
  Collider2D* victim = nullptr;

 private:
  World& world_;
};

class LockedWorld : public PhysicsScene {};

TEST_F(LockedWorld, ChangesFromInsideTheStepApplyAfterIt) {
  MeddlingFilter filter(world);
  physics.box2d().SetContactFilter(&filter);
  box("ground", {0, 0}, {20, 1});
  GameObject& zone = box("zone", {-5, 0.5f}, {1, 1}, true);
  logContacts(zone);
  filter.victim = zone.GetComponent<BoxCollider2D>();
  // Creating the ball flags new pairs only once it moves near the ground, inside the step.
  GameObject& b = ball("ball", {0, 1.5f}, 0.1f);
  (void)b;
  for (int i = 0; i < 90 && !filter.done; ++i) steps(1);
  ASSERT_TRUE(filter.done);
  GameObject* spawned = world.get(filter.spawnedId);
  ASSERT_NE(spawned, nullptr);
  ASSERT_NE(physics.bodyOf(spawned->id()), nullptr);
  EXPECT_FALSE(filter.victim->hasFixture());
  float y = spawned->position().y;
  steps(10);
  EXPECT_LT(spawned->position().y, y - 0.1f);  // it simulates
  EXPECT_TRUE(physics.overlapPoint({-5, 0.8f}).empty());
  physics.box2d().SetContactFilter(nullptr);
}

}  // namespace
