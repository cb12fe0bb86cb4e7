#pragma once
// `PlayerZedController`: the zed's shadow clone on
// `PlayerController::PlayerPhanThan`. Summoned by the zed's second skill, it
// stands where it was put, turns with the fighter's walking commands and
// repeats the attacks and skills the fighter takes, with the zed's moves at the
// fighter's damage. It is never tagged "Player" and never hurt.
#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"

namespace ink {
class ScriptRegistry;
namespace anim {
struct Animation;
class SkeletonAnimation;
struct EventKey;
}  // namespace anim
}  // namespace ink

namespace game {

class PlayerZedController : public ink::Behaviour {
 public:
  static constexpr std::array<const char*, 12> AnimationName = {
      "idle", "hit", "walk", "attack1", "attack2", "attack3", "attack4", "skill1", "skill2", "attack5", "die", "slide"};
  static constexpr float kSweepReach = 2.2f;  // units, facing side, steps 1, 2 and 4
  static constexpr float kSpinReach = 2.4f;   // units, all around, step 3
  static constexpr float kBladeLife = 0.35f;  // s, the "attack5" shot
  static constexpr float kStarLife = 0.5f;    // s, the "skill1" shot

  ink::CompRef<ink::anim::SkeletonAnimation> skeletonAnimationHead;  // the clone's own animator
  ink::ObjectRef _target1;                                           // the bomb found within 2 units of the clone
  bool attack = false;                                               // a combo is requested or runs
  bool skill1 = false;
  bool skill2 = false;
  int go = -1;                                // the fighter's walking command: 1 right, 0 left, -1 stand
  int a = 0;                                  // "chuyen" events seen in this combo
  bool isComplete = true;                     // the requested step has started
  std::string Effatk5Zed = "Effatk5Zed";      // template of the "attack5" shot
  std::string Effskill1Zed = "Effskill1Zed";  // template of the "skill1" shot
  ink::ObjectRef AttackZed;                   // muzzle point
  bool isright = false;                       // faces right
  bool chuyen = false;                        // the playing step passed its "chuyen"
  int damagePlayer = 0;                       // damage per blow, the fighter's at the last summon

  // The fighter's commands, mirrored.
  void OnclickAttack();
  void OnclickSkill1();
  void OnclickSkill2();
  void Playergoleft();
  void Playergoright();
  void PlayerIdle();

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  const char* typeName() const override { return "PlayerZedController"; }

  // The clone's move for an "attack" event of `animation` (tests drive it too).
  void runAttackEvent(const std::string& animation);

 private:
  void play(const char* name, bool loop);
  void onComplete(const ink::anim::Animation& anim);
  void onEvent(const ink::anim::Animation& anim, const ink::anim::EventKey& e);
  void shoot(const std::string& templ, float life);
  int listenEvent_ = 0, listenComplete_ = 0;
};

// Gives the scene's clone object its art, muzzle point and controller; it stays
// hidden until summoned.
void BuildShadowClone(ink::GameObject& clone);
// What scripts reach of the clone: its flags, damage, animation and commands.
void BindShadowClone(ink::ScriptRegistry& registry);

}  // namespace game
