#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include "PhysicsTestScene.h"

using namespace ink;
using namespace ink::test;

namespace {

// Box2D's step profile is read by nobody, so its clock reads are left out: a busy step with
// islands, contacts and a fall still simulates, and every timing of the profile stays zero.
TEST_F(PhysicsScene, StepsWithoutBox2DsProfileClock) {
  box("Ground", {0, -1}, {20, 1});
  GameObject& a = ball("A", {0, 2}, 0.3f);
  for (int i = 0; i < 8; ++i) ball("B" + std::to_string(i), {1.0f + i, 3}, 0.3f);
  steps(60);
  EXPECT_LT(a.position().y, 2.0f);  // it fell
  const b2Profile& p = physics.box2d().GetProfile();
  for (float ms : {p.step, p.collide, p.solve, p.solveInit, p.solveVelocity, p.solvePosition, p.broadphase, p.solveTOI})
    EXPECT_EQ(ms, 0.0f);
}

}  // namespace
