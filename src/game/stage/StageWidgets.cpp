/*
 * Builds the stage's buttons and the pieces of its result panels from the screen kit. A panel
 * calls ResultBody first, then hangs its ResultLine rows and buttons under the node it returns.
 */
#include "game/stage/StageWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TextMesh.h"
#include "game/audio/AudioController.h"
#include "game/stage/EffectOfsystemWinLose.h"
#include "game/text/TextBuilders.h"

namespace game {

using namespace ink;

void PlayButtonSound() {
  // Instance can be null, as while StageReplays::watch sets up a guest engine; the click is then
  // silent.
  if (AudioController::Instance) AudioController::Instance->SoundButtonAllGame();
}

Button& StageButton(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 position, Vec2 touch,
                    std::function<void()> onClick, Button::Mode mode, int order) {
  // Held buttons (walking, attacking) answer without the click sound.
  if (mode != Button::Mode::Click)
    return ui::screen::Press(parent, name, sprite, position, touch, std::move(onClick), mode, order);
  return ui::screen::Press(
      parent, name, sprite, position, touch,
      [fn = std::move(onClick)] {
        PlayButtonSound();
        // An empty onClick still gives the sound; calling an empty std::function would throw.
        if (fn) fn();
      },
      mode, order);
}

GameObject& ResultBody(GameObject& panel, float y, Vec2 size, int order) {
  ui::screen::Dim(panel, order);
  GameObject& tab = ui::screen::Sprite(panel, "TabCenter", "ui/panel_medium", {0, y}, order + 1, size).gameObject();
  tab.setLocalScale({1, 0});
  // A sibling of the tab, not its child, so their two scales do not multiply and the effect can
  // open each by itself.
  GameObject& inside = ui::screen::Node(panel, "InTab", {0, y});
  inside.setLocalScale({1, 0});
  auto& opening = panel.AddComponent<EffectOfsystemWinLose>();
  opening.tab_center = tab;
  opening.inTab_center = inside;
  return inside;
}

TextMesh& ResultLine(GameObject& parent, const std::string& name, const std::string& icon, const std::string& labelKey,
                     float y, int order) {
  constexpr float kLeft = -210, kRight = 210;  // design pixels: the row's ends inside the panel
  ui::screen::Sprite(parent, name + "Icon", icon, {kLeft, y + 12}, order, {54, 54});
  TextMesh& label = ui::screen::Label(parent, name + "Label", "", {kLeft + 44, y + 2}, 34, order + 1);
  label.style.align = TextAlign::Left;
  Localize(label, labelKey, {220, 0});
  // Reads "0" until the panel's owner writes the result, as SystemLose::Start does.
  TextMesh& t = ui::screen::Label(parent, name, "0", {kRight, y}, 42, order + 1);
  t.style.align = TextAlign::Right;
  return t;
}

}  // namespace game
