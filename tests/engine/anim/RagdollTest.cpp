/*
 * Builds ragdolls from posed skeletons in a real Box2D world and checks their bodies, joints,
 * mass, motion and sleep. A test typically places the skeleton, updates its world transforms,
 * constructs the Ragdoll from that pose, steps the world, and calls sync() before it reads the
 * bones back. The fixture shares one world, a ground box and a small skeleton; the welding tests
 * bring a fighter's skeleton into that same world. Stepping is left to the tests, so anything done
 * per frame, such as settle(), has to be called by them after each step.
 */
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
    // Centre -0.5 with half height 0.5 puts the ground's surface at y = 0, the level the height
    // checks count from.
    ground = addBox({0, -0.5f}, {50, 0.5f}, 0x0001, b2_staticBody);
  }
  // Takes half extents, as SetAsBox does. Only the category bits are set; the mask keeps Box2D's
  // default of accepting everything, so whether a ragdoll collides with the box is decided by the
  // ragdoll's own filter. The world owns the returned body.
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
  // Runs whole frames of 1/60 s and drops any remainder: 0.5 s gives 30 steps.
  void step(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) world.Step(1.0f / 60, 8, 3);
  }
  // Sums per bone but divides by the number of bodies, so it is a true mean only while no two
  // bones share a body. Welded bones answer with their carrier's body and would count it twice.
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

// The inner block ends the ragdoll's life before the last two checks, which look at what its
// destructor leaves behind: the skeleton released from physics and the bodies gone from the world.
TEST_F(RagdollTest, OneBodyPerBoneJoinedToItsParentFallingOntoTheGround) {
  {
    sk->position = {0, 1.0f};  // dropped from 1 unit up
    sk->updateWorldTransform();
    Ragdoll r(world, *sk, RagdollDef{});
    EXPECT_EQ(r.bodyCount(), 6);  // every bone but the zero-length root at the feet
    EXPECT_EQ(r.jointCount(), 5);
    // The root bone has no body, so its child, the hip, takes over as the ragdoll's root.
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
  // The crate's top is at 1.1 and the feet start at 1.5, so the whole figure has to fall through
  // it to reach the ground.
  sk->position = {0, 1.5f};
  sk->updateWorldTransform();
  Ragdoll r(world, *sk, RagdollDef{});
  step(2.0f);
  EXPECT_LT(r.rootPosition().y, 1.0f);
  for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
    // Box2D lists a contact as soon as the bounding boxes of two fixtures overlap; only a touching
    // one means the shapes really met. Two limbs touching each other would fail the check below as
    // well.
    if (!c->IsTouching()) continue;
    b2Body* a = c->GetFixtureA()->GetBody();
    b2Body* b = c->GetFixtureB()->GetBody();
    EXPECT_TRUE(a == ground || b == ground) << "ragdoll bodies touched something other than the ground";
  }
}

