#include "engine/anim/SkeletonAnimation.h"
#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "game/Modules.h"
#include "game/shop/ShopBindings.h"
#include "game/shop/ShopController.h"

namespace game {

namespace {

// The demo figure of the shop: the fighter holding weapon `i`, standing idle,
// drawn on the interface layer above the demo table.
void registerDemoSticks(ink::Engine& engine) {
  for (int i = 0; i < ShopController::kWeapons; ++i) {
    std::string skeleton = "player/" + std::to_string(i);
    engine.templates.add(ShopController::StickTemplateName(i), [&engine, skeleton](ink::GameObject& root) {
      root.setLocalScale({1.2f, 1.2f});
      auto& anim = root.AddComponent<ink::anim::SkeletonAnimation>(engine.skeletons.get(skeleton), "idle", true);
      anim.sortingLayer = "UI";
      anim.orderInLayer = 22;
    });
  }
}

}  // namespace

void installShop(ink::Engine& engine) {
  registerDemoSticks(engine);
  RegisterShopBindings(engine.registry);
}

}  // namespace game
