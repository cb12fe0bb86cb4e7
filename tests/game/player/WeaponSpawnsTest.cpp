// The weapons' shots and timed routines, and the skills that several weapons
// run for each "attack" event of their animations.
#include <cmath>
#include <map>
#include <unordered_set>

#include "WeaponFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "game/player/WeaponSpawns.h"
#include "game/player/WeaponTemplates.h"

namespace game::testing {
namespace {

// Fires the weapons' attack events and inspects what they leave in the world: shots, timed series
// of objects and damage to enemies. A move is started either at once through runAttackEvent, or by
// a tap followed by stepping to the animation's event, and the objects are then found by template
// name with shots(). Series that last many frames are polled, with object ids kept in a set so
// that each object counts once. Tests that build several fighters call clear() in between, since
// the enemy lists outlive a scene.
ink::Vec2 velocityOf(ink::GameObject& o) { return o.GetComponent<ink::Rigidbody2D>()->velocity(); }
bool mirrored(ink::GameObject& o) {
  // A shot without a skeleton counts as not mirrored, so the check can run on every template.
  auto* sk = o.GetComponentInChildren<ink::anim::SkeletonAnimation>(true);
  return sk && sk->flipX();
}

struct ShotCase {
  int weapon;
  const char* animation;  // the animation whose "attack" event fires it
  const char* templ;
  int kind;
  // The sign does not tell the direction of flight: Effskill1Cloud flies right at -1.2. The shots
  // of weapon 9 keep 1 both ways and are mirrored through their skeleton instead.
  float scaleRight, scaleLeft;  // scale x of the shot
  float life;                   // s it is seen for at most (its own or the projectile's 1.5)
};

TEST_F(WeaponTest, EachShotCarriesItsWeaponsKindAndFliesTheFacingWay) {
  const ShotCase cases[] = {
      {5, "skill1", "Effskill1Cloud", 3, -1.2f, 1.2f, 1.5f}, {2, "skill2", "Effskill2Claw", 0, 1, -1, 1.5f},
      {6, "attack2", "Bullet1Cross", 4, 1, -1, 1.0f},        {6, "attack5", "Bullet2Cross", 5, -1, 1, 0.6f},
      {6, "skill1", "Effskill1Cross", 6, 1, -1, 1.5f},       {9, "attack5", "Effatk5Zed", 16, 1, 1, 0.35f},
      {9, "skill1", "Effskill1Zed", 17, 1, 1, 1.5f},
  };
  for (const ShotCase& c : cases) {
    SCOPED_TRACE(c.templ);
    clear();
    build(c.weapon, 0.0f);
    steps(10);
    for (bool right : {true, false}) {
      face(right);
      pc->runAttackEvent(c.animation);
      e.step();
      std::vector<ink::GameObject*> made = shots(c.templ);
      ASSERT_EQ(made.size(), 1u);
      ink::GameObject& shot = *made[0];
      EXPECT_EQ(shot.GetComponent<Projectile>()->TypeOfBullet, c.kind);
      EXPECT_EQ(weaponShotKind(c.templ), c.kind);
      EXPECT_FLOAT_EQ(shot.localScale().x, right ? c.scaleRight : c.scaleLeft);
      EXPECT_GT(velocityOf(shot).x * (right ? 1 : -1), 5.0f) << "pushed the facing way";
      EXPECT_EQ(mirrored(shot), !right && c.weapon == 9);
      e.runFor(c.life - 0.1f);
      EXPECT_EQ(shots(c.templ).size(), 1u) << "still flying";
      // Ends just past the shot's life: for 0.35 s the checks fall at about 0.27 s and 0.42 s. The
      // shot has to be gone before the turn to the left, or the next pass would find two.
      e.runFor(0.15f);
      EXPECT_TRUE(shots(c.templ).empty()) << "gone after " << c.life << " s";
    }
  }
}

TEST_F(WeaponTest, ClawWaveLeavesTiltedAndThrownBladeFromTheCloudSwordsFourthStep) {
  build(2, 0.0f);
  steps(10);
  face(false);
  pc->runAttackEvent("skill2");
  // Read without a step after the event, so the position is still the spawn point: 0.8 ahead of a
  // fighter at x 0 facing left, and 1 above him.
  ink::GameObject& wave = *shots("Effskill2Claw").at(0);
  EXPECT_FLOAT_EQ(wave.rotation(), 30.0f);
  EXPECT_NEAR(wave.position().x, -0.8f, 1e-4);
  EXPECT_NEAR(wave.position().y, player->position().y + 1.0f, 1e-4);
  EXPECT_GT(wave.GetComponent<Projectile>()->damageBullet, 0);

  clear();
  build(5, 0.0f);
  steps(10);
  // Each press is carried on to the "chuyen" event, from which the next press continues the combo;
  // four rounds leave the fourth step playing.
  for (int step = 0; step < 4; ++step) {
    tap("Attack");
    stepUntilEvent("chuyen");
  }
  EXPECT_EQ(playing(), "attack4");
  std::vector<ink::GameObject*> blade = shots("Effskill1Cloud");
  ASSERT_EQ(blade.size(), 1u) << "the \"attack 1\" event of the fourth step throws one blade";
  // The same template as skill 1 throws, but at scale -1 instead of -1.2.
  EXPECT_FLOAT_EQ(blade[0]->localScale().x, -1.0f);
  EXPECT_GT(velocityOf(*blade[0]).x, 0.0f);
}

// Ratio vy / vx of each rain bolt as it leaves the crossbow.
std::vector<float> rainAngles(WeaponTest& t, int bolts, std::unordered_set<ink::ObjectId>& seen) {
  std::vector<float> out;
  // Gives up after 180 frames and may return fewer than asked, so callers check the size. Because
  // seen belongs to the caller, a later call goes on with the next new bolt.
  for (int i = 0; i < 180 && static_cast<int>(out.size()) < bolts; ++i) {
    t.e.step();
    for (ink::GameObject* b : t.shots("Effskill2Cross"))
      if (seen.insert(b->id()).second) out.push_back(velocityOf(*b).y / velocityOf(*b).x);
  }
  return out;
}

TEST_F(WeaponTest, CrossbowRainKicksBackAndCyclesThreeAnglesAcrossSkillUses) {
  build(6, 0.0f);
  steps(10);
  tap("Skill2");
  std::unordered_set<ink::ObjectId> seen;
  // Asks for one bolt only, to stop on the very frame it appears, while the recoil speed can still
  // be read.
  std::vector<float> first = rainAngles(*this, 1, seen);
  EXPECT_FLOAT_EQ(velocity().x, -3.0f) << "recoil as the bolt leaves";
  std::vector<float> rest = rainAngles(*this, 2, seen);
  ASSERT_EQ(first.size() + rest.size(), 3u);
  // Comparing ratios leaves the bolts' speed out of it. The slopes are about -1.43, -0.89 and
  // -0.67, each bolt flatter than the one before.
  EXPECT_NEAR(first[0], -400.0f / 280, 1e-3);
  EXPECT_NEAR(rest[0], -640.0f / 720, 1e-3);
  EXPECT_NEAR(rest[1], -800.0f / 1200, 1e-3);
  // The count is not reset between uses. Three bolts complete the cycle, so the next use starts at
  // the first angle again.
  EXPECT_EQ(pc->countskillCross, 3);
  e.runFor(41.0f);  // the skill-2 cooldown
  ASSERT_TRUE(tap("Skill2"));
  std::vector<float> again = rainAngles(*this, 1, seen);
  ASSERT_EQ(again.size(), 1u);
  EXPECT_NEAR(again[0], first[0], 1e-3) << "the fourth bolt ever repeats the first angle";
}

TEST_F(WeaponTest, CrossbowWeaponRowCountsOnlyForTheCloseBlow) {
  GameManager::levelUpgrade[6] = 5;
  build(6, 0.0f);
  steps(10);
  EXPECT_EQ(pc->damagePlayer, 10000 + 25);
  enemyAt(1.0f);
  ready();
  // Taken from the projectile's own table, so the 25 that the upgraded row adds to damagePlayer is
  // not in it.
  const float bolt = static_cast<float>(Projectile::withBonus(Projectile::baseDamage(Projectile::dameCross, 6)));
  for (int step = 0; step < 3; ++step) {
    tap("Attack");
    stepUntilEvent("attack");
    // Gives the bolt time to cross the one unit to the enemy.
    steps(6);
    if (step == 0) {
      EXPECT_EQ(lost(0), bolt) << "the bolt's damage comes from the shot's own table";
    }
    putBack();
  }
  tap("Attack");
  // The fourth press alone has hurt nobody yet: the loss is still that of three bolts, which keeps
  // the close blow below separate.
  EXPECT_EQ(lost(0), 3 * bolt);
  const float before = lost(0);
  stepUntilEvent("attack1");
  EXPECT_EQ(lost(0) - before, 10025.0f) << "the fourth step's close blow uses the weapon's row";
}

TEST_F(WeaponTest, LevelEightySixStrikesSofterThanEightyFive) {
  int damage[2] = {0, 0};
  for (int level : {85, 86}) {
    clear();
    GameManager::levelPlayer = level;
    build(4, 0.0f);
    damage[level - 85] = pc->damagePlayer;
  }
  // The 4000 is the same at both levels; the rest falls by 400 from 85 to 86, so damage must not
  // be assumed to rise with every level.
  EXPECT_EQ(damage[0], 4000 + 16800);
  EXPECT_EQ(damage[1], 4000 + 16400);
  EXPECT_LT(damage[1], damage[0]);
}

TEST_F(WeaponTest, StaffSpinsAroundThreeTimesAndStrikesAheadOnce) {
  GameManager::levelPlayer = 10;
  GameManager::levelUpgrade = {3, 2, -1, -1, -1, -1, -1, -1, -1, -1};
  build(1, 0.0f);
  steps(10);
  enemyAt(1.0f);
  enemyAt(-1.0f);
  ready();
  face(true);
  tap("Skill1");
  steps(80);
  // 3 events x 3 x 1015 = 9135 on either side. The second skill adds 4 x 1015 = 4060 to the enemy
  // ahead only, making 13195, while the one behind stays at 9135.
  EXPECT_EQ(lost(0), 3 * 3 * 1015.0f) << "three events of x3 all around";
  EXPECT_EQ(lost(1), 3 * 3 * 1015.0f);
  putBack();
  face(true);
  tap("Skill2");
  steps(80);
  EXPECT_EQ(lost(0), 9 * 1015.0f + 4 * 1015.0f) << "one event of x4 ahead";
  EXPECT_EQ(lost(1), 9 * 1015.0f) << "nothing behind";
}

TEST_F(WeaponTest, GuanDaoWhirlPushesEnemiesAwayFromTheFighter) {
  build(3, 0.0f);
  steps(10);
  enemyAt(1.0f);
  enemyAt(-1.0f);
  ready();
  // Clears any motion from the first frame, so that the signs read below come from the whirl
  // alone.
  for (EnemyController* en : enemies) en->gameObject().GetComponent<ink::Rigidbody2D>()->setVelocity({0, 0});
  pc->runAttackEvent("skill1");
  EXPECT_GT(enemies[0]->gameObject().GetComponent<ink::Rigidbody2D>()->velocity().x, 0.0f);
  EXPECT_LT(enemies[1]->gameObject().GetComponent<ink::Rigidbody2D>()->velocity().x, 0.0f);
  EXPECT_GT(lost(0), 0.0f);
}

// Offsets (x, y) from the fighter of every object a routine makes, in order,
// with the most alive at once.
struct Made {
  std::vector<ink::Vec2> at;
  size_t most = 0;
  std::vector<bool> flipped;
};
Made watch(WeaponTest& t, const char* templ, float seconds) {
  Made m;
  std::unordered_set<ink::ObjectId> seen;
  for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
    // Looks before stepping, so objects the event made at once are seen in the first round.
    std::vector<ink::GameObject*> now = t.shots(templ);
    m.most = std::max(m.most, now.size());
    for (ink::GameObject* o : now)
      if (seen.insert(o->id()).second) {
        // Measured from where the fighter is now, so the offsets are true only while he stands
        // still.
        const ink::Vec3 d = o->position() - t.player->position();
        // Rounded to hundredths so that tiny drifts do not upset the exact comparisons.
        m.at.push_back({std::round(d.x * 100) / 100, std::round(d.y * 100) / 100});
        m.flipped.push_back(mirrored(*o));
      }
    t.e.step();
  }
  return m;
}

TEST_F(WeaponTest, TimedRoutinesLayTheirSeriesAroundTheFighter) {
  build(5, 0.0f);
  steps(10);
  pc->runAttackEvent("skill2");
  Made clouds = watch(*this, "Effskill2Cloud", 2.5f);
  // Five pairs, right before left: entries 0 and 1 are at 1 and -1, entries 8 and 9 at 5 and -5.
  ASSERT_EQ(clouds.at.size(), 10u);
  for (int i = 1; i <= 5; ++i) {
    EXPECT_FLOAT_EQ(clouds.at[2 * (i - 1)].x, static_cast<float>(i));
    EXPECT_FLOAT_EQ(clouds.at[2 * (i - 1) + 1].x, static_cast<float>(-i));
    EXPECT_FLOAT_EQ(clouds.at[2 * (i - 1)].y, 1.0f);
  }
  EXPECT_EQ(clouds.most, 4u) << "a pair lasts 0.55 s: gone before the next but one";

  clear();
  build(4, 0.0f);
  steps(10);
  pc->runAttackEvent("skill2");
  // Nothing has been stepped yet, so watch() meets these three first and they count among the 15.
  EXPECT_EQ(shots("Effskill2Katana").size(), 3u) << "the first sword and pass 1 at once";
  Made swords = watch(*this, "Effskill2Katana", 1.5f);
  EXPECT_EQ(swords.at.size(), 15u);
  EXPECT_FLOAT_EQ(swords.at[0].y, 3.0f);
  EXPECT_FLOAT_EQ(swords.at[1].x, 1.0f);
  EXPECT_FLOAT_EQ(swords.at[2].x, -1.0f);

  clear();
  build(7, 0.0f);
  steps(10);
  face(false);
  pc->runAttackEvent("skill2");
  steps(1);
  face(true);  // turning does not move the row
  Made spikes = watch(*this, "Effskill2Pike", 1.3f);
  ASSERT_EQ(spikes.at.size(), 5u);
  // Fired facing left, the row runs from -1 to -5 and stays mirrored although the fighter has
  // turned right since.
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(spikes.at[i].x, -1.0f - i);
  for (bool f : spikes.flipped) EXPECT_TRUE(f);
  EXPECT_LE(spikes.most, 3u) << "0.4 s each, one every 0.2 s";
}

TEST_F(WeaponTest, SwordSkillsFinishTheTutorialsSkillSteps) {
  GameManager::Tutorial = 0;
  // Starts at the step that waits for skill 1, without playing the earlier ones.
  GameManager::number_tutorial = 3;
  build(4, 0.0f);
  steps(10);
  enemyAt(1.5f);
  ready();
  tap("Skill1");
  // Waits for the skill to finish before the next one is pressed, for 3 s at most.
  for (int i = 0; i < 180 && pc->skill1; ++i) e.step();
  EXPECT_EQ(GameManager::number_tutorial, 4);
  EXPECT_GT(lost(0), 0.0f);
  tap("Skill2");
  steps(40);
  EXPECT_EQ(GameManager::number_tutorial, 5);
  EXPECT_FALSE(shots("Effskill2Katana").empty()) << "the blades fall";
}

}  // namespace
}  // namespace game::testing