TEST_F(RagdollTest, RootPushThrowsTheBodyAndGravityScaleApplies) {
  Ragdoll still(world, *sk, RagdollDef{});
  // A second world with the same gravity and start height leaves the push as the difference
  // between the two figures, and keeps them from meeting.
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
  // Copied by value, because GetLinearVelocity returns a reference to the live velocity, which the
  // next step changes.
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
  // Bone 0 has no body, so bone i's angle is stored at index i - 1.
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
  // Overwrites the bones' world transforms from the bodies, so the comparison below is a round
  // trip from pose to bodies and back. A mirrored figure would show a lost flip in the signs of
  // the matrix terms.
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
    // The two anchors are the same joint point as seen from each body, in world space; their
    // distance is how far the limb has come loose. This world holds no joints but the ragdoll's.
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

namespace ink::anim {
namespace {

// Loads by full path because loadFixture looks only in the test folder. The result is null when
// loading fails, so callers assert on it first.
SkeletonDataPtr loadFighter() {
  return loadSkeletonFile(std::string(INKBLADE_ASSET_DIR) + "/skeletons/enemy/0.json").data;
}

// A fighter's figure with its short and stiff bones welded, as a corpse is built.
RagdollDef weldedDef() {
  RagdollDef def;
  def.weldShorterThan = 0.2f;
  def.weldRangeUpTo = 20.0f;
  return def;
}

// One row of welding thresholds with the counts they must give; 0 turns a rule off. Joints are one
// fewer than bodies, as the bodies form a single tree. The short-bone rule removes 5 of the 18
// bodies and the stiff-joint rule 2, and since they pick different bones, both together leave 18 -
// 5 - 2 = 11.
struct WeldCase {
  const char* label;
  float shorterThan, rangeUpTo;
  int bodies, joints;
};

// RagdollTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class RagdollWeld : public RagdollTest, public ::testing::WithParamInterface<WeldCase> {};

TEST_P(RagdollWeld, ShortAndStiffBonesRideOnTheirParentsKeepingMassAndPose) {
  const WeldCase& c = GetParam();
  SkeletonDataPtr fighter = loadFighter();
  ASSERT_TRUE(fighter);
  Skeleton s(fighter);
  s.position = {0, 0.05f};
  s.updateWorldTransform();
  std::vector<Affine> before;
  for (const Bone& b : s.bones()) before.push_back(b.world);
  RagdollDef def;
  def.weldShorterThan = c.shorterThan;
  def.weldRangeUpTo = c.rangeUpTo;
  Ragdoll r(world, s, def);
  EXPECT_EQ(r.bodyCount(), c.bodies) << c.label;
  EXPECT_EQ(r.jointCount(), c.joints) << c.label;
  float mass = 0;
  // Walks the world's bodies rather than the bones, so a body shared by welded bones is counted
  // once. The static ground is in the list too but has zero mass.
  for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) mass += b->GetMass();
  EXPECT_NEAR(mass, def.totalMass, 1e-2) << c.label;  // every box still weighs in
  r.sync();
  for (size_t i = 1; i < before.size(); ++i) {  // built where the figure stood
    const Affine& a = before[i];
    const Affine& b = s.bones()[i].world;
    for (float d : {a.a - b.a, a.b - b.b, a.c - b.c, a.d - b.d, a.tx - b.tx, a.ty - b.ty}) EXPECT_NEAR(d, 0.0f, 1e-4) << i;
  }
}

// The test name is the label's first four letters, because gtest allows no spaces or commas in
// names and needs each to be unique. A new label must differ from the others within those four.
INSTANTIATE_TEST_SUITE_P(Cases, RagdollWeld,
                         ::testing::Values(WeldCase{"none", 0, 0, 18, 17},
                                           WeldCase{"neck, hands, feet", 0.2f, 0, 13, 12},
                                           WeldCase{"weapons", 0, 20, 16, 15},
                                           WeldCase{"both", 0.2f, 20, 11, 10}),
                         [](const auto& info) { return std::string(info.param.label).substr(0, 4); });

TEST_F(RagdollTest, WeldedBoneStaysFixedOnItsCarrierAndTheJointBelowTakesItsRange) {
  SkeletonDataPtr fighter = loadFighter();
  ASSERT_TRUE(fighter);
  Skeleton s(fighter);
  s.position = {0, 1.0f};
  s.updateWorldTransform();
  Ragdoll r(world, s, weldedDef());
  const int shin = fighter->findBone("shinL"), foot = fighter->findBone("footL"), head = fighter->findBone("head");
  EXPECT_EQ(r.bodyOf(foot), r.bodyOf(shin));
  // The foot's transform in the shin's frame, which stays constant however the pair tumbles as
  // long as the weld is rigid.
  const Affine start = s.findBone("shinL")->world.inverse() * s.findBone("footL")->world;
  step(2.0f);
  r.sync();
  const Affine now = s.findBone("shinL")->world.inverse() * s.findBone("footL")->world;
  for (float d : {start.a - now.a, start.b - now.b, start.tx - now.tx, start.ty - now.ty}) EXPECT_NEAR(d, 0.0f, 1e-4);
  // The head hangs from the spine now, with the neck's 20 degrees each way added to its own 25.
  int headJoints = 0;
  for (b2Joint* j = world.GetJointList(); j; j = j->GetNext()) {
    // The carrier is body A and the hanging part body B, so this picks the joint the head hangs
    // from.
    if (j->GetBodyB() != r.bodyOf(head)) continue;
    ++headJoints;
    auto* hinge = static_cast<b2RevoluteJoint*>(j);
    EXPECT_EQ(j->GetBodyA(), r.bodyOf(fighter->findBone("spine")));
    // 20 + 25 = 45 degrees each way, so 90 from limit to limit.
    EXPECT_NEAR(hinge->GetUpperLimit() - hinge->GetLowerLimit(), 90.0f * kDegToRad, 1e-4);
  }
  EXPECT_EQ(headJoints, 1);
}

TEST_F(RagdollTest, RestingRagdollFallsAsleepOnlyOnceItHasLainStill) {
  RagdollDef def;
  def.restSpeed = 0.1f;
  def.restTurn = 10.0f;
  def.restTime = 0.25f;
  sk->position = {0, 1.0f};
  sk->updateWorldTransform();
  Ragdoll r(world, *sk, def);
  b2World plainWorld(b2Vec2(0, -10));
  Skeleton plainSkeleton(data);
  plainSkeleton.position = {0, 1.0f};
  Ragdoll plain(plainWorld, plainSkeleton, RagdollDef{});
  float firstAsleep = -1;
  for (int i = 0; i < 180; ++i) {
    world.Step(1.0f / 60, 8, 3);
    plainWorld.Step(1.0f / 60, 8, 3);
    r.settle(1.0f / 60);
    plain.settle(1.0f / 60);
    if (firstAsleep < 0 && r.asleep()) firstAsleep = static_cast<float>(i + 1) / 60;
  }
  // Falling 1 unit under gravity 10 takes sqrt(2 / 10), about 0.45 s, and the 0.25 s of rest comes
  // on top, so sleep is due at about 0.7 s at the earliest.
  EXPECT_GT(firstAsleep, 0.5f);  // not in the air: the fall from 1 unit up takes that long
  EXPECT_LT(firstAsleep, 3.0f);
  EXPECT_TRUE(r.asleep());
  EXPECT_FALSE(plain.asleep());  // no rest speed: only Box2D's own sleep, off in this world
  EXPECT_GT(r.rootPosition().y, -0.1f);
}

}  // namespace
}  // namespace ink::anim
