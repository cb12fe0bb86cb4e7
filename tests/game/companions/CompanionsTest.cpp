// The coin dog, the fairy, the frog and the drifting bones in the enemy arena.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Templates.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/companions/CompanionBuilders.h"
#include "game/companions/DogGetCoinController.h"
#include "game/companions/GoldController.h"
#include "game/companions/RandomBoneMovement.h"
#include "game/companions/TinkerController.h"
#include "game/enemies/EnemyFixture.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/state/GameManager.h"

namespace game::testing {
namespace {

// Builders for companions and coins in the arena. Companions are created directly and wired to a
// fighter, while coins come from the same template the enemies' drops use.
class Companions : public Arena {
 protected:
  DogGetCoinController& dog(float x, ink::GameObject* fighter) {
    ink::GameObject& d = engine.world.create("DOG");
    d.setPosition({x, kFloor + 0.5f, 0});
    if (fighter) {
      BuildDog(d, *fighter);
    } else {
      // BuildDog needs an object to follow, so a dog without a fighter gets a placeholder that is
      // destroyed straight away. That leaves coins as the dog's only interest.
      ink::GameObject& nobody = engine.world.create("Nobody");
      BuildDog(d, nobody);
      engine.world.destroy(&nobody);
    }
    return *d.GetComponent<DogGetCoinController>();
  }
  TinkerController& fairy(float x, ink::GameObject& fighter) {
    ink::GameObject& t = engine.world.create("Tinker");
    t.setPosition({x, kFloor + 2.6f, 0});
    BuildTinker(t, fighter);
    return *t.GetComponent<TinkerController>();
  }
  // A coin held still at (x, y) after its pop.
  ink::GameObject& coin(float x, float y) {
    ink::GameObject* c = engine.templates.instantiate(kCoinTemplate, {x, y, 0});
    // The step has to come first so that the pop happens before the body is frozen. The position
    // is then set again, because the pop may have moved the coin.
    engine.step();
    auto* rb = c->GetComponent<ink::Rigidbody2D>();
    rb->setKinematic(true);
    rb->setVelocity({0, 0});
    c->setPosition({x, y, 0});
    return *c;
  }
  static std::string animOf(ink::GameObject& o) {
    auto* sk = o.GetComponentInChildren<ink::anim::SkeletonAnimation>();
    // Without a skeleton the result is empty, so a comparison with an animation name fails instead
    // of crashing.
    return sk ? sk->animationName() : "";
  }
};

TEST_F(Companions, DogChasesACoinUnderTenUnitsAwayHoweverHighButNotOneAtTen) {
  for (const float d : {9.9f, 10.0f}) {
    SCOPED_TRACE(d);
    // The coin hangs 5.5 units above the dog, so at 9.9 across it is about 11.3 away in a straight
    // line. It is still chased, which shows that only the horizontal distance counts.
    ink::GameObject& c = coin(d, kFloor + 6.0f);
    DogGetCoinController& pup = dog(0, nullptr);
    run(0.05f);
    EXPECT_EQ(pup._target.get() == &c, d < 10.0f);
    EXPECT_EQ(pup.isGetCoin, d < 10.0f);
    // Both are removed and a step is run so that the next distance starts without a leftover dog
    // or coin.
    engine.world.destroy(&pup.gameObject());
    engine.world.destroy(&c);
    engine.step();
  }
}

TEST_F(Companions, DogKeepsChasingACoinTheFighterTookUntilItReachesTheCounter) {
  ink::GameObject& counter = engine.world.create("TotalGold");
  counter.setTag("TotalGold");
  // The counter lies on the far side of the dog from the coin, so the flight passes over the dog
  // and tempts it off the ground.
  counter.setPosition({-4, 4, 0});
  ink::GameObject& f = fighter(4);
  DogGetCoinController& pup = dog(0, &f);
  ink::GameObject& c = coin(4, kFloor + 0.2f);
  // The reference turns false once the coin is destroyed, whereas c itself must not be used after
  // that.
  ink::ObjectRef ref(c);
  auto* gold = c.GetComponent<GoldController>();
  ASSERT_TRUE(runUntil([&] { return gold->isMagnet; }, 1.0f));  // the fighter's touch
  const float groundY = pup.gameObject().position().y;
  int chasedFrames = 0, frames = 0;
  // The frame limit ends the loop if the coin never arrives; the check after it then fails.
  while (ref && frames < 120) {
    engine.step();
    ++frames;
    chasedFrames += pup.isGetCoin && animOf(pup.gameObject()) == "run";
  }
  EXPECT_FALSE(ref);
  // Two frames of slack cover the start and end of the chase: over 50 frames, at least 48 must
  // show the dog running.
  EXPECT_GE(chasedFrames, frames - 2);
  EXPECT_FLOAT_EQ(pup.gameObject().position().y,
                  groundY);  // it stays on the ground
  // The dog needs a frame after the coin is gone to notice and drop the chase.
  engine.step();
  EXPECT_FALSE(pup.isGetCoin);
}

TEST_F(Companions, DogCoinsAreWorthItsValueByStage) {
  struct Case {
    int stage, value;
  };
  // The pairs 20 and 21, and 50 and 51, sit on either side of a change in value, so a limit
  // shifted by one stage is caught.
  for (const Case c : {Case{1, 15}, Case{20, 15}, Case{21, 25}, Case{31, 30}, Case{50, 50}, Case{51, 80}, Case{61, 80}})
    EXPECT_EQ(DogGetCoinController::coinValueFor(c.stage), c.value) << c.stage;
  // Set before the dog is built, so that it sees stage 51 whenever it works out its value.
  GameManager::stage = 51;
  DogGetCoinController& pup = dog(0, nullptr);
  ink::GameObject& c = coin(0.2f, kFloor + 0.2f);
  run(0.2f);
  EXPECT_EQ(pup.increaseCoin, 80);
  EXPECT_TRUE(c.GetComponent<GoldController>()->isMagnet);
  EXPECT_EQ(c.GetComponent<GoldController>()->_value,
            80);  // more than the fighter's 70
}

// At exactly its threshold a companion paces; beyond it, it catches up.
TEST_F(Companions, DogPacesAtOneUnitAndFairyDriftsAtOneAndAHalf) {
  struct Case {
    bool isDog;
    float gap;
    bool paces;
  };
  // These gaps are exact in binary floating point, so the cases at 1.0 and 1.5 really test the
  // threshold itself and not a value just beside it.
  for (const Case c :
       {Case{true, 1.0f, true}, Case{true, 1.25f, false}, Case{false, 1.5f, true}, Case{false, 1.75f, false}}) {
    SCOPED_TRACE(c.gap);
    ink::GameObject& f = fighter(c.gap);
    ink::GameObject* o = nullptr;
    bool moving = false;
    if (c.isDog) {
      DogGetCoinController& pup = dog(0, &f);
      // One step is enough for the decision and leaves the gap almost unchanged; a longer run
      // would let the dog close it.
      engine.step();
      moving = pup.isMove;
      o = &pup.gameObject();
      EXPECT_EQ(animOf(*o), c.paces ? "walk" : "walk2");
    } else {
      TinkerController& t = fairy(0, f);
      engine.step();
      moving = t.isMove;
      o = &t.gameObject();
    }
    EXPECT_EQ(moving, c.paces);
    engine.world.destroy(o);
    engine.world.destroy(&f);
    engine.step();
  }
}

TEST_F(Companions, FairyFollowsAtOneAndAHalfUnitsPerSecondSlowerThanTheDog) {
  // Twelve units is far enough that neither companion gets near the fighter within the second, so
  // both travel at full speed throughout: 1.5 units for the fairy and 2.0 for the dog.
  ink::GameObject& f = fighter(12);
  TinkerController& t = fairy(0, f);
  DogGetCoinController& pup = dog(0, &f);
  const float fairyY = t.gameObject().position().y;
  run(1.0f);
  EXPECT_NEAR(t.gameObject().position().x, 1.5f, 0.03f);
  EXPECT_NEAR(pup.gameObject().position().x, 2.0f, 0.04f);
  EXPECT_FLOAT_EQ(t.gameObject().position().y, fairyY);
  EXPECT_TRUE(t.gameObject().GetComponentInChildren<ink::anim::SkeletonAnimation>()->flipX());  // flying right
}

TEST_F(Companions, FrogIsBackAtItsStartAfter54SecondsAndWalksOn) {
  ink::GameObject& frog = BuildFrog(engine.world, -3.0f);
  // Ten units in 27 s, from -3 to 7, is about 0.37 units a second. The same time brings it back,
  // and a further 2.7 s covers one unit, to -2.
  run(27.0f);
  EXPECT_NEAR(frog.position().x, 7.0f, 0.05f);
  run(27.0f);
  EXPECT_NEAR(frog.position().x, -3.0f, 0.05f);
  run(2.7f);
  EXPECT_NEAR(frog.position().x, -2.0f, 0.05f);
}

TEST_F(Companions, BonesHaveFallenThreeAndAHalfUnitsAfterOneSecond) {
  ink::GameObject* heap = engine.templates.instantiate(kBoneDriftTemplate, {0, 0, 0});
  ASSERT_NE(heap, nullptr);
  engine.step();  // the first frame records where the bones rest
  auto* drift = heap->GetComponent<RandomBoneMovement>();
  ASSERT_FALSE(drift->boneMovementData.empty());
  // With the step above, this makes 60 frames of 1/60 s, so t ends at one second.
  run(59.0f / 60.0f);
  EXPECT_NEAR(drift->t, 1.0f, 1e-3f);
  const auto& bones = drift->skeletonAnimation->skeleton().bones();
  // At t = 1 the sideways drift is simply velocity times angleCos. The id indexes the skeleton's
  // bone list, and each bone is measured from its own recorded start.
  for (const BoneMovementData& d : drift->boneMovementData) {
    EXPECT_NEAR(bones[d.id].y, d.startPointY - 3.5f, 0.06f) << d.id;  // the small linear term aside
    EXPECT_NEAR(bones[d.id].x, d.startPointX - d.velocity * d.angleCos, 1e-3f) << d.id;
  }
}

}  // namespace
}  // namespace game::testing
