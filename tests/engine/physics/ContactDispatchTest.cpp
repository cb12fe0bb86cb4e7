#include <gtest/gtest.h>

#include "PhysicsTestScene.h"
#include "engine/core/ObjectRef.h"

using namespace ink;
using namespace ink::test;

namespace {

struct TriggerCase {
  const char* label;
  bool ballTrigger;
  bool zoneTrigger;
  BodyType zoneBody;  // Static = no Rigidbody2D on the zone
};

class TriggerPairs : public PhysicsScene, public ::testing::WithParamInterface<TriggerCase> {};

// A ball flies through a zone: both sides hear one enter, then one exit, in that order.
TEST_P(TriggerPairs, EnterThenExitOnBothSides) {
  const TriggerCase& tc = GetParam();
  GameObject& b = ball("ball", {-3, 0}, 0.25f, tc.ballTrigger);
  b.GetComponent<Rigidbody2D>()->setGravityScale(0);
  b.GetComponent<Rigidbody2D>()->setVelocity({6, 0});
  GameObject& zone = world.create("zone");
  if (tc.zoneBody != BodyType::Static) {
    zone.AddComponent<Rigidbody2D>(tc.zoneBody).setGravityScale(0);
  }
  zone.AddComponent<BoxCollider2D>(Vec2{1, 1}, Vec2{}, tc.zoneTrigger);
  logContacts(b);
  logContacts(zone);

  steps(25);  // ball centre at x = -0.5: inside
  EXPECT_EQ(sorted(log), (std::vector<std::string>{"ball trigger-enter zone", "zone trigger-enter ball"}));
  log.clear();
  steps(40);
  EXPECT_EQ(sorted(log), (std::vector<std::string>{"ball trigger-exit zone", "zone trigger-exit ball"}));
}

INSTANTIATE_TEST_SUITE_P(Physics, TriggerPairs,
                         ::testing::Values(TriggerCase{"StaticTriggerZone", false, true, BodyType::Static},
                                           TriggerCase{"TriggerBallSolidZone", true, false, BodyType::Static},
                                           TriggerCase{"TriggerThroughTrigger", true, true, BodyType::Static},
                                           TriggerCase{"TriggerThroughDynamicTrigger", true, true, BodyType::Dynamic}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(PhysicsScene, SolidContactEntersOnLandingAndExitsWhenLifted) {
  GameObject& ground = box("ground", {0, 0}, {20, 1});
  GameObject& b = ball("ball", {0, 1.5f}, 0.5f);
  logContacts(ground);
  logContacts(b);
  steps(60);
  EXPECT_EQ(sorted(log), (std::vector<std::string>{"ball collision-enter ground", "ground collision-enter ball"}));
  EXPECT_NEAR(b.position().y, 1.0f, 0.05f);  // resting on the top face at y = 0.5
  log.clear();
  b.setPosition(Vec3{0, 5, 0});  // game code lifts it: a teleport
  steps(1);
  EXPECT_EQ(sorted(log), (std::vector<std::string>{"ball collision-exit ground", "ground collision-exit ball"}));
}

// Destroys whatever enters it, and itself, from inside the handler.
struct Shredder : Behaviour {
  int* entered;
  explicit Shredder(int* e) : entered(e) {}
  void OnTriggerEnter2D(GameObject& other) override {
    ++*entered;
    world().destroy(&other);
    world().destroy(&gameObject());
  }
};

TEST_F(PhysicsScene, DestroyingInsideTheHandlerIsSafeAndEndsDelivery) {
  int entered = 0;
  GameObject& zone = box("zone", {0, 0}, {2, 2}, true);
  zone.AddComponent<Shredder>(&entered);
  ObjectRef zoneRef(zone);
  std::vector<ObjectRef> balls;
  for (int i = 0; i < 3; ++i) {
    GameObject& b = ball("ball" + std::to_string(i), {-0.5f + 0.5f * i, 0}, 0.2f);
    b.GetComponent<Rigidbody2D>()->setGravityScale(0);
    logContacts(b);
    balls.emplace_back(b);
  }
  // A second static trigger that only ball1 touches; static pairs never meet each other.
  GameObject& watch = box("watch", {0, 0.25f}, {0.2f, 0.2f}, true);
  logContacts(watch);
  steps(1);
  EXPECT_EQ(entered, 3);  // destruction waits for the end of the step, so all three report
  EXPECT_FALSE(zoneRef.alive());
  for (auto& r : balls) EXPECT_FALSE(r.alive());
  EXPECT_EQ(count("watch trigger-enter ball1"), 1);
  steps(5);
  // The dead leave without reports: nobody hears an exit from an object that is gone.
  for (auto& l : log) EXPECT_EQ(l.find("exit"), std::string::npos) << l;
  EXPECT_TRUE(world.alive(watch.id()));
}

// A ball that switches its own collider off on the first touch of two zones.
struct SelfDisabler : Behaviour {
  std::vector<std::string>* log;
  explicit SelfDisabler(std::vector<std::string>* l) : log(l) {}
  void OnTriggerEnter2D(GameObject& o) override {
    log->push_back("enter " + o.name());
    gameObject().GetComponent<CircleCollider2D>()->setEnabled(false);
  }
  void OnTriggerExit2D(GameObject& o) override { log->push_back("exit " + o.name()); }
};

TEST_F(PhysicsScene, ColliderSwitchedOffInAHandlerReportsNothingMore) {
  box("zoneA", {-0.3f, 0}, {1, 1}, true);
  box("zoneB", {0.3f, 0}, {1, 1}, true);
  GameObject& b = ball("ball", {0, 0}, 0.2f);
  b.GetComponent<Rigidbody2D>()->setGravityScale(0);
  b.AddComponent<SelfDisabler>(&log);
  steps(3);
  ASSERT_EQ(log.size(), 2u);
  // One enter and the matching exit from switching off; the other zone's enter is dropped.
  EXPECT_EQ(log[0].substr(0, 6), "enter ");
  EXPECT_EQ(log[1], "exit " + log[0].substr(6));
}

TEST_F(PhysicsScene, DisabledColliderHasNoContactsUntilEnabled) {
  GameObject& zone = box("zone", {0, 0}, {2, 2}, true);
  logContacts(zone);
  GameObject& b = ball("ball", {0, 0}, 0.2f);
  b.GetComponent<Rigidbody2D>()->setGravityScale(0);
  auto* col = b.GetComponent<CircleCollider2D>();
  col->setEnabled(false);
  steps(5);
  EXPECT_TRUE(log.empty());
  col->setEnabled(true);
  steps(1);
  EXPECT_EQ(log, (std::vector<std::string>{"zone trigger-enter ball"}));
  col->setEnabled(false);
  steps(1);
  EXPECT_EQ(log, (std::vector<std::string>{"zone trigger-enter ball", "zone trigger-exit ball"}));
}

TEST_F(PhysicsScene, InactiveObjectsBodyNeitherMovesNorCollides) {
  GameObject& ground = box("ground", {0, 0}, {20, 1});
  logContacts(ground);
  GameObject& b = ball("ball", {0, 3}, 0.5f);
  b.SetActive(false);
  steps(60);
  EXPECT_FLOAT_EQ(b.position().y, 3.0f);
  // Moved into the ground while inactive: still nothing.
  b.setPosition(Vec3{0, 0.5f, 0});
  steps(5);
  EXPECT_TRUE(log.empty());
  b.setPosition(Vec3{0, 3, 0});
  b.SetActive(true);
  steps(60);
  EXPECT_EQ(log, (std::vector<std::string>{"ground collision-enter ball"}));
  EXPECT_NEAR(b.position().y, 1.0f, 0.05f);
}

}  // namespace

namespace ink::test {
namespace {

// Four balls fall into a trigger in the same step. However many other bodies came and went
// before them (which renumbers Box2D's proxies and reshapes its broad phase), the handlers hear
// the pairs in the order the colliders were made, the earlier-made side first.
std::vector<std::string> fallIntoZone(int clutter) {
  World world;
  PhysicsWorld physics{world};
  std::vector<GameObject*> junk;
  for (int i = 0; i < clutter; ++i) {
    GameObject& j = world.create("junk");
    j.setPosition({40.0f + static_cast<float>(i % 7), static_cast<float>(i / 7), 0});
    j.AddComponent<BoxCollider2D>(Vec2{0.5f, 0.5f});
    junk.push_back(&j);
  }
  world.step();
  for (size_t i = 0; i < junk.size(); i += 2) world.destroy(junk[i]);
  world.step();
  std::vector<std::string> log;
  GameObject& zone = world.create("zone");
  zone.setPosition({0, 0, 0});
  zone.AddComponent<BoxCollider2D>(Vec2{20, 1}, Vec2{}, true);
  zone.AddComponent<ContactLog>(&log);
  for (int i = 0; i < 4; ++i) {
    GameObject& b = world.create("ball" + std::to_string(i));
    b.setPosition({3.0f - 2.0f * static_cast<float>(i), 1.2f, 0});
    b.AddComponent<Rigidbody2D>(BodyType::Dynamic);
    b.AddComponent<CircleCollider2D>(0.5f);
    b.AddComponent<ContactLog>(&log);
  }
  for (int i = 0; i < 30 && log.empty(); ++i) world.step();
  return log;
}

TEST(ContactOrder, PairsComeInTheOrderTheirCollidersWereMadeWhateverElseIsInTheWorld) {
  std::vector<std::string> expected;
  for (int i = 0; i < 4; ++i) {
    const std::string ball = "ball" + std::to_string(i);
    expected.push_back("zone trigger-enter " + ball);
    expected.push_back(ball + " trigger-enter zone");
  }
  for (int clutter : {0, 5, 23, 64}) EXPECT_EQ(fallIntoZone(clutter), expected) << clutter << " other bodies";
}

}  // namespace
}  // namespace ink::test
