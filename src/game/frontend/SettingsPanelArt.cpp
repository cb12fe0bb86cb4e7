/*
 * Builds the settings panel from sprites, labels and buttons and hands the SettingsPanel behaviour
 * the references it works with. The behaviour sits on the root and all that is visible hangs from
 * one child, so the child can be hidden while the root stays active. Rows are laid from top to
 * bottom with a single y that steps down. Touches reach the panel through callbacks made by On.
 */
#include "game/frontend/SettingsPanelArt.h"

#include <functional>
#include <string>

#include "engine/core/World.h"
#include "engine/input/TouchCollider.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TextMesh.h"
#include "game/frontend/SettingsPanel.h"
#include "game/text/TextBuilders.h"
#include "game/ui/FrontendUi.h"

namespace game {

using namespace ink;

namespace {

// The backdrop takes this priority and the panel's buttons one more, so a button wins over the
// backdrop it lies on, and a touch beside it stops at the backdrop instead of reaching the menu.
constexpr int kPriority = 30;           // above every button of the menu
constexpr Vec2 kPanelSize{8.6f, 6.6f};  // tall enough to hold the CONTROLS button inside the frame
constexpr float kLabelX = -3.7f;        // left edge of the row names
constexpr float kControlX = 2.1f;       // middle of the row's controls
constexpr Vec2 kSwitchSize{1.7f, 0.8f};
constexpr float kRowTop = 1.7f, kRowStep = 0.82f;

// Wraps a panel operation as a touch callback. It holds a component reference, not a bare pointer,
// and looks it up at each touch: once the panel is gone, the touch does nothing.
std::function<void()> On(SettingsPanel& panel, std::function<void(SettingsPanel&)> op) {
  CompRef<SettingsPanel> ref(&panel);
  return [ref, op] {
    if (SettingsPanel* p = ref.get()) op(*p);
  };
}

GameObject& PanelButton(World& w, const std::string& name, GameObject& parent, const char* sprite, Vec3 at, Vec2 size,
                        std::function<void()> onClick) {
  // Drawing order within "Overlay" is backdrop 10, frame 11, buttons and row names 12, captions
  // 13. A new part needs a number that keeps it above what it lies on.
  GameObject& b = ui::Button(w, name, &parent, sprite, at, size, {"Overlay", 12}, std::move(onClick));
  if (auto* c = b.GetComponent<TouchCollider>()) c->priority = kPriority + 1;
  return b;
}

// A button with a keyed caption that fits inside it.
GameObject& WordButton(World& w, const std::string& name, GameObject& parent, const char* sprite, const char* key,
                       Vec3 at, Vec2 size, std::function<void()> onClick) {
  GameObject& b = PanelButton(w, name, parent, sprite, at, size, std::move(onClick));
  // The caption may take 86 percent of the button's width: 1.7 gives about 1.46 and 2.6 about
  // 2.24.
  KeyedLabel(w, "label", &b, key, {0, 0.02f, 0}, 0.32f, ui::kCream, {"Overlay", 13}, {size.x * 0.86f, 0});
  return b;
}

void RowName(World& w, GameObject& parent, const char* key, float y) {
  TextMesh& t = KeyedLabel(w, std::string("Row-") + key, &parent, key, {kLabelX, y, 0}, 0.34f, ui::kInk,
                           {"Overlay", 12}, {4.1f, 0}, "body");
  // With left alignment kLabelX is where the text starts, so names of different lengths line up.
  t.style.align = TextAlign::Left;
  t.style.outlineWidth = 0;  // ink on the parchment needs no outline
  t.style.shadow = Color::clear();
}

}  // namespace

SettingsPanel& BuildSettingsPanel(World& w) {
  GameObject& root = w.create("SettingsPanel");
  auto& panel = root.AddComponent<SettingsPanel>();
  GameObject& shown = ui::Node(w, "settings-panel", &root);
  GameObject& dim = ui::Dim(w, "Dim", &shown, {40.0f, 12.0f}, 0.6f, {"Overlay", 10});
  if (auto* c = dim.GetComponent<TouchCollider>()) c->priority = kPriority;
  ui::Sprite(w, "Frame", &shown, "ui/panel_medium", {}, kPanelSize, {"Overlay", 11});
  GameObject& ribbon = ui::Sprite(w, "Ribbon", &shown, "ui/panel_header", {0, kPanelSize.y / 2 - 0.05f, 0},
                                  {5.4f, 1.1f}, {"Overlay", 12})
                           .gameObject();
  KeyedLabel(w, "Title", &ribbon, "settings.title", {0, 0.02f, 0}, 0.44f, ui::kCream, {"Overlay", 13}, {4.4f, 0});
  PanelButton(w, "btn-settings-close", shown, "ui/btn_close", {kPanelSize.x / 2 - 0.35f, kPanelSize.y / 2 - 0.35f, 0},
              {0.8f, 0.8f}, On(panel, [](SettingsPanel& p) { p.OnclickClose(); }));

  // With these steps the language row is at 1.7, the three switches at 0.88, 0.06 and -0.76, the
  // opacity row at -1.58 and the controls button near -2.36. The frame ends at -3.3, which is the
  // room left for another row.
  float y = kRowTop;
  RowName(w, shown, "settings.language", y);
  // The order matters: the loop index is the slot in btnLanguage and also the argument of
  // OnclickLanguage, so English must stay 0 and Vietnamese 1. The buttons centre on 1.15 and 3.05,
  // which leaves 0.2 between them.
  const char* languages[2] = {"settings.english", "settings.vietnamese"};
  for (int i = 0; i < 2; ++i)
    panel.btnLanguage[i] = WordButton(w, i == 0 ? "btn-lang-en" : "btn-lang-vi", shown, "ui/button_small_blue",
                                      languages[i], {kControlX + (i == 0 ? -0.95f : 0.95f), y, 0}, kSwitchSize,
                                      On(panel, [i](SettingsPanel& p) { p.OnclickLanguage(i); }));
  // One table row describes a whole switch: its text key, object name, the panel field that
  // receives the button and the handler it calls. Refresh has to show the field as well, or a new
  // switch would keep its first look.
  struct Switch {
    const char* key;
    const char* name;
    ObjectRef SettingsPanel::*field;
    void (SettingsPanel::*op)();
  };
  const Switch switches[] = {
      {"settings.shake", "btn-shake", &SettingsPanel::btnShake, &SettingsPanel::OnclickShake},
      {"settings.flash", "btn-flash", &SettingsPanel::btnFlash, &SettingsPanel::OnclickFlash},
      {"settings.numbers", "btn-numbers", &SettingsPanel::btnNumbers, &SettingsPanel::OnclickNumbers},
  };
  for (const Switch& s : switches) {
    y -= kRowStep;
    RowName(w, shown, s.key, y);
    // Copied out of the table because the callback outlives it: the table is a local of this
    // function, and a captured reference to it would dangle at the first touch.
    auto op = s.op;
    panel.*s.field = WordButton(w, s.name, shown, "ui/button_small_green", "settings.on", {kControlX, y, 0},
                                kSwitchSize, On(panel, [op](SettingsPanel& p) { (p.*op)(); }));
  }
  y -= kRowStep;
  RowName(w, shown, "settings.hudOpacity", y);
  PanelButton(w, "btn-opacity-down", shown, "ui/button_small_blue", {kControlX - 1.25f, y, 0}, {0.8f, 0.8f},
              On(panel, [](SettingsPanel& p) { p.OnclickOpacityDown(); }));
  // The button is found again by name, so this string must match the one it was built with just
  // above.
  ui::Label(w, "minus", shown.findChild("btn-opacity-down"), "-", {0, 0.02f, 0}, 0.4f, ui::kCream, {"Overlay", 13});
  PanelButton(w, "btn-opacity-up", shown, "ui/button_small_blue", {kControlX + 1.25f, y, 0}, {0.8f, 0.8f},
              On(panel, [](SettingsPanel& p) { p.OnclickOpacityUp(); }));
  ui::Label(w, "plus", shown.findChild("btn-opacity-up"), "+", {0, 0.02f, 0}, 0.4f, ui::kCream, {"Overlay", 13});
  // The text given here lasts only until Refresh writes the real percentage, at Start and at each
  // opening.
  panel.texhMeshOpacity =
      &ui::Label(w, "texhMeshOpacity", &shown, "100%", {kControlX, y, 0}, 0.36f, ui::kInk, {"Overlay", 12});
  panel.texhMeshOpacity.get()->style.outlineWidth = 0;
  y -= kRowStep * 0.95f;
  WordButton(w, "btn-controls", shown, "ui/button_small_green", "settings.controls", {0, y, 0}, {2.6f, 0.6f},
             On(panel, [](SettingsPanel& p) { p.OnclickControls(); }));
  // Open, OnclickClose and isOpen all act on this child, so it must be the node that holds
  // everything visible, backdrop included.
  panel.Panel = shown;
  shown.SetActive(false);
  return panel;
}

}  // namespace game
