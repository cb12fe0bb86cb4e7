/*
 * Slides a figure through an AfterimageTrail and reads back what the trail draws from a recording
 * canvas. The trail is updated while off, switched on for ten steps, drawn, then switched off and
 * drawn again. The snapshot count and the recorded ops are checked along the way, and the ops are
 * cleared before each draw so that they hold that draw alone.
 */
#include <gtest/gtest.h>

#include "AnimTestUtil.h"
#include "RecordingCanvas.h"
#include "engine/anim/AfterimageTrail.h"
#include "engine/anim/SkeletonRenderer.h"

namespace ink::anim {
namespace {

using testing::DrawOp;

TEST(AfterimageTrailTest, LeavesFadingPosesBehindAMovingFigureAndClearsWhenOff) {
  auto data = testing::loadFixture("mini.json");
  ASSERT_TRUE(data);
  Skeleton sk(data);
  AfterimageDef def;
  def.count = 4;
  def.interval = 0.05f;
  def.lifetime = 0.2f;
  AfterimageTrail trail(def);
  testing::RecordingCanvas canvas;
  canvas.addSprite("weapon/sword_1", {0.2f, 1.0f});

  trail.update(0.05f, sk);
  EXPECT_EQ(trail.size(), 0);  // off: nothing is kept
  trail.setEnabled(true);
  for (int i = 0; i < 10; ++i) {  // the figure slides right 0.5 units per step
    sk.position.x = 0.5f * static_cast<float>(i);
    sk.updateWorldTransform();
    trail.update(0.05f, sk);
  }
  EXPECT_EQ(trail.size(), 4);
  canvas.ops.clear();
  trail.draw(canvas, sk);
  // Four snapshots of 7 slots, oldest first: older ones further left and fainter.
  ASSERT_EQ(canvas.ops.size(), 4u * 7u);
  // Each snapshot fills seven consecutive ops, so ops 0, 7, 14 and 21 show the same slot in
  // successive poses.
  for (int k = 1; k < 4; ++k) {
    const DrawOp& older = canvas.ops[(k - 1) * 7];
    const DrawOp& newer = canvas.ops[k * 7];
    EXPECT_LT(older.points[0].x, newer.points[0].x);
    EXPECT_LT(older.color.a, newer.color.a);
  }
  EXPECT_LT(canvas.ops.back().points[0].x, 4.5f + 1e-4f);
  EXPECT_NEAR(trail.alphaAt(0.0f), def.startAlpha, 1e-6);
  EXPECT_EQ(trail.alphaAt(def.lifetime), 0.0f);

  trail.setEnabled(false);
  EXPECT_EQ(trail.size(), 0);
  canvas.ops.clear();
  trail.draw(canvas, sk);
  EXPECT_TRUE(canvas.ops.empty());
}

}  // namespace
}  // namespace ink::anim
