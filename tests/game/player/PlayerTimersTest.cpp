// Button cooldowns with their numbers, potions and their lock, buff pickups.
#include <vector>

#include "FighterFixture.h"
#include "engine/physics/BoxCollider2D.h"

namespace game::testing {
namespace {

// Measures the fighter's timed states by stepping the engine and comparing elapsed world time with
// expected seconds: the button cooldowns with their countdown texts, the trail flag of the slide,
// the lock that both potions share and the buffs switched on by pickups. The cooldown rows run
// through one parameterized body; the other tests work directly on the shared fixture. The level
// is set before build(), because the fighter's health is worked out from it there.
struct Cooldown {
  const char* button;
  int number;   // index of the countdown text
  int first;    // number shown at the press
  // One more than first in each row: the text loses one a second and its 0 also stays for a
  // second, so Slide shows 4, 3, 2, 1, 0 and comes back at 5.
  double back;  // seconds until the button works again
};

class CooldownTest : public FighterTest, public ::testing::WithParamInterface<Cooldown> {};

TEST_P(CooldownTest, NumbersFollowGameTimeAndTheButtonComesBack) {
  const Cooldown c = GetParam();
  build(0);
  ink::GameObject& number = *pc->texhMeshNumberCountdown[c.number].object();
  auto* sprite = hud(c.button).GetComponent<ink::SpriteRenderer>();
  ASSERT_TRUE(tap(c.button));
  const double t0 = e.world.time().time;
  EXPECT_TRUE(number.activeSelf());
  EXPECT_FLOAT_EQ(sprite->color.a, 0.3f);
  // Starts with the number shown at the press, at time 0; after that only changes are added, so
  // each entry holds the moment its number first appeared.
  std::vector<std::pair<int, double>> seen{{std::stoi(pc->texhMeshNumberCountdown[c.number]->text), 0.0}};
  bool refusedWhileLocked = true;
  // The extra second bounds the wait: a countdown that never hides ends in a failed check instead
  // of an endless loop.
  while (number.activeSelf() && e.world.time().time - t0 < c.back + 1) {
    e.step();
    const int shown = std::stoi(pc->texhMeshNumberCountdown[c.number]->text);
    if (shown != seen.back().first) seen.push_back({shown, e.world.time().time - t0});
    // Presses once about half-way, for Skill1 at 10 s. The narrow window keeps this to a single
    // frame, and a press accepted there would turn the flag false.
    if (std::abs(e.world.time().time - t0 - c.back / 2) < 0.01) refusedWhileLocked = !tap(c.button);
  }
  const double backAt = e.world.time().time - t0;
  ASSERT_EQ(seen.size(), static_cast<size_t>(c.first + 1));
  for (int i = 0; i <= c.first; ++i) {
    EXPECT_EQ(seen[i].first, c.first - i);
    EXPECT_NEAR(seen[i].second, i, 0.02) << "number " << seen[i].first;
  }
  EXPECT_NEAR(backAt, c.back, 0.02);
  EXPECT_TRUE(refusedWhileLocked);
  EXPECT_FLOAT_EQ(sprite->color.a, 1.0f);
  steps(120);  // the skill or slide has ended
  EXPECT_TRUE(tap(c.button));
}

INSTANTIATE_TEST_SUITE_P(Buttons, CooldownTest,
                         ::testing::Values(Cooldown{"Skill1", 0, 19, 20.0}, Cooldown{"Skill2", 1, 39, 40.0},
                                           Cooldown{"Slide", 2, 4, 5.0}));

TEST_F(FighterTest, SlideTrailEndsAtHalfASecond) {
  build(0);
  tap("Slide");
  const double t0 = e.world.time().time;
  while (pc->isGhost) e.step();
  EXPECT_NEAR(e.world.time().time - t0, 0.5, 0.02);
}

TEST_F(FighterTest, PotionUpToTheMaximumOnlyAndLocksBoth) {
  build(0);
  GameManager::numberHealth = 3;
  GameManager::numberBigHealth = 1;
  tap("Health");
  EXPECT_EQ(GameManager::numberHealth, 3) << "none at full health";
  // The maximum is 575 here, so this hit leaves 500 and the potion below can give back no more
  // than the missing 75.
  pc->Hit_Enemy(75);
  ASSERT_FLOAT_EQ(pc->HealthMaxPlayer, 500.0f);
  ASSERT_TRUE(tap("Health"));
  EXPECT_FLOAT_EQ(pc->HealthMaxPlayer, 575.0f);
  EXPECT_FLOAT_EQ(bar->x(), 0.0f);
  EXPECT_EQ(GameManager::numberHealth, 2);
  pc->Hit_Enemy(300);
  EXPECT_FALSE(tap("BigHealth")) << "either potion locks both";
  // These few frames outlast the shared lock, so the same button that was just refused is accepted
  // next.
  steps(13);
  ASSERT_TRUE(tap("BigHealth"));
  EXPECT_FLOAT_EQ(pc->HealthMaxPlayer, 575.0f);
  EXPECT_EQ(GameManager::numberBigHealth, 0);
  pc->Hit_Enemy(300);
  steps(13);
  tap("BigHealth");
  EXPECT_FLOAT_EQ(pc->HealthMaxPlayer, 275.0f) << "none left: nothing happens";
  // More than the 275 left, so the fighter is dead before the last press; the stock of 2 then has
  // to stay as it is.
  pc->Hit_Enemy(1000);
  steps(13);
  tap("Health");
  EXPECT_EQ(GameManager::numberHealth, 2) << "the dead drink nothing";
}

TEST_F(FighterTest, PotionBelowTheMaximumRaisesTheBar) {
  GameManager::levelPlayer = 20;  // 10000 base, 11500 with the fairy
  build(0);
  // Leaves 11500 - 9000 = 2500. The gap is wider than the potion's 4000, so nothing is cut off at
  // the maximum and the bar moves by the whole 4000 / 11500, about 0.35.
  pc->Hit_Enemy(9000);
  const float barBefore = bar->x();
  tap("Health");
  EXPECT_FLOAT_EQ(pc->HealthMaxPlayer, 2500.0f + 4000.0f);
  EXPECT_NEAR(bar->x() - barBefore, 4000.0f / 11500.0f, 1e-5);
}

ink::GameObject& pickup(ink::Engine& e, const char* tag, ink::Vec3 at) {
  ink::GameObject& p = e.world.create(tag);
  p.setTag(tag);
  p.setPosition(at + ink::Vec3{0, 0.4f, 0});
  p.AddComponent<ink::BoxCollider2D>(ink::Vec2{0.5f, 0.5f}, ink::Vec2{}, true);
  return p;
}

TEST_F(FighterTest, SecondBuffPickupDoesNotExtendIt) {
  struct Case {
    const char* tag;
    std::function<bool()> on;
    ink::ObjectRef icon;
  };
  build(0);
  hold("Right");  // picked up wherever the fighter has gone
  steps(40);
  release();
  steps(2);
  const Case cases[] = {
      {"Attack", [] { return GameManager::hesotangdame == 2; }, pc->bieutuongAttack},
      {"Defense", [this] { return pc->hesotangthu == 6; }, pc->bieutuongThu},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    // Held as a reference rather than a pointer, because the pickup is destroyed when taken and
    // the reference then tests false.
    ink::ObjectRef first = pickup(e, c.tag, player->position());
    steps(2);
    EXPECT_FALSE(first) << "the pickup is used up";
    ASSERT_TRUE(c.on());
    EXPECT_TRUE(c.icon->activeSelf());
    // Read two frames after the pickup was laid, which the 0.05 s tolerance below allows for.
    const double t0 = e.world.time().time;
    // The second pickup comes about 5 s into the buff. If it restarted the time, the end would
    // move to about 15 s, still within the loop's 20 s limit, and the check would show it.
    steps(60 * 5);
    ink::ObjectRef second = pickup(e, c.tag, player->position());
    steps(2);
    EXPECT_FALSE(second);
    while (c.on() && e.world.time().time - t0 < 20) e.step();
    EXPECT_NEAR(e.world.time().time - t0, 10.0, 0.05) << "ends 10 s after the first";
    EXPECT_FALSE(c.icon->activeSelf());
  }
}

}  // namespace
}  // namespace game::testing
