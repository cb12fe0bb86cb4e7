/*
 * Builds the training room's widgets once and hands references to the changeable ones to the room
 * and its readouts, which fill, light, show or hide them later. Clicks travel the other way: a
 * button's handler goes through On to one of the room's Onclick methods. Nothing here keeps state
 * of its own, so a new choice needs both a widget here and a method on the room. The two builders
 * do not depend on each other's order.
 */
#include "game/training/TrainingPanel.h"

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TextMesh.h"
#include "engine/scene/UiAnchor.h"
#include "game/stage/StageWidgets.h"
#include "game/text/StringTable.h"
#include "game/text/TextBuilders.h"
#include "game/training/TrainingController.h"
#include "game/training/TrainingReadouts.h"
#include "game/ui/Palette.h"

namespace game {

using namespace ink;

namespace {

// Layers count from here: the dim at 69, the frame at 70, the ribbon at 71, titles and buttons at
// 72, the words on buttons at 73.
constexpr int kOrder = 70;  // above the HUD
constexpr float kRowTop = 190, kRowStep = 56;
constexpr float kNameX = -330;  // left edge of the row names
constexpr float kValueX = 150;  // middle of a row's value
constexpr Vec2 kArrow{64, 56};
constexpr Color kInkText = ui::palette::kInk;

// Wraps an operation in a click handler that holds a CompRef, not the plain reference, so a click
// after the room is gone does nothing.
std::function<void()> On(TrainingController& room, std::function<void(TrainingController&)> op) {
  CompRef<TrainingController> ref(&room);
  return [ref, op] {
    if (TrainingController* r = ref.get()) op(*r);
  };
}

// The label starts empty because its text comes from the string key through Localize.
TextMesh& Keyed(GameObject& parent, const std::string& name, const char* key, Vec2 at, float size, Vec2 box,
                int order) {
  TextMesh& t = ui::screen::Label(parent, name, "", at, size, order);
  Localize(t, key, box);
  return t;
}

// A small button with a word or a sign on it; the word a string key when `keyed`.
GameObject& WordButton(GameObject& parent, const std::string& name, const char* sprite, const std::string& word,
                       bool keyed, Vec2 at, Vec2 size, std::function<void()> onClick) {
  Button& b = StageButton(parent, name, sprite, at, size, std::move(onClick), Button::Mode::Click, kOrder + 2);
  TextMesh& t = ui::screen::Label(b.gameObject(), "label", keyed ? "" : word, {0, -10}, 26, kOrder + 3);
  // The word gets 14 units less than the button's width, so a 200-wide button leaves it 186.
  if (keyed) Localize(t, word, {size.x - 14, 0});
  return b.gameObject();
}

// A row: its name on the left, and a value between − and + (or ‹ and ›) on the right.
CompRef<TextMesh> StepRow(GameObject& panel, const char* key, float y, const std::string& id, TrainingController& room,
                          void (TrainingController::*op)(int)) {
  // `key` picks the row's name text, while `id` goes into the object names: "weapon" gives
  // btn-weapon-prev, btn-weapon-next and texhMesh-weapon.
  TextMesh& name = Keyed(panel, std::string("Row-") + key, key, {kNameX, y - 10}, 28, {300, 0}, kOrder + 2);
  name.style.align = TextAlign::Left;
  name.style.font = "body";
  // Both arrows share one method and differ only in the step, -1 here and +1 on the right; limits
  // and wrapping are left to the room's method.
  WordButton(panel, "btn-" + id + "-prev", "ui/button_small_blue", "<", false, {kValueX - 150, y}, kArrow,
             On(room, [op](TrainingController& r) { (r.*op)(-1); }));
  WordButton(panel, "btn-" + id + "-next", "ui/button_small_blue", ">", false, {kValueX + 150, y}, kArrow,
             On(room, [op](TrainingController& r) { (r.*op)(1); }));
  TextMesh& value = ui::screen::Label(panel, "texhMesh-" + id, "", {kValueX, y - 10}, 28, kOrder + 2);
  // The arrows are centred at 0 and 300 and are 64 wide, which leaves 236 units between them, so a
  // 220-wide value fits.
  value.box = {220, 0};
  return &value;
}

}  // namespace

void BuildTrainingPanel(GameObject& canvas, TrainingController& room) {
  // Parented to the canvas and not to the setup panel, so these two buttons stay when the panel is
  // hidden during a fight. Offsets are negative to run inwards from the corner; 96-wide buttons at
  // -70 and -176 stand 10 units apart.
  GameObject& corner = ui::screen::Node(canvas, "TrainingCorner", {0, 0});
  corner.AddComponent<UiAnchor>(Vec2{1, 1}, Vec2{0, 0});
  StageButton(corner, "btn-training-map", "ui/btn_map", {-70, -62}, {96, 96},
              On(room, [](TrainingController& r) { r.OnclickLeave(); }));
  StageButton(corner, "btn-training-setup", "ui/btn_setting", {-176, -62}, {96, 96},
              On(room, [](TrainingController& r) { r.OnclickSetup(); }));

  GameObject& setup = ui::screen::Node(canvas, "TrainingSetup", {0, 0});
  setup.AddComponent<UiAnchor>(Vec2{0.5f, 0.5f}, Vec2{0, 0});
  ui::screen::Dim(setup, kOrder - 1);
  ui::screen::Sprite(setup, "Frame", "ui/panel_large", {0, -10}, kOrder, {760, 560});
  GameObject& ribbon =
      ui::screen::Sprite(setup, "Ribbon", "ui/panel_header", {0, 262}, kOrder + 1, {440, 96}).gameObject();
  Keyed(ribbon, "Title", "training.title", {0, -12}, 38, {340, 0}, kOrder + 2);

  // `y` walks down the panel: the four step rows land at 190, 134, 78 and 22, and the behaviour
  // title at -34. A row added in between shifts what follows, but the start button has a fixed
  // place at -222.
  float y = kRowTop;
  room.texhMeshWeapon = StepRow(setup, "training.weapon", y, "weapon", room, &TrainingController::OnclickWeapon);
  y -= kRowStep;
  room.texhMeshEnemy = StepRow(setup, "training.enemy", y, "enemy", room, &TrainingController::OnclickEnemy);
  y -= kRowStep;
  room.texhMeshCount = StepRow(setup, "training.count", y, "count", room, &TrainingController::OnclickCount);
  y -= kRowStep;
  room.texhMeshPlace = StepRow(setup, "training.background", y, "place", room, &TrainingController::OnclickPlace);
  y -= kRowStep;
  TextMesh& does =
      Keyed(setup, "Row-training.behaviour", "training.behaviour", {kNameX, y - 10}, 28, {300, 0}, kOrder + 2);
  does.style.align = TextAlign::Left;
  does.style.font = "body";
  // A shorter step of 47.6 keeps the three choices close to their title, at -81.6.
  y -= kRowStep * 0.85f;
  const char* modes[3] = {"training.still", "training.walk", "training.fight"};
  const char* names[3] = {"btn-foe-still", "btn-foe-walk", "btn-foe-fight"};
  // The index is passed on as the Foe value, so both arrays must keep the enum's order: still 0,
  // walk 1, fight 2. The buttons stand at x -215, 0 and 215.
  for (int i = 0; i < 3; ++i)
    room.btnBehaviour[static_cast<size_t>(i)] =
        WordButton(setup, names[i], "ui/button_small_blue", modes[i], true, {-215.0f + 215.0f * i, y}, {200, 60},
                   On(room, [i](TrainingController& r) { r.OnclickBehaviour(i); }));
  y -= kRowStep;
  TextMesh& immune = Keyed(setup, "Row-training.immune", "training.immune", {kNameX, y - 10}, 28, {300, 0}, kOrder + 2);
  immune.style.align = TextAlign::Left;
  immune.style.font = "body";
  // Starts with the "off" word to match the default of `immune`; the reference is kept so the room
  // can reach the button afterwards.
  room.btnImmune = WordButton(setup, "btn-immune", "ui/button_small_blue", "settings.off", true, {kValueX, y},
                              {160, 60}, On(room, [](TrainingController& r) { r.OnclickImmune(); }));
  WordButton(setup, "btn-training-start", "ui/button_green", "training.start", true, {0, -222}, {260, 80},
             On(room, [](TrainingController& r) { r.OnclickStart(); }));
  room.Setup = setup;
}

void BuildTrainingReadouts(GameObject& canvas, TrainingReadouts& readouts) {
  GameObject& top = ui::screen::Node(canvas, "TrainingReadouts", {0, 0});
  // Under the HUD's top row: a 4:3 screen or a longer language would run the lines over the health bar.
  top.AddComponent<UiAnchor>(Vec2{0.5f, 1}, Vec2{0, -150});
  // The four lines hang under this one object, so TrainingReadouts hides or shows them together by
  // switching it.
  readouts.Texts = top;
  const char* names[4] = {"texhMeshLastBlow", "texhMeshDps", "texhMeshCombo", "texhMeshCooldowns"};
  CompRef<TextMesh>* fields[4] = {&readouts.texhMeshLastBlow, &readouts.texhMeshDps, &readouts.texhMeshCombo,
                                  &readouts.texhMeshCooldowns};
  // Names and fields are paired by index, so both arrays must change together. The lines sit at 0,
  // -34, -68 and -102 below the anchor.
  for (int i = 0; i < 4; ++i) {
    TextMesh& t = ui::screen::Label(top, names[i], "", {0, -34.0f * i}, 26, 6);
    t.style.font = "body";
    t.box = {820, 0};
    *fields[i] = &t;
  }
  // The chaining window, in the world under the fighter's feet.
  GameObject& bar = canvas.world().create("ComboBar");
  auto& frame = bar.AddComponent<ShapeRenderer>();
  frame.kind = ShapeRenderer::Kind::RoundedRect;
  frame.size = {1.3f, 0.16f};
  // Half the bar's height, which makes its ends fully round.
  frame.cornerRadius = 0.08f;
  frame.color = ui::palette::kGold;
  frame.outline = kInkText;
  frame.outlineWidth = 0.03f;
  frame.sortingLayer = "Effect";
  // Starts hidden; placeBar switches it on when the chaining window opens.
  bar.SetActive(false);
  readouts.ComboBar = bar;
}

}  // namespace game
