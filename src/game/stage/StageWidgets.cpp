#include "game/stage/StageWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/TouchCollider.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TextMesh.h"
#include "game/audio/AudioController.h"
#include "game/stage/EffectOfsystemWinLose.h"
#include "game/text/TextBuilders.h"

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

void UiDim(GameObject& panel, int order) {
  auto& sr = UiSprite(panel, "Dim", "ui/overlay_dim", {0, 0}, order, {3200, 1600});
  sr.color = Color(0, 0, 0, 0.55f);
  sr.gameObject().AddComponent<TouchCollider>(Vec2{3200, 1600});
}

GameObject& UiResultBody(GameObject& panel, float y, Vec2 size, int order) {
  UiDim(panel, order);
  GameObject& tab = UiSprite(panel, "TabCenter", "ui/panel_medium", {0, y}, order + 1, size).gameObject();
  tab.setLocalScale({1, 0});
  GameObject& inside = UiNode(panel, "InTab", {0, y});
  inside.setLocalScale({1, 0});
  auto& opening = panel.AddComponent<EffectOfsystemWinLose>();
  opening.tab_center = tab;
  opening.inTab_center = inside;
  return inside;
}

TextMesh& UiResultLine(GameObject& parent, const std::string& name, const std::string& icon,
                       const std::string& labelKey, float y, int order) {
  constexpr float kLeft = -210, kRight = 210;  // design pixels: the row's ends inside the panel
  UiSprite(parent, name + "Icon", icon, {kLeft, y + 12}, order, {54, 54});
  TextMesh& label = UiText(parent, name + "Label", "", {kLeft + 44, y + 2}, 34, order + 1);
  label.style.align = TextAlign::Left;
  Localize(label, labelKey, {220, 0});
  TextMesh& t = UiText(parent, name, "0", {kRight, y}, 42, order + 1);
  t.style.align = TextAlign::Right;
  return t;
}

}  // namespace game
