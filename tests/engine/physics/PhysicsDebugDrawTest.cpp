#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "PhysicsTestScene.h"
#include "engine/physics/PhysicsDebugDraw.h"
#include "engine/render/OffscreenTarget.h"

using namespace ink;
using namespace ink::test;

namespace {

bool near(Color c, Color want) {
  return std::abs(c.r - want.r) < 0.08f && std::abs(c.g - want.g) < 0.08f && std::abs(c.b - want.b) < 0.08f;
}

TEST_F(PhysicsScene, DebugDrawOutlinesBodiesByKindAndMarksContacts) {
  box("ground", {0, 0}, {10, 1});
  ball("crate", {-2, 0.9f}, 0.4f);
  box("pickup", {2, 1}, {1, 1}, true);
  GameObject& kin = ball("lift", {0, 3}, 0.5f, false, BodyType::Kinematic);
  (void)kin;
  steps(30);  // the crate settles on the ground

  OffscreenTarget target(640, 400);
  ASSERT_TRUE(target.valid());
  Canvas& canvas = target.canvas();
  canvas.clear(Color::black());
  // 50 pixels per unit, world origin at (320, 300), y up.
  canvas.setView(Affine{50, 0, 0, -50, 320, 300});
  PhysicsDebugStyle style;
  style.lineWidth = 0.08f;
  style.contactRadius = 0.1f;
  PhysicsDebugDraw::draw(physics, canvas, style);
  target.finish();
  if (const char* dir = std::getenv("INKBLADE_SHOT_DIR")) target.savePng(std::string(dir) + "/physics_debug.png");

  auto px = [&](Vec2 w) { return target.pixel(static_cast<int>(320 + w.x * 50), static_cast<int>(300 - w.y * 50)); };
  EXPECT_TRUE(near(px({0, 0.5f}), style.staticColor));           // ground's top edge
  EXPECT_TRUE(near(px({2.5f, 1}), style.sensorColor));           // trigger's right edge
  EXPECT_TRUE(near(px({0, 3.5f}), style.kinematicColor));        // top of the kinematic circle
  EXPECT_TRUE(near(px({-2, 0.5f + 0.8f}), style.dynamicColor));  // top of the resting crate
  EXPECT_TRUE(near(px({-2, 0.5f}), style.contactColor));         // where it touches the ground
  EXPECT_TRUE(near(px({2, 1}), Color::black()));                 // outlines only
}

}  // namespace
