#include <gtest/gtest.h>

#include "PhysicsTestScene.h"

using namespace ink;
using namespace ink::test;

namespace {

struct ForceCase {
  const char* label;
  float mass;
  Vec2 force;
  bool impulse;     // AddImpulse instead of AddForce
  bool beforeBody;  // pushed while the object is inactive (no live body yet)
  Vec2 velocity;    // expected afterwards
};

class Pushes : public PhysicsScene, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(Pushes, ChangeVelocityByImpulseOverMass) {
  const ForceCase& tc = GetParam();
  GameObject& o = ball("o", {0, 0}, 0.5f);
  auto* rb = o.GetComponent<Rigidbody2D>();
  rb->setGravityScale(0);
  rb->setMass(tc.mass);
  if (tc.beforeBody) o.SetActive(false);
  if (tc.impulse)
    rb->AddImpulse(tc.force);
  else
    rb->AddForce(tc.force);
  if (tc.beforeBody) o.SetActive(true);
  EXPECT_NEAR(rb->velocity().x, tc.velocity.x, 1e-4f);
  EXPECT_NEAR(rb->velocity().y, tc.velocity.y, 1e-4f);
  steps(1);
  EXPECT_NEAR(o.position().x, tc.velocity.x * GameTime::kFixedStep, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Physics, Pushes,
                         ::testing::Values(
                             // AddForce is one 50 Hz step of force: F * 0.02 / m.
                             ForceCase{"ForceUnitMass", 1, {400, 0}, false, false, {8, 0}},
                             ForceCase{"ForceHeavy", 4, {400, -100}, false, false, {2, -0.5f}},
                             ForceCase{"Impulse", 2, {3, 1}, true, false, {1.5f, 0.5f}},
                             ForceCase{"ForceWhileInactive", 2, {100, 0}, false, true, {1, 0}}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(PhysicsScene, TimeScaleScalesTheStep) {
  GameObject& o = ball("o", {0, 0}, 0.5f);
  auto* rb = o.GetComponent<Rigidbody2D>();
  rb->setGravityScale(0);
  rb->setVelocity({6, 0});
  steps(1);
  float full = o.position().x;
  EXPECT_NEAR(full, 6 * GameTime::kFixedStep, 1e-5f);

  world.time().timeScale = 0.5f;
  steps(1);
  EXPECT_NEAR(o.position().x - full, full * 0.5f, 1e-5f);

  world.time().timeScale = 0.0f;
  uint64_t stepsBefore = physics.stepCount();
  float frozenAt = o.position().x;
  rb->setGravityScale(1);
  steps(30);
  EXPECT_EQ(physics.stepCount(), stepsBefore);
  EXPECT_FLOAT_EQ(o.position().x, frozenAt);
  EXPECT_FLOAT_EQ(o.position().y, 0.0f);
  EXPECT_FLOAT_EQ(rb->velocity().x, 6.0f);  // paused, not stopped
}

TEST_F(PhysicsScene, DynamicBodyUnderAMovedParentWritesWorldPosition) {
  GameObject& parent = world.create("parent");
  parent.setPosition(Vec3{10, 5, 2});
  parent.setLocalRotation(90);
  GameObject& child = world.create("child", &parent);
  child.setLocalPosition({1, 0, 3});  // world (10, 6)
  child.AddComponent<Rigidbody2D>().setFreezeRotation(true);
  child.AddComponent<CircleCollider2D>(0.25f);
  ASSERT_NEAR(child.position().x, 10, 1e-5f);
  ASSERT_NEAR(child.position().y, 6, 1e-5f);

  steps(30);
  // Box2D's free fall after n steps: y0 - g dt² n (n + 1) / 2.
  float dt = GameTime::kFixedStep;
  float fall = 9.81f * dt * dt * 30 * 31 / 2;
  EXPECT_NEAR(child.position().x, 10, 1e-4f);
  EXPECT_NEAR(child.position().y, 6 - fall, 1e-3f);
  EXPECT_FLOAT_EQ(child.localPosition().z, 3.0f);
  // Under the parent turned by 90 degrees the fall shows as a local -x move.
  EXPECT_NEAR(child.localPosition().x, 1 - fall, 1e-3f);
  EXPECT_NEAR(child.rotation(), 90, 1e-3f);

  // Game code moves the parent: the body follows as a teleport and keeps falling from there.
  parent.setPosition(Vec3{-4, 5, 0});
  steps(1);
  ASSERT_NE(physics.bodyOf(child.id()), nullptr);
  EXPECT_NEAR(child.position().x, -4, 1e-4f);
  EXPECT_LT(child.position().y, 6 - fall);
}

TEST_F(PhysicsScene, KinematicFollowsItsObjectAndPushesDynamicOnes) {
  GameObject& kin = ball("kin", {0, 0}, 0.5f, false, BodyType::Kinematic);
  auto* krb = kin.GetComponent<Rigidbody2D>();
  // Teleported by game code.
  kin.setPosition(Vec3{3, 2, 0});
  steps(1);
  EXPECT_NEAR(krb->position().x, 3, 1e-5f);
  EXPECT_NEAR(krb->position().y, 2, 1e-5f);
  // Moved by its velocity, ignoring gravity, written back to the object.
  krb->setVelocity({-3, 0});
  steps(60);
  EXPECT_NEAR(kin.position().x, 0, 1e-3f);
  EXPECT_NEAR(kin.position().y, 2, 1e-5f);

  // Sweeps a resting dynamic box ahead of it.
  GameObject& crate = ball("crate", {-2, 2}, 0.5f);
  crate.GetComponent<Rigidbody2D>()->setGravityScale(0);
  steps(60);
  EXPECT_LT(crate.position().x, kin.position().x - 0.9f);
  EXPECT_LT(crate.position().x, -2.5f);
}

TEST_F(PhysicsScene, RemovedRigidbodyLeavesAStaticColliderAtTheEndOfTheStep) {
  GameObject& o = ball("o", {0, 0}, 0.5f);
  auto* rb = o.GetComponent<Rigidbody2D>();
  steps(10);
  float y = o.position().y;
  ASSERT_LT(y, 0.0f);
  rb->remove();
  EXPECT_TRUE(rb->removed());
  rb->setVelocity({100, 0});  // no longer acts
  rb->AddForce({0, 10000});
  steps(10);
  EXPECT_FLOAT_EQ(o.position().y, y);
  EXPECT_FLOAT_EQ(o.position().x, 0.0f);
  // Its collider stays, now static.
  EXPECT_EQ(physics.overlapPoint({0, y}).size(), 1u);
}

TEST_F(PhysicsScene, FlippedScaleMirrorsTheColliderOffset) {
  GameObject& o = world.create("fighter");
  o.AddComponent<BoxCollider2D>(Vec2{1, 1}, Vec2{2, 0});
  EXPECT_EQ(physics.overlapPoint({2, 0}).size(), 1u);
  o.setLocalScale({-1, 1});  // faces left
  steps(1);
  EXPECT_EQ(physics.overlapPoint({2, 0}).size(), 0u);
  EXPECT_EQ(physics.overlapPoint({-2, 0}).size(), 1u);
}

TEST(PhysicsTeardown, PhysicsWorldMayGoBeforeTheObjects) {
  World world;
  auto physics = std::make_unique<PhysicsWorld>(world);
  GameObject& o = world.create("o");
  o.AddComponent<Rigidbody2D>();
  o.AddComponent<BoxCollider2D>();
  world.step();
  physics.reset();
  EXPECT_EQ(world.service<PhysicsWorld>(), nullptr);
  world.step();  // the hooks are gone with it
  world.destroy(&o);
  world.flushPending();  // destruction is deferred even between steps
  EXPECT_EQ(world.objectCount(), 0u);
}

}  // namespace
