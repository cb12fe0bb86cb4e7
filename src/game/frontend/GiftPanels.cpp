#include "game/frontend/GiftPanels.h"

#include "engine/core/ObjectRef.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Renderer.h"
#include "game/frontend/GiftControllerGamePlay.h"
#include "game/frontend/GiftPanelArt.h"

namespace game {

void BuildGamePlayGiftPanel(ink::GameObject& systemGift) {
  auto& offer = systemGift.AddComponent<GiftControllerGamePlay>();
  ink::CompRef<GiftControllerGamePlay> ref(&offer);
  GiftPanelLayout layout;
  layout.prefix = "gameplay-gift";
  // Design pixels under the HUD's screen space; a world-space slot gets the
  // same size on screen.
  layout.unit = ink::isInScreenSpace(systemGift) ? 1.0f : 1.0f / (ink::Camera::kDesignHeight / 10.0f);
  layout.order = 200;
  layout.onWatch = [ref] {
    if (auto* g = ref.get()) g->OnclickWatchVideo();
  };
  layout.onNothanks = [ref] {
    if (auto* g = ref.get()) g->OnclickNothank();
  };
  BuildGiftPanelArt(systemGift, offer, layout);
}

}  // namespace game
