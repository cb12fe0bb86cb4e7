/*
 * Connects companions and drops to the engine at install time: object builders go into the
 * template store, component classes into the script registry. A builder runs when its template is
 * instantiated, as the bone drift operation does for scripts. The class tables bind script names
 * to component members, the same state their update methods use; position and tag belong to the
 * game object, so lambdas fetch them.
 */
#include "engine/app/Engine.h"
#include "engine/core/Templates.h"
#include "engine/script/ScriptValues.h"
#include "game/Modules.h"
#include "game/companions/CoinTemplates.h"
#include "game/companions/CompanionBuilders.h"
#include "game/companions/DestroyItemController.h"
#include "game/companions/DogGetCoinController.h"
#include "game/companions/FrogController.h"
#include "game/companions/GoldController.h"
#include "game/companions/RandomBoneMovement.h"
#include "game/companions/TinkerController.h"

namespace game {

void installCompanions(ink::Engine& engine) {
  registerDropTemplates(engine.templates);
  registerCompanionTemplates(engine.templates);
  ink::Templates* templates = &engine.templates;
  // The closure copies the pointer, since a reference to the local would dangle once this function
  // returns. Arguments 0 and 1 give x and y.
  engine.registry.globalOp("Companions.boneDrift", [templates](const ink::ScriptArgs& a) {
    templates->instantiate(kBoneDriftTemplate, {a.f(0), a.f(1), 0});
  });
  engine.registry.cls<DogGetCoinController>("DogGetCoinController")
      .field("isGetCoin", &DogGetCoinController::isGetCoin)
      .field("isMove", &DogGetCoinController::isMove)
      .field("increaseCoin", &DogGetCoinController::increaseCoin)
      .field("distance", &DogGetCoinController::distance)
      .field("_target", &DogGetCoinController::_target)
      .field("Player", &DogGetCoinController::Player)
      .field("distance1", &DogGetCoinController::distance1)
      .field("Coin", &DogGetCoinController::Coin)
      .field("_tweenMove", &DogGetCoinController::_tweenMove)
      .field("x", [](DogGetCoinController& d) { return ink::formatValue(d.gameObject().position().x); });
  engine.registry.cls<TinkerController>("TinkerController")
      .field("isMove", &TinkerController::isMove)
      .field("distance", &TinkerController::distance)
      .field("Player", &TinkerController::Player)
      .field("_tweenMove", &TinkerController::_tweenMove)
      .field("x", [](TinkerController& t) { return ink::formatValue(t.gameObject().position().x); });
  // `isMagnet` starts the flight at the coin's next `Update`, while `_value` is read only on
  // arrival: 15 adds 15 to both gold totals, and the default 0 adds nothing.
  engine.registry.cls<GoldController>("GoldController")
      .field("isMagnet", &GoldController::isMagnet)
      .field("_value", &GoldController::_value)
      .field("TotalGold", &GoldController::TotalGold)
      .field("x", [](GoldController& g) { return ink::formatValue(g.gameObject().position().x); })
      .field("y", [](GoldController& g) { return ink::formatValue(g.gameObject().position().y); });
  engine.registry.cls<FrogController>("FrogController");
  using R = RandomBoneMovement;
  using B = BoneMovementData;
  // A whole record reads as its bone index and cannot be parsed back from text, hence the separate
  // entries for its members. `angleCos`, `angleTan` and `motion_b` are computed once in the
  // constructor, so a later change to `angle` or `gravity` does not reach them. `curveX` and
  // `curveY` are overwritten for each bone and end a frame with the last one's offsets.
  engine.registry.cls<R>("RandomBoneMovement")
      .field("skeletonAnimation", &R::skeletonAnimation)
      .field("t", &R::t)
      .field("curveX", &R::curveX)
      .field("curveY", &R::curveY)
      .field("boneMovementData", &R::boneMovementData)
      .recordField("boneMovementData", &R::boneMovementData, "id", &B::id)
      .recordField("boneMovementData", &R::boneMovementData, "startPointX", &B::startPointX)
      .recordField("boneMovementData", &R::boneMovementData, "startPointY", &B::startPointY)
      .recordField("boneMovementData", &R::boneMovementData, "angle", &B::angle)
      .recordField("boneMovementData", &R::boneMovementData, "velocity", &B::velocity)
      .recordField("boneMovementData", &R::boneMovementData, "angleCos", &B::angleCos)
      .recordField("boneMovementData", &R::boneMovementData, "angleTan", &B::angleTan)
      .recordField("boneMovementData", &R::boneMovementData, "motion_b", &B::motion_b)
      .recordField("boneMovementData", &R::boneMovementData, "gravity", &B::gravity);
  // Both buff pickups carry this same component, so the tag is what tells "Attack" from "Defense".
  engine.registry.cls<DestroyItemController>("DestroyItemController").field("tag", [](DestroyItemController& d) {
    return d.gameObject().tag();
  });
}

}  // namespace game
