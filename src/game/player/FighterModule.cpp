// The fighter's folder: the weapon art templates and what scripts reach of the
// fighter.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/app/Engine.h"
#include "engine/script/ScriptValues.h"
#include "game/Modules.h"
#include "game/player/Autoplay.h"
#include "game/player/BtnAttackController.h"
#include "game/player/FighterFactory.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerZedController.h"
#include "game/player/Special.h"
#include "game/player/WeaponTemplates.h"

namespace game {

namespace {

// The fighter's numbers, flags and per-weapon tables.
void bindFighterState(ink::ScriptRegistry& reg) {
  using P = PlayerController;
  // Scripts find a field by its string, so renaming a member here must leave the string alone or
  // existing scripts lose it. Mind the health pair: the bot treats `HealthMaxPlayer` as the health
  // left and `healthLocal` as the full amount, so with `healthLocal` at 200 it drinks a potion
  // once `HealthMaxPlayer` falls below 70.
  reg.cls<P>("PlayerController")
      .field("speed", &P::speed)
      .field("HealthMaxPlayer", &P::HealthMaxPlayer)
      .field("HealthMax", &P::HealthMax)
      .field("healthLocal", &P::healthLocal)
      .field("healthOfWeapon", &P::healthOfWeapon)
      .field("distanceFollowStick", &P::distanceFollowStick)
      .field("HealthTinkerIncrease", &P::HealthTinkerIncrease)
      .field("HealthPlayerNotTinker", &P::HealthPlayerNotTinker)
      .field("HealthTinkerBellperSecond", &P::HealthTinkerBellperSecond)
      .field("phantramtinker", &P::phantramtinker)
      .field("attack", &P::attack)
      .field("skill1", &P::skill1)
      .field("skill2", &P::skill2)
      .field("isComplete", &P::isComplete)
      .field("PlayerisDeath", &P::PlayerisDeath)
      .field("chuyen", &P::chuyen)
      .field("checkSound", &P::checkSound)
      .field("isBanra", &P::isBanra)
      .field("isright", &P::isright)
      .field("isSlide", &P::isSlide)
      .field("isGhost", &P::isGhost)
      .field("isAtk4", &P::isAtk4)
      .field("idWp", &P::idWp)
      .field("go", &P::go)
      .field("a", &P::a)
      .field("increaseCoin", &P::increaseCoin)
      .field("totaldamageWeapon", &P::totaldamageWeapon)
      .field("damagePlayer", &P::damagePlayer)
      .field("atkSkAxe", &P::atkSkAxe)
      .field("countskillCross", &P::countskillCross)
      .field("countskill1countdown", &P::countskill1countdown)
      .field("countskill2countdown", &P::countskill2countdown)
      .field("countslidecountdown", &P::countslidecountdown)
      .field("hesotangthu", &P::hesotangthu)
      .field("istangdame", &P::istangdame)
      .field("istangthu", &P::istangthu)
      .field("tangAttack", &P::tangAttack)
      .field("tangDefense", &P::tangDefense)
      .field("AnimationName", &P::AnimationName)
      .field("hpWeaponAll", &P::hpWeaponAll)
      .field("distanceAtkAll", &P::distanceAtkAll)
      .field("tangdamePlayer", &P::tangdamePlayer)
      .field("damageNormal", &P::damageNormal)
      .field("damageVukhi", &P::damageVukhi);
}

// The HUD parts, effects and other objects the fighter points at, and its weapon art's animation.
void bindFighterParts(ink::ScriptRegistry& reg) {
  using P = PlayerController;
  // The same type and name as in bindFighterState and bindFighterOps, so the three chains describe
  // one script class; a different string here would split these fields off from the rest.
  reg.cls<P>("PlayerController")
      .field("bloodPlayer", &P::bloodPlayer)
      .field("Boxskill1", &P::Boxskill1)
      .field("Boxskill2", &P::Boxskill2)
      .field("BoxSlide", &P::BoxSlide)
      .field("BoxBigHealth", &P::BoxBigHealth)
      .field("BoxHealth", &P::BoxHealth)
      .field("bieutuongAttack", &P::bieutuongAttack)
      .field("bieutuongThu", &P::bieutuongThu)
      .field("Tinker", &P::Tinker)
      .field("EffStart", &P::EffStart)
      .field("EffDragCloud", &P::EffDragCloud)
      .field("_target1", &P::_target1)
      .field("EffOfLevelUp", &P::EffOfLevelUp)
      .field("EffOfBuffHealth", &P::EffOfBuffHealth)
      .field("target", &P::target)
      .field("PlayerPhanThan", &P::PlayerPhanThan)
      .field("AttackZed", &P::AttackZed)
      .field("attackOfCross", &P::attackOfCross)
      .field("texhMeshNumberCountdown", &P::texhMeshNumberCountdown)
      .field("HandTutorial", &P::HandTutorial)
      // The animation the weapon art plays on track 0.
      .field("skeletonAnimationHead", [](P& p) {
        // The reference is empty until the weapon art is loaded on the fighter's first frame, so a
        // script may read this before there is an animator.
        auto* anim = p.skeletonAnimationHead.get();
        // Gives the animation's name instead of the component, worked out at each read: "idle" for
        // freshly built art, "none" without an animator.
        return anim ? anim->animationName() : std::string("none");
      });
  // buildWeaponArt sets `EffSpecial` only for a weapon with a walk trail and `pointAtk` only for
  // one with a muzzle, so a script must expect either to be unset.
  reg.cls<Special>("Special").field("EffSpecial", &Special::EffSpecial).field("pointAtk", &Special::pointAtk);
  reg.cls<BtnAttackController>("BtnAttackController").field("Player", &BtnAttackController::Player);
}

// What scripts can make the fighter do. These call the controller's methods directly, while the
// bot presses HUD buttons through the touch service, so a press that service would refuse still
// reaches the controller from here.
void bindFighterOps(ink::ScriptRegistry& reg) {
  using P = PlayerController;
  reg.cls<P>("PlayerController")
      .op("Hit_Enemy", &P::Hit_Enemy)
      .op("Reborn", &P::Reborn)
      .op("countDownBlood", &P::countDownBlood)
      .op("Playergoleft", &P::Playergoleft)
      .op("Playergoright", &P::Playergoright)
      .op("PlayerIdle", &P::PlayerIdle)
      .op("MoveChar",
          [](P& p, const ink::ScriptArgs& a) {
            // Packs plain script numbers into the vector MoveChar takes. The second may be left
            // out and counts as 0: a lone 1 becomes {1, 0}.
            p.MoveChar({a.f(0), a.f(1, 0.0f)});
          })
      .op("OnclickAttack", &P::OnclickAttack)
      .op("OnclickSkill1", &P::OnclickSkill1)
      .op("OnclickSkill2", &P::OnclickSkill2)
      .op("OnclickSlide", &P::OnclickSlide)
      .op("OnclickHelpHealth", &P::OnclickHelpHealth)
      .op("OnclickHelpHealth1", &P::OnclickHelpHealth1)
      .op("FindBoom", &P::FindBoom);
}

}  // namespace

void installFighter(ink::Engine& engine) {
  // Stores only a builder for each weapon; the skeleton is looked up when a template is built, so
  // the skeleton library need not be ready yet.
  registerWeaponArt(engine.templates);
  registerWeaponShotTemplates(engine.templates);
  // Has to come before Autoplay::Prepare, which looks the switch up as a world service and does
  // nothing when it is absent, leaving `--autoplay` without effect.
  Autoplay::Install(engine);
  BindShadowClone(engine.registry);
  bindFighterState(engine.registry);
  bindFighterParts(engine.registry);
  bindFighterOps(engine.registry);
}

}  // namespace game
