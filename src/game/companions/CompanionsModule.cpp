#include "engine/app/Engine.h"
#include "engine/script/ScriptValues.h"
#include "game/Modules.h"
#include "game/companions/CoinTemplates.h"
#include "game/companions/DestroyItemController.h"
#include "game/companions/GoldController.h"

namespace game {

void installCompanions(ink::Engine& engine) {
  registerDropTemplates(engine.templates);
  engine.registry.cls<GoldController>("GoldController")
      .field("isMagnet", &GoldController::isMagnet)
      .field("_value", &GoldController::_value)
      .field("TotalGold", &GoldController::TotalGold)
      .field("x", [](GoldController& g) { return ink::formatValue(g.gameObject().position().x); })
      .field("y", [](GoldController& g) { return ink::formatValue(g.gameObject().position().y); });
  engine.registry.cls<DestroyItemController>("DestroyItemController").field("tag", [](DestroyItemController& d) {
    return d.gameObject().tag();
  });
}

}  // namespace game
