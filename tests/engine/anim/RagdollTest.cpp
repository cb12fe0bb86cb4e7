#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include "AnimTestUtil.h"
#include "engine/anim/Ragdoll.h"

namespace ink::anim {
namespace {

class RagdollTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data = testing::loadFixture("mini.json");
    ASSERT_TRUE(data);
    sk = std::make_unique<Skeleton>(data);
    sk->position = {0, 0.05f};
    sk->updateWorldTransform();
    ground = addBox({0, -0.5f}, {50, 0.5f}, 0x0001, b2_staticBody);
  }
  b2Body* addBox(Vec2 at, Vec2 half, uint16_t category, b2BodyType type) {
    b2BodyDef bd;
    bd.type = type;
    bd.position.Set(at.x, at.y);
    b2Body* b = world.CreateBody(&bd);
    b2PolygonShape s;
    s.SetAsBox(half.x, half.y);
    b2FixtureDef fd;
    fd.shape = &s;
    fd.density = 1;
    fd.filter.categoryBits = category;
    b->CreateFixture(&fd);
    return b;
  }
  void step(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) world.Step(1.0f / 60, 8, 3);
  }
  float meanX(const Ragdoll& r) {
    float sum = 0;
    for (size_t i = 0; i < sk->bones().size(); ++i)
      if (b2Body* b = r.bodyOf(static_cast<int>(i))) sum += b->GetPosition().x;
    return sum / r.bodyCount();
  }
  b2World world{b2Vec2(0, -10)};
  b2Body* ground = nullptr;
  SkeletonDataPtr data;
  std::unique_ptr<Skeleton> sk;
};

TEST_F(RagdollTest, OneBodyPerBoneJoinedToItsParentFallingOntoTheGround) {
  {
    sk->position = {0, 1.0f};  // dropped from 1 unit up
    sk->updateWorldTransform();
    Ragdoll r(world, *sk, RagdollDef{});
    EXPECT_EQ(r.bodyCount(), 6);  // every bone but the zero-length root at the feet
    EXPECT_EQ(r.jointCount(), 5);
    EXPECT_EQ(r.rootBody(), r.bodyOf(data->findBone("hip")));
    EXPECT_TRUE(sk->physicsDriven);
    float mass = 0;
    for (int i = 0; i < 7; ++i)
      if (b2Body* b = r.bodyOf(i)) mass += b->GetMass();
    EXPECT_NEAR(mass, RagdollDef{}.totalMass, 1e-2);
    step(3.0f);
    EXPECT_LT(r.rootPosition().y, 1.0f);                                         // the hip came down from 1.95...
    for (int i = 1; i < 7; ++i) EXPECT_GT(r.bodyOf(i)->GetPosition().y, -0.1f);  // ...onto the ground
    // Drawing follows the bodies.
    r.sync();
    const Bone& hip = *sk->findBone("hip");
    EXPECT_NEAR(hip.world.tx, r.rootPosition().x, 1e-4);
    EXPECT_NEAR(hip.world.ty, r.rootPosition().y, 1e-4);
    sk->updateWorldTransform();  // ignored while the ragdoll drives the bones
    EXPECT_NEAR(hip.world.ty, r.rootPosition().y, 1e-4);
  }
  EXPECT_FALSE(sk->physicsDriven);
  EXPECT_EQ(world.GetBodyCount(), 1);  // only the ground is left
}

TEST_F(RagdollTest, HitsOnlyTheGroundCategory) {
  // A crate of another category under the figure does not hold it up.
  addBox({0, 1.0f}, {2, 0.1f}, 0x0002, b2_staticBody);
  sk->position = {0, 1.5f};
  sk->updateWorldTransform();
  Ragdoll r(world, *sk, RagdollDef{});
  step(2.0f);
  EXPECT_LT(r.rootPosition().y, 1.0f);
  for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
    if (!c->IsTouching()) continue;
    b2Body* a = c->GetFixtureA()->GetBody();
    b2Body* b = c->GetFixtureB()->GetBody();
    EXPECT_TRUE(a == ground || b == ground) << "ragdoll bodies touched something other than the ground";
  }
}

