/*
 * Moves a kinematic ball on and off static and kinematic targets and checks which pairs report
 * trigger enters and exits. Box2D makes no contact between two bodies when neither is dynamic, so
 * these reports cannot rest on its contacts alone. The shared log is cleared between phases, so
 * each check sees only the events since the one before.
 */
#include <gtest/gtest.h>

#include "PhysicsTestScene.h"

using namespace ink;
using namespace ink::test;

namespace {

struct KinCase {
  const char* label;
  bool moverTrigger;
  bool targetTrigger;
  BodyType target;  // Static = no Rigidbody2D
  // Expected outcome: true when at least one side is a trigger, false for the solid pair.
  bool reports;
};

class KinematicTriggers : public PhysicsScene, public ::testing::WithParamInterface<KinCase> {};

// A kinematic body carried by game code (no velocity) over another non-dynamic collider.
TEST_P(KinematicTriggers, ReportLikeDynamicOnes) {
  const KinCase& tc = GetParam();
  GameObject& mover = ball("mover", {-3, 0}, 0.25f, tc.moverTrigger, BodyType::Kinematic);
  GameObject& target = world.create("target");
  if (tc.target != BodyType::Static) target.AddComponent<Rigidbody2D>(tc.target);
  target.AddComponent<BoxCollider2D>(Vec2{1, 1}, Vec2{}, tc.targetTrigger);
  logContacts(mover);
  logContacts(target);
  steps(2);
  EXPECT_TRUE(log.empty());
  // The jump from x = -3 to 0.2 leaves the ball spanning -0.05 to 0.45, well inside the target's
  // -0.5 to 0.5.
  mover.setPosition(Vec3{0.2f, 0, 0});
  steps(2);
  if (!tc.reports) {
    EXPECT_TRUE(log.empty());
    return;
  }
  EXPECT_EQ(sorted(log), (std::vector<std::string>{"mover trigger-enter target", "target trigger-enter mover"}));
  log.clear();
  mover.setPosition(Vec3{3, 0, 0});
  steps(1);
  EXPECT_EQ(sorted(log), (std::vector<std::string>{"mover trigger-exit target", "target trigger-exit mover"}));
}

INSTANTIATE_TEST_SUITE_P(Physics, KinematicTriggers,
                         ::testing::Values(KinCase{"TriggerOverStaticTrigger", true, true, BodyType::Static, true},
                                           KinCase{"SolidOverStaticTrigger", false, true, BodyType::Static, true},
                                           KinCase{"TriggerOverStaticSolid", true, false, BodyType::Static, true},
                                           KinCase{"TriggerOverKinematicSolid", true, false, BodyType::Kinematic, true},
                                           KinCase{"SolidOverStaticSolidIsSilent", false, false, BodyType::Static,
                                                   false}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(PhysicsScene, KinematicTriggerExitsWhenTheOtherIsSwitchedOffOrDestroyed) {
  GameObject& mover = ball("mover", {0, 0}, 0.25f, true, BodyType::Kinematic);
  GameObject& a = box("a", {0, 0}, {1, 1}, true);
  // Spans x = -0.2 to 0.8 while the ball spans -0.25 to 0.25, so the ball overlaps a and b at
  // once.
  GameObject& b = box("b", {0.3f, 0}, {1, 1}, true);
  logContacts(mover);
  steps(1);
  EXPECT_EQ(sorted(log), (std::vector<std::string>{"mover trigger-enter a", "mover trigger-enter b"}));
  log.clear();
  a.GetComponent<BoxCollider2D>()->setEnabled(false);
  steps(1);
  EXPECT_EQ(log, (std::vector<std::string>{"mover trigger-exit a"}));
  log.clear();
  world.destroy(&b);
  // Carries out the destroy now, so b is already gone when the next step looks at the mover's
  // overlaps.
  world.flushPending();
  steps(3);
  EXPECT_TRUE(log.empty());  // the dead send nothing
}

}  // namespace
