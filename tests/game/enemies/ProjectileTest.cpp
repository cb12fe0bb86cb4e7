// Projectiles by kind and tag, the arrows' damage by region, area damage on the ground, and
// the bomb's blast.
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/enemies/BoomController.h"
#include "game/enemies/BossTemplates.h"
#include "game/enemies/EnemyFixture.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/enemies/Projectile.h"

namespace game::testing {
namespace {

// Builds shots by hand rather than from a template, so a test can pick any kind number and any
// spot. Tests hold them in an ink::ObjectRef, which reads false once the object is destroyed.
class Projectiles : public Arena {
 protected:
  // A projectile of `kind` appearing at `at`, touching whatever is there on the next step.
  ink::GameObject& shot(int kind, ink::Vec3 at) {
    ink::GameObject& o = engine.world.create("Shot");
    o.setPosition(at);
    o.AddComponent<ink::Rigidbody2D>(ink::BodyType::Kinematic);
    o.AddComponent<ink::BoxCollider2D>(ink::Vec2{0.4f, 0.4f}, ink::Vec2{}, true);
    auto& p = o.AddComponent<Projectile>();
    p.TypeOfBullet = kind;
    p.damageBullet = 300;
    return o;
  }
  // HealthMaxPlayer is the running health, not a ceiling: hits are subtracted from it.
  float health(ink::GameObject& f) { return f.GetComponent<PlayerController>()->HealthMaxPlayer; }
};

TEST_F(Projectiles, ArrowsHurtByRegionAndNothingOutsideRegionsOneToSix) {
  struct Case {
    int map;
    bool hard;
    int damage;
  };
  for (Case c : {Case{0, false, 0}, {7, false, 0}, {1, false, 100}, {4, false, 800}, {6, true, 5000}}) {
    SCOPED_TRACE(::testing::Message() << "map " << c.map << (c.hard ? " hard" : ""));
    GameManager::map = c.map;
    GameManager::isHard = c.hard;
    ink::GameObject& f = fighter(0);
    run(0.1f);
    // Set after the first 0.1 s so that the fighter's own set-up cannot overwrite it, and large
    // enough that the hardest hit, 5000, still leaves 95000.
    f.GetComponent<PlayerController>()->HealthMaxPlayer = 100000;
    ink::ObjectRef arrow = engine.templates.instantiate(kArrowTemplate, {0, kFloor + 1.0f, 0});
    run(0.05f);
    EXPECT_FALSE(arrow);  // an arrow vanishes on the fighter, hurting or not
    EXPECT_FLOAT_EQ(health(f), 100000.0f - c.damage);
    engine.world.destroy(&f);
    // The step lets the destruction take effect before the next case puts a new fighter on the
    // same spot.
    engine.step();
  }
}

TEST_F(Projectiles, WhomEachKindHurts) {
  GameManager::levelUpgrade = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  for (int kind = 0; kind <= 17; ++kind) {
    SCOPED_TRACE(kind);
    EnemyController& regular = enemy(0, 0);
    EnemyController& boss = enemy(25, 10);
    // At 1e9 a float moves in steps of 64, so a hit of 300 still shows (it lands on 999999680),
    // which is enough for the less-than checks below.
    regular.HealthMaxEnemy = boss.HealthMaxEnemy = 1e9f;
    run(0.05f);
    ink::ObjectRef a = shot(kind, {0, kFloor + 1.0f, 0});
    ink::ObjectRef b = shot(kind, {10, kFloor + 1.0f, 0});
    run(0.05f);
    // Kinds 0 to 3 hurt only the regular enemy, 4 to 6 and 15 to 17 hurt both, 7 to 14 neither.
    // The enemies stand 10 units apart so that each shot meets just its own target.
    const bool hurtsRegular = kind <= 6 || kind >= 15;
    const bool hurtsBoss = (kind >= 4 && kind <= 6) || kind >= 15;
    EXPECT_EQ(regular.HealthMaxEnemy < 1e9f, hurtsRegular);
    EXPECT_EQ(boss.HealthMaxEnemy < 1e9f, hurtsBoss);
    EXPECT_EQ(!a, kind == 4);  // the Cross bolt vanishes on its first hit
    for (ink::GameObject* o : {&regular.gameObject(), &boss.gameObject(), a.get(), b.get()})
      if (o) engine.world.destroy(o);
    engine.step();
  }
}

TEST_F(Projectiles, KindZeroAddsTheUpgradeBonus) {
  GameManager::levelUpgrade[0] = 3;  // +45 %
  EnemyController& e = enemy(0, 0);
  e.HealthMaxEnemy = 1e6f;
  run(0.05f);
  shot(0, {0, kFloor + 1.0f, 0});
  run(0.05f);
  // Integer arithmetic: 300 * 45 / 100 is 135, so the hit is 435 and 999565 remains. Starting from
  // 1e6 keeps the result exact, where 1e9 would round it to a multiple of 64.
  EXPECT_FLOAT_EQ(e.HealthMaxEnemy, 1e6f - (300 + 300 * 45 / 100));
}

// Kind 10 at floor height hurts the boss too, although one unit up it hurts nobody in
// WhomEachKindHurts. Enemies at 1.5 and 2.5 bracket the reach, and the boss at -1 covers the other
// side.
TEST_F(Projectiles, GroundBurstHitsEveryListedEnemyWithinTwoUnits) {
  EnemyController& near = enemy(0, 1.5f);
  EnemyController& far = enemy(0, 2.5f);
  EnemyController& boss = enemy(26, -1.0f);
  for (EnemyController* e : {&near, &far, &boss}) e->HealthMaxEnemy = 1e9f;
  run(0.05f);
  ink::ObjectRef burst = shot(10, {0, kFloor, 0});
  run(0.05f);
  EXPECT_FALSE(burst);
  EXPECT_LT(near.HealthMaxEnemy, 1e9f);
  EXPECT_LT(boss.HealthMaxEnemy, 1e9f);
  EXPECT_FLOAT_EQ(far.HealthMaxEnemy, 1e9f);
}

TEST_F(Projectiles, EveryProjectileLivesOneAndAHalfSeconds) {
  // Only kind 12 is tried, with no fighter or enemy about to end it early. The checks at 1.45 s
  // and 1.55 s bracket the limit.
  ink::ObjectRef s = shot(12, {0, 5, 0});
  run(1.45f);
  EXPECT_TRUE(s);
  run(0.1f);
  EXPECT_FALSE(s);
}

class Bombs : public Projectiles {
 protected:
  BoomController& bomb(ink::Vec3 at) {
    ink::GameObject* b = engine.templates.instantiate(kBombTemplate, at);
    // The blast takes its bomb out of AllBoom, and the tests read that list to learn when it went
    // off, so the new bomb has to be listed here.
    GameManager::AllBoom.emplace_back(b);
    return *b->GetComponent<BoomController>();
  }
};

TEST_F(Bombs, BlastByHorizontalDistanceOnly) {
  ink::GameObject& f = fighter(-1.0f);
  EnemyController& side = enemy(0, 1.0f);
  EnemyController& out = enemy(0, 1.2f);
  // Standing still matters: 1.0 is inside the blast and 1.2 outside, so even a short walk during
  // the run could change the result.
  side.speed = out.speed = 0;
  run(0.1f);
  const float before = health(f);
  // The bomb is far above both: height does not matter.
  BoomController& b = bomb({0, kFloor + 6.0f, 0});
  ink::ObjectRef ref(b.gameObject());
  b.BoomExploder();
  EXPECT_FLOAT_EQ(health(f), before - 5000);
  EXPECT_LT(side.HealthMaxEnemy, side.localHealthEnemy);
  EXPECT_TRUE(side.isdeath);  // 8000 against 500
  EXPECT_FLOAT_EQ(out.HealthMaxEnemy, out.localHealthEnemy);
  EXPECT_TRUE(GameManager::AllBoom.empty());
  engine.step();
  EXPECT_FALSE(ref);
}

TEST_F(Bombs, AfterTheWinItHurtsNobody) {
  ink::GameObject& f = fighter(0.5f);
  EnemyController& e = enemy(0, -0.5f);
  run(0.1f);
  const float before = health(f);
  // Both targets stand 0.5 from the bomb, well inside the reach shown above, so it is isWin that
  // accounts for the missing damage.
  GameManager::isWin = true;
  bomb({0, kFloor + 0.3f, 0}).BoomExploder();
  EXPECT_FLOAT_EQ(health(f), before);
  EXPECT_FLOAT_EQ(e.HealthMaxEnemy, e.localHealthEnemy);
}

TEST_F(Bombs, FuseThenExplosionAndABossTouchExplodesOnIt) {
  bomb({0, kFloor + 0.3f, 0});
  run(4.15f);
  EXPECT_EQ(GameManager::AllBoom.size(), 1u);  // the fuse is 4.2 .. 5.1 s
  // 4.15 s have passed, so one more second reaches 5.15 s, just beyond the longest fuse.
  ASSERT_TRUE(runUntil([&] { return GameManager::AllBoom.empty(); }, 1.0f));
  EXPECT_EQ(countNamed("fx/Explosion"), 1);

  EnemyController& boss = enemy(27, 5.0f);
  run(0.1f);
  const float full = boss.HealthMaxEnemy;
  bomb({5.0f, kFloor + 3.5f, 0});  // falls onto the boss
  // The 2 s limit is shorter than the shortest fuse of 4.2 s, so an empty list here means the
  // touch set the bomb off.
  ASSERT_TRUE(runUntil([&] { return GameManager::AllBoom.empty(); }, 2.0f));
  EXPECT_FLOAT_EQ(boss.HealthMaxEnemy, full - 8000);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST_F(Projectiles, BossBulletsHurtTheFighterOnceEach) {
  struct Case {
    int kind;
    bool hard;
    int damage;
    bool fliesOn;
  };
  // Hard mode doubles both kinds, and the shot's own damageBullet of 300 plays no part. Kind 9
  // outlives its hit, so there the single hit cannot be explained by the shot being gone.
  for (Case c :
       {Case{8, false, 30000, false}, {9, false, 50000, true}, {8, true, 60000, false}, {9, true, 100000, true}}) {
    SCOPED_TRACE(c.kind);
    GameManager::isHard = c.hard;
    ink::GameObject& f = fighter(0);
    run(0.1f);
    f.GetComponent<PlayerController>()->HealthMaxPlayer = 1e6f;
    ink::ObjectRef s = shot(c.kind, {0, kFloor + 1.0f, 0});
    run(0.1f);
    EXPECT_FLOAT_EQ(health(f), 1e6f - c.damage);  // two colliders on the fighter, one hit
    EXPECT_EQ(static_cast<bool>(s), c.fliesOn);
    engine.world.destroy(&f);
    if (s) engine.world.destroy(s.get());
    engine.step();
  }
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// Sensor pairs cost an overlap test every step: coins and projectiles drop the pairs nobody
// reads (coins among enemies or shots, shots among shots) and keep every pair a handler reads.
TEST_F(Projectiles, LayersKeepOnlyTheContactsAHandlerReads) {
  ink::GameObject& f = fighter(0);
  ink::GameObject* ground = engine.world.find("Ground");
  ink::GameObject* foe = &enemy(0, 3).gameObject();
  ink::GameObject* coin = engine.templates.instantiate("Item/Coin", {1, kFloor + 1, 0});
  ink::GameObject* arrow = engine.templates.instantiate(kArrowTemplate, {2, kFloor + 1, 0});
  ink::GameObject* bolt = engine.templates.instantiate("Bullet1Cross", {2, kFloor + 1, 0});
  ink::GameObject* fireball = engine.templates.instantiate(kFireballTemplate, {2, kFloor + 1, 0});
  ASSERT_TRUE(ground && coin && arrow && bolt && fireball);
  // The layer table is asked directly and no step is run, so only the layers the objects were
  // given matter, not where they stand.
  const ink::PhysicsLayers& layers = engine.physics.layers();
  struct Case {
    ink::GameObject* a;
    ink::GameObject* b;
    bool meet;
  };
  const Case cases[] = {
      {coin, ground, true},  {coin, &f, true},         {coin, foe, false},   {coin, arrow, false},
      {coin, bolt, false},   {coin, coin, false},      {arrow, foe, true},   {arrow, &f, true},
      {arrow, ground, true}, {bolt, foe, true},        {fireball, &f, true}, {fireball, ground, true},
      {arrow, bolt, false},  {fireball, arrow, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a->name() + " with " + c.b->name());
    EXPECT_EQ(layers.collides(c.a->layer(), c.b->layer()), c.meet);
  }
  // The pickup zone on the fighter still meets coins.
  ink::GameObject* zone = f.findChild("PickupSensor");
  ASSERT_NE(zone, nullptr);
  EXPECT_TRUE(layers.collides(coin->layer(), zone->layer()));
}

}  // namespace
}  // namespace game::testing
