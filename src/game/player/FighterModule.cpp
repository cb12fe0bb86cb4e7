// The fighter's folder: the weapon art templates and what scripts reach of the
// fighter.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/app/Engine.h"
#include "engine/script/ScriptValues.h"
#include "game/Modules.h"
#include "game/player/Autoplay.h"
#include "game/player/FighterFactory.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerZedController.h"
#include "game/player/WeaponTemplates.h"

namespace game {

namespace {

// Joins formatted values with commas. The comma goes in front of a value, and only once s holds
// text, so three values give two commas and an empty array gives an empty string.
template <class Array>
std::string joined(const Array& values) {
  std::string s;
  for (const auto& v : values) s += (s.empty() ? "" : ",") + ink::formatValue(v);
  return s;
}

// Gives scripts the fighter's state and actions under fixed string names. Fields bound by member
// pointer refer to the instance the script addresses, while those bound by a lambda supply only a
// getter that returns text. Scripts find entries by these strings, so renaming a member here must
// leave its string alone.
void bindFighter(ink::ScriptRegistry& reg) {
  using P = PlayerController;
  auto c = reg.cls<P>("PlayerController");
  c.field("speed", &P::speed)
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
      .field("tangAttack", &P::tangAttack)
      .field("tangDefense", &P::tangDefense);
  // The index is captured by value because the getter runs after the loop has ended. It is also
  // part of the name, giving texhMeshNumberCountdown[0] to texhMeshNumberCountdown[2].
  for (int i = 0; i < 3; ++i)
    c.field("texhMeshNumberCountdown[" + std::to_string(i) + "]",
            [i](P& p) { return ink::formatValue(p.texhMeshNumberCountdown[i]); });
  for (int i = 0; i < 6; ++i)
    c.field("HandTutorial[" + std::to_string(i) + "]", [i](P& p) { return ink::formatValue(p.HandTutorial[i]); });
  // The animation the weapon art plays on track 0.
  c.field("skeletonAnimationHead", [](P& p) {
    // The art is loaded in Start and may be absent if its template was not found, so a script
    // reads "none" instead of reaching through null.
    auto* anim = p.skeletonAnimationHead.get();
    return anim ? anim->animationName() : std::string("none");
  });
  // These tables belong to the class, so the instance argument goes unused and every fighter gives
  // the same text.
  c.field("AnimationName", [](P&) { return joined(P::AnimationName); })
      .field("hpWeaponAll", [](P&) { return joined(P::hpWeaponAll); })
      .field("distanceAtkAll", [](P&) { return joined(P::distanceAtkAll); })
      .field("tangdamePlayer", [](P&) { return joined(P::tangdamePlayer); })
      .field("damageNormal", [](P&) { return joined(P::damageNormal); });
  // Each field is one weapon's whole row as a single comma-joined string, so damageVukhi[3] reads
  // the row of weapon 3.
  for (int w = 0; w < 10; ++w)
    c.field("damageVukhi[" + std::to_string(w) + "]", [w](P&) { return joined(P::damageVukhi[w]); });

  // The ops call the controller's methods directly. An OnclickAttack from a script therefore skips
  // the touch service and BtnAttackController, unlike the bot's presses, and tests the
  // controller's own rules rather than whether the button can be touched.
  c.op("Hit_Enemy", [](P& p, const ink::ScriptArgs& a) { p.Hit_Enemy(a.i(0)); })
      .op("Reborn", [](P& p, const ink::ScriptArgs&) { p.Reborn(); })
      .op("countDownBlood", [](P& p, const ink::ScriptArgs&) { p.countDownBlood(); })
      .op("Playergoleft", [](P& p, const ink::ScriptArgs&) { p.Playergoleft(); })
      .op("Playergoright", [](P& p, const ink::ScriptArgs&) { p.Playergoright(); })
      .op("PlayerIdle", [](P& p, const ink::ScriptArgs&) { p.PlayerIdle(); })
      .op("MoveChar",
          [](P& p, const ink::ScriptArgs& a) {
            // The second argument is optional and defaults to 0, so a lone 1 passes the vector {1,
            // 0}.
            p.MoveChar({a.f(0), a.f(1, 0.0f)});
          })
      .op("OnclickAttack", [](P& p, const ink::ScriptArgs&) { p.OnclickAttack(); })
      .op("OnclickSkill1", [](P& p, const ink::ScriptArgs&) { p.OnclickSkill1(); })
      .op("OnclickSkill2", [](P& p, const ink::ScriptArgs&) { p.OnclickSkill2(); })
      .op("OnclickSlide", [](P& p, const ink::ScriptArgs&) { p.OnclickSlide(); })
      .op("OnclickHelpHealth", [](P& p, const ink::ScriptArgs&) { p.OnclickHelpHealth(); })
      .op("OnclickHelpHealth1", [](P& p, const ink::ScriptArgs&) { p.OnclickHelpHealth1(); })
      .op("FindBoom", [](P& p, const ink::ScriptArgs&) { p.FindBoom(); });
}

}  // namespace

// Must run before a fighter's Start: loadWeaponArt looks its art up by the template name "Player/"
// plus the weapon number, and without that template the fighter has no animator to play or report
// blows. Autoplay::Install publishes the switch as a world service; the Autoplay component on each
// fighter stands still when it finds none.
void installFighter(ink::Engine& engine) {
  registerWeaponArt(engine.templates);
  registerWeaponShotTemplates(engine.templates);
  Autoplay::Install(engine);
  BindShadowClone(engine.registry);
  bindFighter(engine.registry);
}

}  // namespace game
