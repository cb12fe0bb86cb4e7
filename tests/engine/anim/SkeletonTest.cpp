/*
 * Poses a Skeleton directly, with no game object or world, and checks both its bones' world
 * transforms and the operations the renderer issues for it. The fixture loads mini.json and
 * registers two swords on a recording canvas. Tests change flip, tint, alpha, skin, attachments or
 * bone locals, then update or draw again before reading the result. Expected positions are worked
 * out from the fixture's bone lengths, so editing mini.json means editing these numbers.
 */
#include <gtest/gtest.h>

#include "AnimTestUtil.h"
#include "RecordingCanvas.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonRenderer.h"

namespace ink::anim {
namespace {

using testing::DrawOp;
using testing::RecordingCanvas;

class SkeletonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data = testing::loadFixture("mini.json");
    ASSERT_TRUE(data);
    sk = std::make_unique<Skeleton>(data);
    canvas.addSprite("weapon/sword_1", {0.4f, 2.0f});
    canvas.addSprite("weapon/sword_5", {0.5f, 1.5f});
  }
  // Empties the canvas first so that op indices match slots, and updates transforms before
  // rendering so that the latest changes show. The list is returned by value, which lets a test
  // keep one drawing and compare it with the next.
  std::vector<DrawOp> draw() {
    canvas.ops.clear();
    sk->updateWorldTransform();
    drawSkeleton(canvas, *sk);
    return canvas.ops;
  }
  SkeletonDataPtr data;
  std::unique_ptr<Skeleton> sk;
  RecordingCanvas canvas;
};

TEST_F(SkeletonTest, SetupPoseStandsOnItsFeetAboutTwoUnitsTall) {
  const Bone& head = *sk->findBone("head");
  // Along the head bone's own x axis, which points up in the setup pose: hip 0.95, torso 0.6 and
  // head 0.42 add up to 1.97.
  Vec2 top = head.world.apply({0.42f, 0});
  EXPECT_NEAR(top.x, 0.0f, 1e-5);
  EXPECT_NEAR(top.y, 0.95f + 0.6f + 0.42f, 1e-5);
  Vec2 foot = sk->findBone("legL")->world.apply({0.95f, 0});
  // The leg is 0.95 long and leans 10 degrees, so its foot ends about 0.014 above the ground.
  EXPECT_NEAR(foot.y, 0.95f - 0.95f * std::cos(10 * kDegToRad), 1e-4);
}

TEST_F(SkeletonTest, DrawsSlotsInOrderAsLimbsCirclesAndSprites) {
  auto ops = draw();
  ASSERT_EQ(ops.size(), 7u);
  EXPECT_EQ(ops[0].kind, DrawOp::Line);  // armL, at the back
  EXPECT_EQ(ops[3].kind, DrawOp::Circle);
  EXPECT_NEAR(ops[3].size, 0.2f, 1e-5);
  EXPECT_EQ(ops[5].kind, DrawOp::Sprite);
  EXPECT_EQ(ops[5].sprite, canvas.findSprite("weapon/sword_1"));
  EXPECT_NEAR(ops[0].size, 0.12f, 1e-5);
  EXPECT_EQ(ops[0].color, Color::black());
  // The region is drawn 0.2 x 1.0 from a 0.4 x 2.0 sprite.
  EXPECT_NEAR(ops[5].model.uniformScale(), std::sqrt(0.5f * 0.5f), 1e-4);
}

