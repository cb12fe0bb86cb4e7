#include "game/stage/StageWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/TouchCollider.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TextMesh.h"
#include "game/audio/AudioController.h"

namespace game {

using namespace ink;

void PlayButtonSound() {
  if (AudioController::Instance) AudioController::Instance->SoundButtonAllGame();
}

GameObject& UiNode(GameObject& parent, const std::string& name, Vec2 position) {
  GameObject& obj = parent.world().create(name, &parent);
  obj.setLocalPosition({position.x, position.y, 0});
  return obj;
}

SpriteRenderer& UiSprite(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 position,
                         int order, Vec2 size) {
  GameObject& obj = UiNode(parent, name, position);
  auto& sr = obj.AddComponent<SpriteRenderer>(sprite);
  sr.sortingLayer = "UI";
  sr.orderInLayer = order;
  sr.size = size;
  return sr;
}

TextMesh& UiText(GameObject& parent, const std::string& name, const std::string& text, Vec2 position, float size,
                 int order) {
  GameObject& obj = UiNode(parent, name, position);
  auto& tm = obj.AddComponent<TextMesh>(text);
  tm.style.size = size;
  tm.style.color = Color::hex(0xFFF4DC);
  tm.style.outline = Color::hex(0x1B1410);
  tm.style.outlineWidth = size * 0.09f;
  tm.sortingLayer = "UI";
  tm.orderInLayer = order;
  return tm;
}

Button& UiButton(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 position, Vec2 touch,
                 std::function<void()> onClick, Button::Mode mode, int order) {
  SpriteRenderer& sr = UiSprite(parent, name, sprite, position, order, touch);
  GameObject& obj = sr.gameObject();
  obj.AddComponent<TouchCollider>(touch);
  auto& button = obj.AddComponent<Button>(mode);
  if (mode == Button::Mode::Click)
    button.onClick = [fn = std::move(onClick)] {
      PlayButtonSound();
      if (fn) fn();
    };
  else
    button.onClick = std::move(onClick);
  return button;
}

}  // namespace game
