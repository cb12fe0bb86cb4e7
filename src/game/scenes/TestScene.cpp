/*
 * Lays out a fixed sample scene: two animated stick figures with templated background and weather,
 * and a canvas with two text styles, two tappable buttons and a health bar. stickFigure draws a
 * body from lines and shapes and gives its front arm to a Swinger, which moves it every frame. The
 * bar's fill is fixed, while the buttons answer with a toast.
 */
#include "game/scenes/TestScene.h"

#include <cmath>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/input/Button.h"
#include "engine/input/TouchCollider.h"
#include "engine/platform/Toast.h"
#include "engine/scene/Camera.h"
#include "engine/scene/LineRenderer.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TextMesh.h"
#include "engine/scene/UiAnchor.h"
#include "game/art/ArtTemplates.h"
#include "game/ui/Palette.h"

namespace game {
namespace {

using namespace ink;

// Swings a stick figure's arm so that motion is visible in the window.
class Swinger : public Behaviour {
 public:
  // Must be set before the first Update, which writes through it; stickFigure does so as it adds
  // the component.
  LineRenderer* arm = nullptr;
  int clicks = 0;
  void Update() override {
    float t = static_cast<float>(world().time().time);
    // The angle swings between -0.9 and 0.9 radians, one full swing in about 2.1 seconds (2 pi /
    // 3). The hand stays 0.6 from the shoulder at (0, 1.45), so only the arm's direction changes;
    // at angle 0 the hand is at (0.6, 1.45), the pose stickFigure starts with.
    float a = std::sin(t * 3.0f) * 0.9f;
    arm->points = {{0, 1.45f}, {std::cos(a) * 0.6f, 1.45f + std::sin(a) * 0.6f}};
  }
  const char* typeName() const override { return "Swinger"; }
};

GameObject& stickFigure(World& w, Vec2 at, Color accent) {
  GameObject& root = w.create("Figure");
  root.setPosition({at.x, at.y});
  // Points are in the figure's own space with the feet at y = 0, so the root's position is where
  // it stands. The renderer is returned so that the swinging arm can be handed to the Swinger.
  auto limb = [&](std::initializer_list<Vec2> pts, float width, Color c, int order) -> LineRenderer& {
    GameObject& o = w.create("limb", &root);
    o.setLocalPosition({0, 0});
    auto& l = o.AddComponent<LineRenderer>();
    l.points = pts;
    l.width = width;
    l.color = c;
    l.sortingLayer = "Player";
    l.orderInLayer = order;
    return l;
  };
  const Color ink = ui::palette::kTestInk;
  limb({{-0.3f, 0}, {-0.1f, 0.5f}, {0, 0.95f}}, 0.17f, ink, 0);
  limb({{0.35f, 0}, {0.15f, 0.5f}, {0, 0.95f}}, 0.17f, ink, 0);
  limb({{0, 0.95f}, {0, 1.6f}}, 0.19f, ink, 1);
  limb({{0, 1.45f}, {-0.45f, 1.05f}}, 0.15f, ink, 1);
  auto& arm = limb({{0, 1.45f}, {0.6f, 1.45f}}, 0.15f, ink, 2);
  GameObject& head = w.create("head", &root);
  head.setLocalPosition({0, 1.9f});
  auto& hs = head.AddComponent<ShapeRenderer>();
  hs.kind = ShapeRenderer::Kind::Circle;
  hs.size = {0.5f, 0.5f};
  hs.color = ink;
  hs.sortingLayer = "Player";
  hs.orderInLayer = 3;
  GameObject& band = w.create("band", &head);
  auto& bs = band.AddComponent<ShapeRenderer>();
  bs.size = {0.52f, 0.08f};
  bs.color = accent;
  bs.sortingLayer = "Player";
  bs.orderInLayer = 4;
  root.AddComponent<Swinger>().arm = &arm;
  return root;
}

}  // namespace

void buildTestScene(World& w) {
  if (Camera* cam = w.service<Camera>()) cam->position = {7, 0};
  if (Templates* t = w.service<Templates>()) {
    t->instantiate("BG/1");
    t->instantiate("Weather/1");
  }
  stickFigure(w, {4.0f, kFloorY}, ui::palette::kTestRed);
  // The negative x scale mirrors the whole figure, so its arm points left towards the first one.
  stickFigure(w, {9.0f, kFloorY}, ui::palette::kTestTeal).setLocalScale({-1, 1});

  GameObject& ui = w.create("Canvas");
  ui.AddComponent<ScreenSpace>();
  GameObject& title = w.create("Title", &ui);
  title.AddComponent<UiAnchor>(Vec2{0.5f, 1.0f}, Vec2{0, -70});
  auto& tm = title.AddComponent<TextMesh>("INKBLADE");
  tm.style.size = 64;
  tm.style.color = ui::palette::kGold;
  tm.style.outline = ui::palette::kCaptionOutline;
  tm.style.outlineWidth = 4;
  tm.sortingLayer = "UI";
  GameObject& viet = w.create("Vietnamese", &ui);
  viet.AddComponent<UiAnchor>(Vec2{0.5f, 1.0f}, Vec2{0, -120});
  auto& vt = viet.AddComponent<TextMesh>("Không đủ tiền - Xem video để nhận vàng");
  vt.style.font = "body";
  vt.style.size = 28;
  vt.style.shadow = Color(0, 0, 0, 0.6f);
  vt.sortingLayer = "UI";

  const char* buttons[2] = {"BT_skill1_kiem", "BT_skill2_kiem"};
  for (int i = 0; i < 2; ++i) {
    GameObject& b = w.create(i == 0 ? "BtnSkill1" : "BtnSkill2", &ui);
    b.AddComponent<UiAnchor>(Vec2{1.0f, 0.0f}, Vec2{-120.0f - 150.0f * i, 110});
    auto& sr = b.AddComponent<SpriteRenderer>(buttons[i]);
    sr.size = {120, 120};
    sr.sortingLayer = "UI";
    b.AddComponent<TouchCollider>(Vec2{120, 120});
    auto& btn = b.AddComponent<ink::Button>();
    // The index is copied because the loop variable is gone by the time of a click; the world is
    // held by reference and must outlive the button.
    btn.onClick = [&w, i] {
      if (auto* t = w.service<ToastService>()) t->show(i == 0 ? "Skill 1!" : "Skill 2!");
    };
  }
  GameObject& bar = w.create("HealthBar", &ui);
  bar.AddComponent<UiAnchor>(Vec2{0.0f, 1.0f}, Vec2{220, -40});
  auto& frame = bar.AddComponent<ShapeRenderer>();
  frame.kind = ShapeRenderer::Kind::RoundedRect;
  frame.size = {360, 30};
  frame.cornerRadius = 12;
  frame.color = Color(0, 0, 0, 0.6f);
  frame.outline = ui::palette::kWhite;
  frame.outlineWidth = 3;
  frame.sortingLayer = "UI";
  GameObject& fill = w.create("HealthFill", &bar);
  // The frame spans -180 to 180; a 230 wide fill centred at -60 runs from -175 to 55, which leaves
  // the same 5 units at the left as above and below.
  fill.setLocalPosition({-60, 0});
  auto& fs = fill.AddComponent<ShapeRenderer>();
  fs.kind = ShapeRenderer::Kind::RoundedRect;
  fs.size = {230, 20};
  fs.cornerRadius = 8;
  fs.color = ui::palette::kTestRed;
  fs.sortingLayer = "UI";
  fs.orderInLayer = 1;
}

}  // namespace game
