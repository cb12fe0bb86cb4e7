// The four boss families' patterns.
#include "game/enemies/BossPattern.h"

#include "game/audio/AudioController.h"
#include "game/enemies/EnemyController.h"

namespace game {

void BossPattern::onDeath(EnemyController&) const {
  if (AudioController::Instance) AudioController::Instance->SoundBoss123Die();
}

// Bosses 1 and 2 walk up and strike within their blow's reach.
class Boss12Pattern final : public BossPattern {
 public:
  void update(EnemyController& boss) const override { boss.AllBoss12(); }
  void onEvent(EnemyController& boss, const std::string&, const std::string& name) const override {
    if (name == "attack") boss.bossStrike(true, boss.distanceAttack);
  }
};

// Boss 3 stays at the right edge: beam from afar, bombs at middle range, a throw close by.
class Boss3Pattern final : public BossPattern {
 public:
  void update(EnemyController& boss) const override { boss.AllBoss3(); }
  void onEvent(EnemyController& boss, const std::string& animation, const std::string& name) const override {
    boss.boss3Event(animation, name);
  }
};

// Boss 4's learnable cycle; it can be hurt only while it lies tired.
class Boss4Pattern final : public BossPattern {
 public:
  void update(EnemyController& boss) const override { boss.AllBoss4(); }
  void onEvent(EnemyController& boss, const std::string& animation, const std::string& name) const override {
    if (name == "attack" || name == "down" || name == "up") boss.boss4Event(animation, name);
  }
  void onComplete(EnemyController& boss, const std::string&) const override {
    if (boss.AttackOfBoss4 >= 7) boss.Invoke("len", 5.0f, [&boss] { boss.len(); });
  }
  bool canBeHurt(const EnemyController& boss) const override { return boss.isMet; }
  void onDeath(EnemyController& boss) const override {
    boss.CancelInvoke("len");
    if (AudioController::Instance) AudioController::Instance->SoundBoss4Die();
  }
};

// Bosses 5 and 6 rest between their two alternating attacks; the second flings the fighter.
class Boss56Pattern final : public BossPattern {
 public:
  void update(EnemyController& boss) const override { boss.AllBoss56(); }
  void onEvent(EnemyController& boss, const std::string& animation, const std::string& name) const override {
    boss.boss56Event(animation, name);
  }
  void onComplete(EnemyController& boss, const std::string& animation) const override {
    boss.boss56Completed(animation);
  }
};

const BossPattern* bossPattern(BossFamily family) {
  static const Boss12Pattern boss12;
  static const Boss3Pattern boss3;
  static const Boss4Pattern boss4;
  static const Boss56Pattern boss56;
  switch (family) {
    case BossFamily::Boss12:
      return &boss12;
    case BossFamily::Boss3:
      return &boss3;
    case BossFamily::Boss4:
      return &boss4;
    case BossFamily::Boss56:
      return &boss56;
    case BossFamily::None:
      break;
  }
  return nullptr;
}

}  // namespace game