TEST_F(RagdollTest, RootPushThrowsTheBodyAndGravityScaleApplies) {
  Ragdoll still(world, *sk, RagdollDef{});
  b2World world2(b2Vec2(0, -10));
  Skeleton sk2(data);
  sk2.position = {0, 0.05f};
  Ragdoll pushed(world2, sk2, RagdollDef{});
  pushed.applyForceToRoot({-0.7f * 12000, 1.5f * 12000});  // a strong death throw
  for (int i = 0; i < 30; ++i) {
    world.Step(1.0f / 60, 8, 3);
    world2.Step(1.0f / 60, 8, 3);
  }
  EXPECT_LT(pushed.rootPosition().x, still.rootPosition().x - 0.5f);
  EXPECT_GT(pushed.rootPosition().y, still.rootPosition().y + 0.5f);

  pushed.setGravityScale(0.0f);
  b2Vec2 v = pushed.rootBody()->GetLinearVelocity();
  world2.Step(1.0f / 60, 8, 3);
  EXPECT_NEAR(pushed.rootBody()->GetLinearVelocity().y, v.y, 0.5f);  // no gravity, only joints pull
}

TEST_F(RagdollTest, BlastPushesEveryBodyAwayAndFreezesRotation) {
  BlastDef blast;
  blast.awayToLeft = true;
  blast.seed = 7;
  Ragdoll r(world, *sk, RagdollDef{}, blast);
  std::vector<float> angles;
  for (int i = 1; i < 7; ++i) angles.push_back(r.bodyOf(i)->GetAngle());
  const float x0 = meanX(r);
  world.Step(1.0f / 60, 8, 3);
  for (int i = 1; i < 7; ++i) {
    EXPECT_TRUE(r.bodyOf(i)->IsFixedRotation());
    EXPECT_LT(r.bodyOf(i)->GetLinearVelocity().x, 0.0f) << "bone " << i;
    EXPECT_GT(r.bodyOf(i)->GetLinearVelocity().y, 0.0f) << "bone " << i;
  }
  step(0.5f);
  EXPECT_LT(meanX(r), x0);
  for (int i = 1; i < 7; ++i) EXPECT_FLOAT_EQ(r.bodyOf(i)->GetAngle(), angles[i - 1]);
}

TEST_F(RagdollTest, FlippedFigureKeepsItsPoseWhenBuilt) {
  sk->flipX = true;
  sk->updateWorldTransform();
  std::vector<Affine> before;
  for (const Bone& b : sk->bones()) before.push_back(b.world);
  Ragdoll r(world, *sk, RagdollDef{});
  r.sync();
  for (size_t i = 1; i < before.size(); ++i) {
    const Affine& a = before[i];
    const Affine& b = sk->bones()[i].world;
    for (float d : {a.a - b.a, a.b - b.b, a.c - b.c, a.d - b.d, a.tx - b.tx, a.ty - b.ty}) EXPECT_NEAR(d, 0.0f, 1e-4);
  }
}

}  // namespace
}  // namespace ink::anim

namespace ink::anim {
namespace {

// Blasted limbs hang on short ropes: they drift apart from their joints, but not away.
TEST_F(RagdollTest, BlastLimbsComeLooseButStayTogether) {
  BlastDef blast;
  blast.seed = 3;
  Ragdoll r(world, *sk, RagdollDef{}, blast);
  auto gaps = [&] {
    std::vector<float> out;
    for (b2Joint* j = world.GetJointList(); j; j = j->GetNext()) {
      const b2Vec2 d = j->GetAnchorA() - j->GetAnchorB();
      out.push_back(d.Length());
    }
    return out;
  };
  step(0.4f);
  float widest = 0;
  for (float g : gaps()) {
    EXPECT_LE(g, blast.looseness + 0.02f);
    widest = std::max(widest, g);
  }
  EXPECT_GT(widest, 0.05f);  // not one stiff piece
}

}  // namespace
}  // namespace ink::anim
