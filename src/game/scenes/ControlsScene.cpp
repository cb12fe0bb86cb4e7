/*
 * Builds the controls screen from sprites, buttons and labels, and hands the changing parts to a
 * ControlsScreen component. The same panel serves the standalone scene and, under a parent object,
 * the overlay on a paused stage. Rows are numbered from the top: the rebindable actions, the pad
 * fade row, then the word buttons. A click reports that number to the component, so the order in
 * which rows are created must match the numbers they are given.
 */
#include "game/scenes/ControlsScene.h"

#include <functional>
#include <string>

#include "engine/core/World.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TextMesh.h"
#include "game/controls/ControlActions.h"
#include "game/controls/ControlsScreen.h"
#include "game/frontend/CoverScreen.h"
#include "game/scenes/LayoutEditorView.h"
#include "game/text/TextBuilders.h"
#include "game/ui/FrontendUi.h"

namespace game {

using namespace ink;

namespace {

constexpr Vec2 kPanelSize{10.4f, 7.0f};  // world units: the menu's view is 12.8 x 7.2
constexpr float kNameX = -3.1f;          // centre of the action names
constexpr float kKeysX = 0.9f;           // centre of the keys column
constexpr float kPadX = 3.4f;            // centre of the pad column
// Row i is centred at 2.15 - 0.38 * i, so row 3 lies at 1.01.
constexpr float kFirstRowY = 2.15f, kRowStep = 0.38f;
constexpr Vec2 kRowSize{9.4f, 0.32f};  // a little under the row step, so the rows stand apart

// Holds a component reference that is checked at click time, not a raw pointer, so a click
// arriving after the screen is gone does nothing.
std::function<void()> On(ControlsScreen& screen, int row) {
  CompRef<ControlsScreen> ref(&screen);
  return [ref, row] {
    if (ControlsScreen* s = ref.get()) s->OnclickRow(row);
  };
}

TextMesh& InkText(World& w, const std::string& name, GameObject& parent, const std::string& text, Vec3 at, float width,
                  ui::Look look) {
  TextMesh& t = ui::Label(w, name, &parent, text, at, 0.26f, ui::kCream, look, "body");
  t.box = {width, 0};
  return t;
}

// `index` is at once the position in rebindableActions(), the number sent on a click and the
// position in the screen's row and text lists. Call this in ascending order from 0, or the lists
// no longer line up. The button draws at order 3 and the words at 5, which leaves 4 for the cursor
// between them.
void ActionRow(World& w, GameObject& panel, ControlsScreen& screen, int index, float y, const char* layer) {
  Action a = rebindableActions()[index];
  GameObject& row = ui::Button(w, std::string("row-") + actionName(a), &panel, "ui/button_small_blue", {0, y, 0},
                               kRowSize, {layer, 3}, On(screen, index));
  KeyedLabel(w, "name", &row, std::string("controls.action.") + actionName(a), {kNameX, 0.0f, 0}, 0.26f, ui::kCream,
             {layer, 5}, {3.4f, 0}, "body");
  screen.texhMeshKeys.push_back(&InkText(w, "keys", row, "", {kKeysX, 0.0f, 0}, 2.3f, {layer, 5}));
  screen.texhMeshPads.push_back(&InkText(w, "pads", row, "", {kPadX, 0.0f, 0}, 2.3f, {layer, 5}));
  screen.rows.push_back(row);
}

// How the buttons look while a pad is in use: one choice across both columns.
void PadFadeRow(World& w, GameObject& panel, ControlsScreen& screen, float y, const char* layer) {
  // The first number after the actions, matching its place in `rows`.
  const int index = static_cast<int>(rebindableActions().size());
  GameObject& row = ui::Button(w, "row-padFade", &panel, "ui/button_small_orange", {0, y, 0}, kRowSize, {layer, 3},
                               On(screen, index));
  KeyedLabel(w, "name", &row, "controls.padFade", {kNameX, 0.0f, 0}, 0.26f, ui::kCream, {layer, 5}, {3.4f, 0}, "body");
  // Centred between the two columns, at x 2.15, and as wide as both texts together.
  screen.texhMeshPadFade = &InkText(w, "padFade", row, "", {(kKeysX + kPadX) / 2, 0.0f, 0}, 4.6f, {layer, 5});
  screen.rows.push_back(row);
}

void WordButton(World& w, GameObject& panel, ControlsScreen& screen, const char* name, const char* key, int row,
                Vec2 at, const char* layer) {
  // `row` has to equal the size of `rows` before the push below, since the click carries the
  // number and the list holds the object.
  GameObject& b =
      ui::Button(w, name, &panel, "ui/button_small_green", {at.x, at.y, 0}, {2.8f, 0.55f}, {layer, 3}, On(screen, row));
  KeyedLabel(w, "label", &b, key, {0, 0.02f, 0}, 0.28f, ui::kCream, {layer, 5}, {2.5f, 0});
  screen.rows.push_back(b);
}

}  // namespace

// The camera is centred on the origin because the panel and backdrop are laid out around it. The
// panel comes before the layout editor, which is given references to both the backdrop and the
// panel.
void buildControlsScene(World& w) {
  if (Camera* cam = w.service<Camera>()) cam->position = {0, 0};
  auto& bg = ui::Sprite(w, "ControlsBackground", nullptr, "ui/menu_bg", {0, 0, 0}, {12.8f, 7.2f}, {"Background", 0});
  bg.flipX = true;
  bg.gameObject().AddComponent<CoverScreen>(Vec2{12.8f, 7.2f});
  ControlsScreen& screen = BuildControlsPanel(w, nullptr, "UI");
  BuildLayoutEditor(w, {ObjectRef(&bg.gameObject()), ObjectRef(&screen.gameObject())});
}

// A null parent means the standalone scene and adds the layout button. Drawing orders within
// `layer` run from the dim at 0 and the frame at 1, through buttons, cursor and words, to the
// ribbon at 6 and its title at 7.
ControlsScreen& BuildControlsPanel(World& w, GameObject* parent, const char* layer) {
  GameObject& root = w.create("Controls", parent);
  auto& screen = root.AddComponent<ControlsScreen>();
  // Far larger than the 12.8 x 7.2 view, so wider screens are dimmed to their edges as well.
  ui::Dim(w, "Dim", &root, {40.0f, 12.0f}, 0.55f, {layer, 0});
  ui::Sprite(w, "Frame", &root, "ui/panel_medium", {}, kPanelSize, {layer, 1});
  GameObject& ribbon =
      ui::Sprite(w, "Ribbon", &root, "ui/panel_header", {0, kPanelSize.y / 2 - 0.1f, 0}, {5.0f, 0.9f}, {layer, 6})
          .gameObject();
  KeyedLabel(w, "Title", &ribbon, "controls.title", {0, 0.02f, 0}, 0.4f, ui::kCream, {layer, 7}, {4.2f, 0});
  const float headY = kFirstRowY + 0.45f;
  KeyedLabel(w, "head-keys", &root, "controls.keys", {kKeysX, headY, 0}, 0.26f, ui::kInk, {layer, 5}, {2.3f, 0},
             "body");
  KeyedLabel(w, "head-pad", &root, "controls.pad", {kPadX, headY, 0}, 0.26f, ui::kInk, {layer, 5}, {2.3f, 0}, "body");
  // As large as a row and drawn over its button but under its words, so the marked row stays
  // readable.
  GameObject& cursor =
      ui::Sprite(w, "cursor", &root, "ui/button_small_green", {}, {kRowSize.x, kRowSize.y}, {layer, 4}).gameObject();
  screen.cursor = cursor;
  const int count = static_cast<int>(rebindableActions().size());
  for (int i = 0; i < count; ++i) ActionRow(w, root, screen, i, kFirstRowY - kRowStep * static_cast<float>(i), layer);
  PadFadeRow(w, root, screen, kFirstRowY - kRowStep * static_cast<float>(count), layer);
  // One step below the pad fade row, with 0.15 extra to set the buttons apart. Nine actions, for
  // example, would put them at 2.15 - 3.8 - 0.15 = -1.8. The height follows the number of actions,
  // so adding some pushes the buttons and the status line down towards the frame's edge.
  const float buttonsY = kFirstRowY - kRowStep * static_cast<float>(count + 1) - 0.15f;
  // The touch layout mode belongs to the scene; over a paused stage only the bindings change.
  const bool withLayout = parent == nullptr;
  // Buttons are 2.8 wide: three at -3.3, 0 and 3.3 leave gaps of 0.5, and two at -1.7 and 1.7
  // leave 0.6.
  const float wordX = withLayout ? 3.3f : 1.7f;
  WordButton(w, root, screen, "btn-controls-reset", "controls.reset", count + 1, {-wordX, buttonsY}, layer);
  WordButton(w, root, screen, "btn-controls-back", "controls.back", count + 2, {wordX, buttonsY}, layer);
  // Created last, so leaving it out does not shift the numbers of reset and back.
  if (withLayout)
    WordButton(w, root, screen, "btn-controls-layout", "controls.layout", count + 3, {0.0f, buttonsY}, layer);
  TextMesh& status =
      ui::Label(w, "texhMeshStatus", &root, "", {0, buttonsY - 0.44f, 0}, 0.22f, ui::kInk, {layer, 5}, "body");
  status.box = {9.4f, 0};
  status.style.outlineWidth = 0;
  // The label starts empty; the component gets the pointer so that it can set the text later.
  screen.texhMeshStatus = &status;
  return screen;
}

}  // namespace game
