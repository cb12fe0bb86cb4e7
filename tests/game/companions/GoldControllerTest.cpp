// Dropped coins and pickups: the pop and landing, the blink, the 8 s and 10 s ends, the flight
// to the counter and the single credit at the last collector's value.
#include "engine/scene/Renderer.h"
#include "engine/scene/SpriteRenderer.h"
#include "game/companions/DestroyItemController.h"
#include "game/companions/GoldController.h"
#include "game/enemies/EnemyFixture.h"

namespace game::testing {
namespace {

// The constructor builds a HUD under a ScreenSpace with a child tagged TotalGold, so each test
// already has a counter for a collected coin to fly to. The tests play the collector themselves by
// setting isMagnet and _value.
class Coins : public Arena {
 protected:
  Coins() {
    ink::GameObject& hud = engine.world.create("HUD");
    hud.AddComponent<ink::ScreenSpace>();
    ink::GameObject& counter = engine.world.create("TotalGold", &hud);
    counter.setTag("TotalGold");
    // FliesTowardTheCounterOnScreen converts this same point, so the two must change together.
    counter.setLocalPosition({-500, 320, 0});
  }
  GoldController& coin(ink::Vec3 at = {0, kFloor + 0.5f, 0}) {
    return *engine.templates.instantiate("Item/Coin", at)->GetComponent<GoldController>();
  }
  // Reads the first SpriteRenderer found on the object or below it, and dereferences it unchecked,
  // so the object needs one and must still exist.
  static float alpha(ink::GameObject& o) { return o.GetComponentInChildren<ink::SpriteRenderer>()->color.a; }
};

TEST_F(Coins, PopsUpAndLiesOnTheGround) {
  GoldController& c = coin();
  // The coin starts 0.5 above the floor, so passing the 0.9 check takes a rise of at least 0.4.
  // The peak is sampled after every step because the coin is on its way down again later.
  float top = c.gameObject().position().y;
  for (int i = 0; i < 30; ++i) {
    engine.step();
    top = std::max(top, c.gameObject().position().y);
  }
  EXPECT_GT(top, kFloor + 0.9f);  // thrown up out of the body
  run(2.0f);
  EXPECT_NEAR(c.gameObject().position().y, kFloor + 0.2f, 0.15f);
  // After 2.5 s or so the coin must lie still: the height is noted and has to be the same half a
  // second later.
  const float y = c.gameObject().position().y;
  run(0.5f);
  EXPECT_FLOAT_EQ(c.gameObject().position().y, y);
}

// Two coins dropped on one spot never report each other, yet each still meets the ground.
TEST_F(Coins, CoinsDoNotMeetEachOther) {
  // Each entry adds 0 or 1 to a count by tag. The platform count shows that the callback does run,
  // so that zero coins met means something.
  struct Meets : ink::Component {
    int coins = 0, platforms = 0;
    void OnTriggerEnter2D(ink::GameObject& other) override {
      coins += other.compareTag("Coin");
      platforms += other.compareTag("Platform");
    }
  };
  GoldController& a = coin();
  coin();
  auto& meets = a.gameObject().AddComponent<Meets>();
  run(2.0f);
  EXPECT_EQ(meets.coins, 0);
  EXPECT_GE(meets.platforms, 1);
}

// Traced from the drop: opaque at 4.95 s, 0.6 at 5.05 s, opaque again at 5.25 s, still there at
// 7.9 s and gone by 8.05 s.
TEST_F(Coins, NeverTouchedBlinksFromFiveAndVanishesAtEightSeconds) {
  const int before = GameManager::TotalCoin;
  GoldController& c = coin();
  // The plain reference c is of no use once the coin is destroyed; the ObjectRef turns false then,
  // so the end is read from it.
  ink::ObjectRef ref(c.gameObject());
  run(4.95f);
  EXPECT_FLOAT_EQ(alpha(c.gameObject()), 1.0f);
  run(0.1f);
  EXPECT_FLOAT_EQ(alpha(c.gameObject()), 0.6f);
  run(0.2f);
  EXPECT_FLOAT_EQ(alpha(c.gameObject()), 1.0f);
  run(2.65f);
  EXPECT_TRUE(ref);  // 7.9 s
  run(0.15f);
  EXPECT_FALSE(ref);
  EXPECT_EQ(GameManager::TotalCoin, before);
}

// The value counts when the coin arrives, not when it is first touched: 15 is overwritten by 20 in
// flight, and the total grows by 20, not by 15 or 35.
TEST_F(Coins, CreditedOnceAtTheLastCollectorsValue) {
  const int before = GameManager::TotalCoin;
  GoldController& c = coin();
  ink::ObjectRef ref(c.gameObject());
  run(1.0f);
  c.isMagnet = true;  // the dog touches it first ...
  c._value = 15;
  engine.step();
  c._value = 20;  // ... then the fighter
  ASSERT_TRUE(runUntil([&] { return !ref; }, 2.0f));
  EXPECT_EQ(GameManager::TotalCoin, before + 20);
  // Compared with 20 itself and not with an earlier reading, so the stage total has to start at 0.
  EXPECT_EQ(GameManager::TotalgoldStage, 20);
  run(1.0f);  // the other moves toward the counter credit nothing
  EXPECT_EQ(GameManager::TotalCoin, before + 20);
}

TEST_F(Coins, FliesTowardTheCounterOnScreen) {
  GoldController& c = coin();
  run(1.0f);
  c.isMagnet = true;
  c._value = 20;
  const ink::Vec2 start{c.gameObject().position().x, c.gameObject().position().y};
  run(0.15f);
  auto& cam = engine.camera;
  // The counter lives in screen units and the coin in the world, so its place goes through pixels
  // into world units before distances are compared.
  const ink::Vec2 counter = cam.pixelsToWorld(cam.screenToPixel({-500, 320}));
  const ink::Vec2 now{c.gameObject().position().x, c.gameObject().position().y};
  EXPECT_LT((counter - now).length(), (counter - start).length() - 0.5f);
}

TEST_F(Coins, FliesOverTheHudAndTheCopyGoesWithIt) {
  GoldController& c = coin();
  ink::ObjectRef ref(c.gameObject());
  run(1.0f);
  EXPECT_EQ(countNamed("FlyingCoin"), 0);
  c.isMagnet = true;
  c._value = 20;
  run(0.1f);
  ink::GameObject* copy = engine.world.find("FlyingCoin");
  ASSERT_NE(copy, nullptr);
  auto* sr = copy->GetComponent<ink::SpriteRenderer>();
  EXPECT_NE(copy->parent()->GetComponent<ink::ScreenSpace>(), nullptr);  // under the HUD
  EXPECT_EQ(sr->sortingLayer, "Overlay");
  // The coin's own sprite is off while the copy flies, or it would be drawn twice.
  EXPECT_FALSE(c.gameObject().GetComponent<ink::SpriteRenderer>()->enabled());
  auto& cam = engine.camera;
  const ink::Vec3 p = c.gameObject().position();
  // The opposite conversion to the counter's: world to pixels to screen, since the copy is placed
  // under the HUD.
  const ink::Vec2 screen = cam.pixelsToScreen(cam.worldToPixel({p.x, p.y}));
  EXPECT_NEAR(copy->position().x, screen.x, 1.0f);
  EXPECT_NEAR(copy->position().y, screen.y, 1.0f);
  ASSERT_TRUE(runUntil([&] { return !ref; }, 2.0f));
  // The copy gets one step beyond the coin's end to disappear.
  engine.step();
  EXPECT_EQ(countNamed("FlyingCoin"), 0);
}

// The 8 s run from the drop, and a touch does not extend them: collected at 7.9 s, the coin is
// gone by 8.1 s and the total is unchanged.
TEST_F(Coins, TouchedLateStillVanishesAtEightSecondsUncredited) {
  const int before = GameManager::TotalCoin;
  GoldController& c = coin();
  ink::ObjectRef ref(c.gameObject());
  run(7.9f);
  c.isMagnet = true;
  c._value = 20;
  run(0.2f);
  EXPECT_FALSE(ref);
  EXPECT_EQ(GameManager::TotalCoin, before);
}

TEST_F(Coins, PickupsBlinkFromSevenAndVanishAtTenSeconds) {
  for (const char* name : {"Item/Attack", "Item/Defense"}) {
    ink::ObjectRef p = engine.templates.instantiate(name, {0, kFloor, 0});
    ASSERT_TRUE(p);
    // Dropping the five characters of "Item/" leaves the tag, so "Item/Attack" must be tagged
    // "Attack".
    EXPECT_EQ(p->tag(), std::string(name).substr(5));
    // The checks fall at 6.95 s, 7.05 s, 9.95 s and 10.05 s, on either side of the blink's start
    // and of the end.
    run(6.95f);
    EXPECT_FLOAT_EQ(alpha(*p.get()), 1.0f);
    run(0.1f);
    EXPECT_FLOAT_EQ(alpha(*p.get()), 0.6f);
    run(2.9f);
    EXPECT_TRUE(p);
    run(0.1f);
    EXPECT_FALSE(p);
  }
}

}  // namespace
}  // namespace game::testing
