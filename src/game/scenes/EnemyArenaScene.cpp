/*
 * Builds a small fight scene and lets scripts drop enemies and bombs into it. The builder first
 * resets the lists and win flag that GameManager shares across scenes, then lays out ground,
 * edges, fighter and coin counter. The script operations append what they instantiate to those
 * same lists. They keep a plain pointer to the engine's world, so the engine must outlive them.
 */
#include "game/scenes/EnemyArenaScene.h"

#include <string>

#include "engine/app/Engine.h"
#include "engine/fx/ScreenShake.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TextMesh.h"
#include "engine/scene/UiAnchor.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/player/FighterFactory.h"
#include "game/state/GameManager.h"
#include "game/ui/Palette.h"

namespace game {
namespace {

using namespace ink;

constexpr float kFloor = -3.2f;  // world y of the ground's top

// Keeps the counter's text on the player's coins.
class ArenaCoinText : public Behaviour {
 public:
  void Update() override {
    if (auto* t = gameObject().GetComponent<TextMesh>()) t->text = std::to_string(GameManager::TotalCoin);
  }
  const char* typeName() const override { return "ArenaCoinText"; }
};

// The number completes the template name, so type 3 becomes "Enemy/3". An out-of-range type, a
// missing template service or a failed instantiate adds nothing, which keeps nulls out of
// AllEnemy.
void spawn(World& w, int type, float x) {
  auto* t = w.service<Templates>();
  if (!t || type < 0 || type >= EnemyController::kTypeCount) return;
  if (GameObject* e = t->instantiate("Enemy/" + std::to_string(type), {x, kFloor + 0.01f, 0}))
    GameManager::AllEnemy.emplace_back(e);
}

void build(World& w) {
  GameManager::AllEnemy.clear();
  GameManager::AllBoom.clear();
  GameManager::isWin = false;
  if (auto* cam = w.service<Camera>()) cam->position = {3, 0};
  if (auto* t = w.service<Templates>()) t->instantiate("BG/0");
  GameObject& ground = w.create("Ground");
  ground.setTag("Platform");
  // Half the box's height below the floor line, so its top lies exactly at kFloor: -3.7 + 0.5 =
  // -3.2.
  ground.setPosition({6, kFloor - 0.5f, 0});
  ground.AddComponent<BoxCollider2D>(Vec2{60, 1});
  for (float x : {-5.0f, 18.5f}) {
    GameObject& edge = w.create("TheEnd");
    edge.setTag("TheEnd");
    // Moved 0.3 outward, the half-unit-wide boxes have their inner faces at -5.05 and 18.55, just
    // outside the listed limits.
    edge.setPosition({x + (x < 0 ? -0.3f : 0.3f), 0, 0});
    edge.AddComponent<BoxCollider2D>(Vec2{0.5f, 20});
  }
  CreateFighter(w, {0, kFloor + 0.01f, 0});
  w.create("Shake").AddComponent<ScreenShake>();

  GameObject& hud = w.create("HUD");
  hud.AddComponent<ScreenSpace>();
  GameObject& counter = w.create("TotalGold", &hud);
  counter.setTag("TotalGold");
  counter.AddComponent<UiAnchor>(Vec2{0.0f, 1.0f}, Vec2{80, -50});
  auto& icon = counter.AddComponent<SpriteRenderer>("ui/coin_icon");
  icon.sortingLayer = "UI";
  GameObject& text = w.create("Amount", &counter);
  text.setLocalPosition({40, 0, 0});
  auto& tm = text.AddComponent<TextMesh>(std::to_string(GameManager::TotalCoin));
  tm.style.size = 36;
  tm.style.outline = ui::palette::kCaptionOutline;
  tm.style.outlineWidth = 3;
  tm.style.align = TextAlign::Left;
  tm.sortingLayer = "UI";
  text.AddComponent<ArenaCoinText>();
}

}  // namespace

void registerEnemyArena(Engine& engine) {
  engine.world.registerScene("EnemyArena", build);
  World* w = &engine.world;
  engine.registry.globalOp("EnemyArena.spawn", [w](const ScriptArgs& a) { spawn(*w, a.i(0), a.f(1)); });
  // Takes x and y, unlike the spawn operation, which sets the height itself.
  engine.registry.globalOp("EnemyArena.bomb", [w](const ScriptArgs& a) {
    if (auto* t = w->service<Templates>())
      if (GameObject* b = t->instantiate(kBombTemplate, {a.f(0), a.f(1), 0})) GameManager::AllBoom.emplace_back(b);
  });
}

}  // namespace game
