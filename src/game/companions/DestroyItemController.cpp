/*
 * Gives a dropped pickup a fixed life with blinking as the warning. Start schedules both the end
 * and the first blink; ItemSapMat then starts one dim-and-restore coroutine and books itself
 * again.
 */
#include "game/companions/DestroyItemController.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SpriteRenderer.h"

namespace game {

void setItemAlpha(ink::GameObject& obj, float a) {
  std::vector<ink::SpriteRenderer*> sprites;
  obj.GetComponentsInChildren(sprites, true);
  for (ink::SpriteRenderer* sr : sprites) sr->color = ink::Color(1, 1, 1, a);
}

void DestroyItemController::Start() {
  world().destroy(&gameObject(), kLife);
  Invoke("ItemSapMat", kBlinkFrom, [this] { ItemSapMat(); });
}

void DestroyItemController::ItemSapMat() {
  StartCoroutine(ItemNhapNhay());
  // Longer than the 0.2 s dim, which leaves 0.3 s at full alpha between blinks.
  Invoke("ItemSapMat", 0.5f, [this] { ItemSapMat(); });
}

ink::Routine DestroyItemController::ItemNhapNhay() {
  setItemAlpha(gameObject(), 0.6f);
  co_await ink::WaitForSeconds(0.2f);
  setItemAlpha(gameObject(), 1.0f);
}

}  // namespace game
