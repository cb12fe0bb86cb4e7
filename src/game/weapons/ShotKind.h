#pragma once
// The kinds of `Projectile.TypeOfBullet`: what a flying damage object is, and
// so whom it hurts, how much and what the ground does to it.
namespace game {

enum ShotKind : int {
  // The fighter's side: they hurt enemies (the crossbow's, pike's and zed's bosses too).
  kClawWave = 0,      // carries its own damage (`damageBullet`)
  kFallingSword = 1,  // sticks where it lands
  kCloudBurst = 2,
  kCloudBlade = 3,
  kCrossBolt = 4,  // vanishes on its first hit
  kCrossPowerBolt = 5,
  kCrossSlash = 6,
  kCrossRainRight = 10,  // bursts on the ground, hurting every enemy near
  kCrossRainLeft = 11,
  kCrossSpare1 = 12,  // crossbow kinds no shot carries today
  kCrossSpare2 = 13,
  kCrossSpare3 = 14,
  kPikeSpike = 15,
  kZedBlade = 16,
  kZedStar = 17,
  // The enemies' side: they hurt the fighter.
  kEnemyArrow = 7,     // by map region; vanishes on the fighter
  kBossBullet = 8,     // vanishes on the fighter
  kBossHeavyShot = 9,  // flies on through the fighter
};

}  // namespace game