TEST_F(SkeletonTest, FlipMirrorsAboutTheRootAndKeepsSizes) {
  sk->position = {3, 0};
  auto plain = draw();
  auto hand = *sk->pointPosition("attack");
  sk->flipX = true;
  auto flipped = draw();
  auto handFlipped = *sk->pointPosition("attack");
  // Mirrored about x = 3, not about 0: a hand at 3.4 would land at 2.6.
  EXPECT_NEAR(handFlipped.x - 3, -(hand.x - 3), 1e-5);
  EXPECT_NEAR(handFlipped.y, hand.y, 1e-5);
  for (size_t i = 0; i < plain.size(); ++i) {
    // The mirrored transform has a negative determinant, and that sign must not get into widths or
    // radii.
    EXPECT_NEAR(flipped[i].size, plain[i].size, 1e-5);
    // Sprites record no points, so the sword is checked by its determinant below.
    for (size_t p = 0; p < plain[i].points.size(); ++p) {
      EXPECT_NEAR(flipped[i].points[p].x - 3, -(plain[i].points[p].x - 3), 1e-5);
      EXPECT_NEAR(flipped[i].points[p].y, plain[i].points[p].y, 1e-5);
    }
  }
  EXPECT_LT(flipped[5].model.determinant(), 0.0f);  // the sword sprite is mirrored too
}

TEST_F(SkeletonTest, AlphaAndSlotTintMultiplyColours) {
  sk->setAlpha(0.5f);
  ASSERT_TRUE(sk->setSlotTint("head", Color(0, 0, 1, 1)));
  EXPECT_FALSE(sk->setSlotTint("nope", Color::white()));
  auto ops = draw();
  EXPECT_FLOAT_EQ(ops[0].color.a, 0.5f);
  EXPECT_EQ(ops[5].color, Color(1, 1, 1, 0.5f));  // white sprite, half alpha
  ASSERT_TRUE(sk->setSkin("blue"));
  ops = draw();
  // The tint set before the skin change still applies: it removes red and green from 2040FF and
  // keeps the full blue.
  Color blueHead = Color::hex(0x2040FF) * Color(0, 0, 1, 1);
  EXPECT_EQ(ops[3].color, blueHead.withAlpha(0.5f));
  sk->setAlpha(0.0f);
  EXPECT_TRUE(draw().empty());  // fully faded draws nothing
}

TEST_F(SkeletonTest, RegionSwapUsesTheSpritesFullSizeTimesScale) {
  // The sprite's 0.5 x 1.5 halves to 0.25 x 0.75.
  AttachmentPtr sword5 = makeRegionAttachment(canvas, "weapon/sword_5", data->scale * 0.5f);
  ASSERT_NE(sword5, nullptr);
  EXPECT_FLOAT_EQ(sword5->width, 0.25f);
  EXPECT_FLOAT_EQ(sword5->height, 0.75f);
  EXPECT_EQ(makeRegionAttachment(canvas, "weapon/none", 1.0f), nullptr);
  ASSERT_TRUE(sk->setSlotAttachment("sword", sword5));
  EXPECT_FALSE(sk->setSlotAttachment("nope", sword5));
  auto ops = draw();
  ASSERT_EQ(ops[5].kind, DrawOp::Sprite);
  EXPECT_EQ(ops[5].sprite, canvas.findSprite("weapon/sword_5"));
  // Drawn at half its natural size, pivot on the hand bone's origin.
  EXPECT_NEAR(ops[5].model.uniformScale(), 0.5f, 1e-4);
  Vec2 pivot = ops[5].model.apply({0, 0});
  Vec2 shoulder = sk->findBone("armR")->world.apply({0, 0});
  EXPECT_NEAR(pivot.x, shoulder.x, 1e-5);
  EXPECT_NEAR(pivot.y, shoulder.y, 1e-5);
}

TEST_F(SkeletonTest, WrittenBoneLocalsMoveTheWorldPose) {
  Bone& hip = *sk->findBone("hip");
  // The head's own locals are untouched. It moves because its parent does, once the update has
  // run: 0.95 - 1.0 + 0.6 gives 0.55.
  hip.x += 0.5f;
  hip.y -= 1.0f;
  sk->updateWorldTransform();
  Vec2 headBase = sk->findBone("head")->world.apply({0, 0});
  EXPECT_NEAR(headBase.x, 0.5f, 1e-5);
  EXPECT_NEAR(headBase.y, 0.95f - 1.0f + 0.6f, 1e-5);
}

}  // namespace
}  // namespace ink::anim
