#include "game/scenes/LayoutEditorView.h"

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TextMesh.h"
#include "engine/scene/UiAnchor.h"
#include "game/controls/LayoutEditor.h"
#include "game/text/TextBuilders.h"
#include "game/ui/Palette.h"
#include "game/ui/ScreenWidgets.h"
#include "game/ui/Widgets.h"

namespace game {

using namespace ink;

namespace {

// The tools sit in a row above the middle of the screen, where the default layout leaves room
// at every aspect (4:3 is the narrowest: between the potions above and the slide below); the
// editor moves the row when the selected button is there.
constexpr float kToolStep = 230;  // design px between the tools' centres
constexpr Vec2 kToolSize{210, 64};
constexpr float kStatusBelow = -80;  // design px from the tools to the status line

GameObject& tool(GameObject& bar, const std::string& name, const std::string& key, float x,
                 std::function<void()> onClick) {
  Button& b = ui::screen::Press(bar, name, "ui/button_small_green", {x, 0}, kToolSize, std::move(onClick),
                                Button::Mode::Click, 52);
  TextMesh& label = ui::screen::Label(b.gameObject(), "label", "", {0, -2}, 26, 54);
  Localize(label, key, {kToolSize.x - 24, 0});
  return b.gameObject();
}

std::function<void()> on(CompRef<LayoutEditor> editor, void (LayoutEditor::*op)()) {
  return [editor, op] {
    if (LayoutEditor* e = editor.get(); e && e->takesToolClick()) (e->*op)();
  };
}

void buildTools(GameObject& canvas, LayoutEditor& editor) {
  GameObject& bar = canvas.world().create("LayoutTools", &canvas);
  editor.toolBar = &bar.AddComponent<UiAnchor>(Vec2{0.5f, 0.5f}, Vec2{0, LayoutEditor::kToolRows[0]});
  CompRef<LayoutEditor> ref(&editor);
  editor.tools = {tool(bar, "btn-layout-reset", "layout.reset", -kToolStep, on(ref, &LayoutEditor::OnclickReset)),
                  tool(bar, "btn-layout-lefthanded", "layout.leftHanded", 0, on(ref, &LayoutEditor::OnclickLeftHanded)),
                  tool(bar, "btn-layout-done", "layout.done", kToolStep, on(ref, &LayoutEditor::OnclickDone))};
  GameObject& cursor = canvas.world().create("tool-cursor", &bar);
  ui::ShapeOn(cursor, ShapeRenderer::Kind::RoundedRect, kToolSize + Vec2{14, 14}, Color::clear(), {"UI", 51}).outline =
      ui::palette::kGold;
  cursor.GetComponent<ShapeRenderer>()->outlineWidth = 5;
  editor.toolCursor = cursor;
  TextMesh& status = ui::screen::Label(bar, "texhMeshStatus", "", {0, kStatusBelow}, 24, 54);
  status.style.font = "body";
  status.box = {560, 0};
  editor.texhMeshStatus = &status;
}

void buildButtons(GameObject& canvas, LayoutEditor& editor) {
  for (const TouchButtonDef& d : touchButtonDefs()) {
    SpriteRenderer& img = ui::screen::Sprite(canvas, std::string("edit-") + d.name, d.sprite, {}, 40, {d.size, d.size});
    // The touch square behind the art: what must stay on screen and apart from the others.
    GameObject& area = canvas.world().create("area", &img.gameObject());
    Color wash = ui::palette::kParchment;
    wash.a = 0.22f;
    ui::ShapeOn(area, ShapeRenderer::Kind::RoundedRect, {d.size, d.size}, wash, {"UI", 38}).cornerRadius =
        d.size * 0.12f;
    editor.images.push_back(img.gameObject());
  }
  // The frame is drawn at the selected button's default size and scaled with it.
  GameObject& frame = canvas.world().create("layout-frame", &canvas);
  ui::ShapeOn(frame, ShapeRenderer::Kind::RoundedRect, {1, 1}, Color::clear(), {"UI", 45});
  editor.frame = frame;
  GameObject& handle = canvas.world().create("layout-handle", &canvas);
  ui::ShapeOn(handle, ShapeRenderer::Kind::Circle, {34, 34}, ui::palette::kGold, {"UI", 47}).outline =
      ui::palette::kInkDeep;
  handle.GetComponent<ShapeRenderer>()->outlineWidth = 4;
  editor.handle = handle;
}

// The frame's shape follows the selected button: a square of its default size, scaled.
class FrameShape : public Behaviour {
 public:
  CompRef<LayoutEditor> editor;
  void LateUpdate() override {
    LayoutEditor* e = editor.get();
    auto* shape = gameObject().GetComponent<ShapeRenderer>();
    if (!e || !shape || e->selected >= static_cast<int>(touchButtonDefs().size())) return;
    const float side = touchButtonDefs()[e->selected].size;
    const float scale = gameObject().localScale().x;
    shape->size = {side, side};
    shape->cornerRadius = side * 0.18f;
    shape->outline = ui::palette::kGold;
    shape->outlineWidth = scale > 0 ? 5 / scale : 5;  // 5 design px whatever the scale
  }
  const char* typeName() const override { return "LayoutFrameShape"; }
};

void buildTitle(GameObject& canvas, LayoutEditor& editor) {
  GameObject& top = canvas.world().create("LayoutTitle", &canvas);
  top.AddComponent<UiAnchor>(Vec2{0.5f, 1}, Vec2{0, -44});
  ui::screen::Sprite(top, "Ribbon", "ui/panel_header", {0, 0}, 30, {340, 66});
  TextMesh& title = ui::screen::Label(top, "Title", "", {0, 2}, 30, 32);
  Localize(title, "controls.layout", {280, 0});
  editor.title = top;
}

}  // namespace

LayoutEditor& BuildLayoutEditor(World& w, std::vector<ObjectRef> covered) {
  GameObject& root = w.create("TouchLayoutEditor");
  GameObject& view = w.create("LayoutView", &root);
  if (auto* templates = w.service<Templates>()) templates->instantiate("BG/1", {}, 0, &view);
  GameObject& canvas = w.create("LayoutCanvas", &view);
  canvas.AddComponent<ScreenSpace>();
  auto& editor = root.AddComponent<LayoutEditor>();
  editor.view = view;
  editor.covered = std::move(covered);
  buildButtons(canvas, editor);
  buildTools(canvas, editor);
  buildTitle(canvas, editor);
  if (GameObject* f = editor.frame.get()) f->AddComponent<FrameShape>().editor = CompRef<LayoutEditor>(&editor);
  view.SetActive(false);
  return editor;
}

}  // namespace game
