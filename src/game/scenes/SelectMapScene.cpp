/*
 * Builds the world map screen: a normal and a hard map, the counters and buttons over them, a
 * stage window for each difficulty and the gift panel. MapController is created first, because the
 * callbacks point back to it and the builders store their objects in its fields. Lands and the
 * endless button carry a SelectItem with a number, which their click handler passes to the
 * controller. The windows and the gift panel are built complete, then switched off until they are
 * wanted.
 */
#include "game/scenes/SelectMapScene.h"

#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/input/Button.h"
#include "engine/scene/Camera.h"
#include "engine/scene/LineRenderer.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TextMesh.h"
#include "game/audio/AudioController.h"
#include "game/frontend/CoverScreen.h"
#include "game/frontend/EdgePin.h"
#include "game/frontend/GiftController.h"
#include "game/frontend/GiftPanelArt.h"
#include "game/frontend/MapController.h"
#include "game/frontend/ViewFrame.h"
#include "game/frontend/WindowStageHard.h"
#include "game/frontend/WindowsStage.h"
#include "game/scenes/MapRegions.h"
#include "game/scenes/StageWindowArt.h"
#include "game/shop/SelectItem.h"
#include "game/state/GameManager.h"
#include "game/text/TextBuilders.h"
#include "game/ui/FrontendUi.h"
#include "game/ui/Palette.h"

namespace game {

using namespace ink;

namespace {

constexpr Vec2 kIslandSize{2.3f, 2.0f};
constexpr float kTopY = 4.3f;  // world y of the counters and corner buttons

// Wraps a controller operation as a click handler. The reference is checked at each press, so a
// press after the controller is gone is ignored.
std::function<void()> MapOp(MapController& map, void (MapController::*op)()) {
  CompRef<MapController> ref(&map);
  return [ref, op] {
    if (MapController* m = ref.get()) (m->*op)();
  };
}

// A dotted trail from one land to the next, stopping short of both islands.
void Trail(World& w, GameObject& parent, Vec2 from, Vec2 to, Color color) {
  Vec2 d{to.x - from.x, to.y - from.y};
  float len = std::sqrt(d.x * d.x + d.y * d.y);
  // Dots start 1.05 from one centre and stop 1.05 before the other, so lands closer than 2.1 would
  // get none. From region 1 to 2 the distance is about 3.56, which gives five dots, at 1.05, 1.37,
  // 1.69, 2.01 and 2.33.
  const float gap = 1.05f, step = 0.32f;
  // The trail bends a little, as paths on old maps do.
  Vec2 normal{-d.y / len, d.x / len};
  for (float t = gap; t < len - gap; t += step) {
    float u = t / len;
    // The sine is zero at both lands and lifts the path by 0.45 halfway. The normal turns with the
    // direction, so swapping the two ends would bend the trail to the other side.
    float bend = 0.45f * std::sin(u * 3.14159f);
    Vec3 p{from.x + d.x * u + normal.x * bend, from.y + d.y * u + normal.y * bend, 0};
    auto& dot = ui::Node(w, "TrailDot", &parent, p).AddComponent<ShapeRenderer>();
    dot.kind = ShapeRenderer::Kind::Circle;
    dot.size = {0.13f, 0.13f};
    dot.color = color;
    dot.sortingLayer = "Background";
    dot.orderInLayer = 1;
  }
}

void RegionLabel(World& w, GameObject& parent, int r, Vec2 at, Color color) {
  // The island is 2.0 high, so 1.12 below its centre puts the name just under the picture.
  KeyedLabel(w, "RegionName", &parent, "map.region." + std::to_string(r + 1), {at.x, at.y - 1.12f, 0}, 0.33f, color,
             {"Background", 5}, {3.0f, 0});
  ink::TextMesh& stages =
      ui::Label(w, "RegionStages", &parent, "", {at.x, at.y - 1.46f, 0}, 0.24f, ui::kCream, {"Background", 5}, "body");
  // r counts from 0 while keys and stages count from 1: r = 2 uses "map.region.3" and shows stages
  // 21 to 30.
  Localize(stages, "map.stageRange", {3.0f, 0}, {std::to_string(r * 10 + 1), std::to_string(r * 10 + 10)});
}

// One stroke of the map's border: `inset` and `radius` in world units to the stroke's centre.
void MapFrameLine(World& w, GameObject& parent, float inset, float radius, float width, Color color) {
  GameObject& o = ui::Node(w, "Frame", &parent);
  auto& line = o.AddComponent<LineRenderer>();
  line.width = width;
  line.color = color;
  line.sortingLayer = "Background";
  line.orderInLayer = 0;
  // The line gets no points here; ViewFrame takes the inset and radius to shape it.
  o.AddComponent<ViewFrame>(inset, radius);
}

// One map: the parchment, the trails, a locked silhouette for each land still out of reach
// and the lands themselves (region 1 always; 2..6 in `levels`, shown by progress).
GameObject& BuildMap(World& w, MapController& map, bool hard, std::vector<ObjectRef>& levels) {
  GameObject& root = ui::Node(w, hard ? "MapHard" : "MapEasy", nullptr);
  const std::string art = hard ? "ui/map_hard" : "ui/map_easy";
  ui::Sprite(w, "Parchment", &root, art, {}, {12.8f, 7.2f}, {"Background", 0})
      .gameObject()
      .AddComponent<CoverScreen>(Vec2{12.8f, 7.2f});
  // The road stays with the regions; the compass keeps its corner under the home button; the
  // frame follows the view's edges.
  // The art is 1280x720 pixels for a 16:9 view, 10 world units high.
  constexpr float px = 10.0f / 720.0f;
  ui::Sprite(w, "Road", &root, art + "_road", {}, {1280 * px, 720 * px}, {"Background", 0});
  // The position is worked out from the art's pixels: centre (110, 110) from the top left becomes
  // about (-7.36, 3.47) in world units.
  ui::Sprite(w, "Compass", &root, art + "_compass", {(110 - 640) * px, (360 - 110) * px, 0}, {140 * px, 140 * px},
             {"Background", 0})
      .gameObject()
      .AddComponent<EdgePin>(-1.0f, 110 * px)
      .leastHalfWidth = 640 * px;
  // In art pixels, the outer stroke covers 4 to 16 from the edge and the inner one 24.5 to 27.5,
  // so 8.5 of parchment shows between them.
  MapFrameLine(w, root, 10 * px, 24 * px, 12 * px, hard ? ui::palette::kMapFrameHard : ui::palette::kMapFrame);
  MapFrameLine(w, root, 26 * px, 16 * px, 3 * px, hard ? ui::palette::kMapFrameHardInner : ui::palette::kMapFrameInner);
  ui::Sprite(w, "TitleRibbon", &root, "ui/panel_header", {-3.3f, 3.35f, 0}, {3.8f, 0.82f}, {"Background", 6});
  KeyedLabel(w, "Title", &root, hard ? "map.hardSeries" : "map.worldMap", {-3.3f, 3.4f, 0}, 0.38f, ui::kCream,
             {"Background", 7}, {3.0f, 0});
  Color trail = hard ? Color(1.0f, 0.85f, 0.75f, 0.55f) : Color(0.35f, 0.22f, 0.12f, 0.55f);
  for (int r = 0; r + 1 < 6; ++r) Trail(w, root, kMapRegions[r].position, kMapRegions[r + 1].position, trail);
  levels.clear();
  for (int r = 0; r < 6; ++r) {
    Vec2 at = kMapRegions[r].position;
    std::string island = "ui/region_" + std::to_string(r + 1);
    // The silhouette has the land's image, size and place but a lower order, so an active land
    // covers it and the ghost need not be hidden. Region 1 is open from the start and needs none.
    if (r > 0) {
      GameObject& ghost = ui::Node(w, "LockedRegion-" + std::to_string(r + 1), &root);
      auto& g = ui::Sprite(w, "Silhouette", &ghost, island, {at.x, at.y, 0}, kIslandSize, {"Background", 2});
      g.color = Color(0.25f, 0.2f, 0.18f, 0.45f);
      ui::Sprite(w, "Lock", &ghost, "ui/lock", {at.x, at.y - 0.2f, 0}, {0.6f, 0.6f}, {"Background", 3});
    }
    std::string name = std::string(hard ? "btn-select-map-hard-" : "btn-select-map-") + std::to_string(r + 1);
    // The button and both labels hang under this node, so switching it on or off shows or hides
    // the land as a whole.
    GameObject& land = ui::Node(w, std::string(hard ? "RegionHard-" : "Region-") + std::to_string(r + 1), &root);
    GameObject& btn = ui::Button(w, name, &land, island, {at.x, at.y, 0}, kIslandSize, {"Background", 4}, {});
    auto& item = btn.AddComponent<SelectItem>(r + 1);
    CompRef<MapController> m(&map);
    CompRef<SelectItem> it(&item);
    // Set after the button is made, because the handler needs the SelectItem that sits on that
    // same button.
    btn.GetComponent<ink::Button>()->onClick = [m, it, hard] {
      if (!m || !it) return;
      if (hard)
        m->onClickMapHard(*it.get());
      else
        m->onClickMap(*it.get());
    };
    RegionLabel(w, land, r, at, hard ? ui::palette::kHardRegion : ui::kGold);
    // Region 1 is left out, so index 0 is region 2 and index i is region i + 2. Code that shows
    // lands by progress has to allow for this shift.
    if (r > 0) levels.emplace_back(land);
  }
  return root;
}

TextMesh& Counter(World& w, const std::string& name, const char* icon, float x) {
  GameObject& box =
      ui::Sprite(w, name + "Box", nullptr, "ui/counter_bg", {x, kTopY, 0}, {2.2f, 0.64f}, {"UI", 1}).gameObject();
  // The icon sticks out 0.21 past the box's left edge. With centres 2.6 apart and boxes 2.2 wide,
  // 0.19 is still free between neighbours.
  ui::Sprite(w, "Icon", &box, icon, {-0.95f, 0.02f, 0}, {0.72f, 0.72f}, {"UI", 2});
  auto& text = ui::Label(w, name, &box, "0", {0.2f, 0.0f, 0}, 0.36f, ui::kCream, {"UI", 2});
  return text;
}

void BuildBar(World& w, MapController& map) {
  ui::Button(w, "btn-return-menu", nullptr, "ui/btn_home", {0, kTopY - 0.1f, 0}, {1.0f, 1.0f}, {"UI", 2},
             MapOp(map, &MapController::onClickMenu))
      .AddComponent<EdgePin>(-1.0f, 0.85f);
  map.texhMeshTotalCoin = &Counter(w, "texhMeshTotalCoin", "ui/coin_icon", -2.6f);
  map.texhMeshHealth = &Counter(w, "texhMeshHealth", "ui/potion_small_icon", 0.0f);
  map.texhMeshHealthMax = &Counter(w, "texhMeshHealthMax", "ui/potion_big_icon", 2.6f);
  GameObject& gift = ui::Button(w, "Gift", nullptr, "ui/btn_gift", {0, kTopY - 0.1f, 0}, {1.0f, 1.0f}, {"UI", 2},
                                MapOp(map, &MapController::OnclickGiftCode));
  gift.AddComponent<EdgePin>(1.0f, 0.85f);
  map.GiftCode = gift;

  GameObject& shop = ui::Button(w, "btn-go-shop", nullptr, "ui/btn_shop", {4.2f, -1.95f, 0}, {1.3f, 1.3f}, {"UI", 2},
                                MapOp(map, &MapController::onClickShop));
  KeyedLabel(w, "ShopText", &shop, "map.shop", {0, -0.88f, 0}, 0.34f, ui::kCream, {"UI", 3}, {2.2f, 0});

  GameObject& sw = ui::Button(w, "btn-switch-map", nullptr, "ui/button_small_red", {0, -3.95f, 0}, {2.0f, 0.93f},
                              {"UI", 2}, MapOp(map, &MapController::OnclickSwitchMap));
  sw.AddComponent<EdgePin>(-1.0f, 1.3f);
  map.switchMap = sw;
  map.Hardtext =
      KeyedLabel(w, "Hardtext", &sw, "map.hard", {0, 0.05f, 0}, 0.4f, ui::kCream, {"UI", 3}, {1.75f, 0}).gameObject();
  // Lies exactly over Hardtext, so the two are meant to be shown one at a time.
  map.Easytext =
      KeyedLabel(w, "Easytext", &sw, "map.easy", {0, 0.05f, 0}, 0.4f, ui::kCream, {"UI", 3}, {1.75f, 0}).gameObject();

  // The training room, beside the switch, once the first stage's lessons are behind the player.
  World* world = &w;
  // The handler keeps a plain pointer to the world, so the world must outlive this button.
  GameObject& training =
      ui::Button(w, "btn-training", nullptr, "ui/button_small_blue", {0, -3.95f, 0}, {2.2f, 0.93f}, {"UI", 2}, [world] {
        if (AudioController::Instance) AudioController::Instance->SoundButtonAllGame();
        world->loadScene("Training");
      });
  // The switch spans 0.3 to 2.3 from the left edge and this button 2.45 to 4.65, so widening
  // either would make them touch.
  training.AddComponent<EdgePin>(-1.0f, 3.55f);
  KeyedLabel(w, "TrainingText", &training, "map.training", {0, 0.05f, 0}, 0.34f, ui::kCream, {"UI", 3}, {1.95f, 0});
  // Tested once, while the scene is built; a later change of Tutorial shows the next time the map
  // is built.
  training.SetActive(GameManager::Tutorial >= 2);

  GameObject& endless =
      ui::Button(w, "btn-stage-61", nullptr, "ui/endless_base", {0.2f, -3.75f, 0}, {2.4f, 1.2f}, {"UI", 2}, {});
  // Here SelectItem holds a stage number, the one after region 6's last stage, 60, whereas on a
  // land it holds a region number. That is why the click goes to onClickInGame and not to
  // onClickMap.
  auto& item = endless.AddComponent<SelectItem>(61);
  CompRef<MapController> m(&map);
  CompRef<SelectItem> it(&item);
  endless.GetComponent<ink::Button>()->onClick = [m, it] {
    if (m && it) m->onClickInGame(*it.get());
  };
  GameObject& emblem =
      ui::Sprite(w, "Endless", &endless, "ui/endless_emblem", {0, 0.75f, 0}, {1.4f, 1.4f}, {"UI", 3}).gameObject();
  KeyedLabel(w, "EndlessText", &endless, "map.endless", {0, -0.3f, 0}, 0.36f, ui::kGold, {"UI", 4}, {2.2f, 0});
  map.EndlessTong = endless;
  map.Endless = emblem;
}

void BuildGift(World& w, MapController& map) {
  GameObject& panel = ui::Node(w, "systemGift", nullptr);
  auto& offer = panel.AddComponent<GiftController>();
  // The two button operations travel in the layout, because the panel's art is built by
  // BuildGiftPanelArt.
  GiftPanelLayout layout{"gift", 1.0f / 72.0f, 100, MapOp(map, &MapController::OnclickWatchVideo),
                         MapOp(map, &MapController::OnclickNothank)};
  BuildGiftPanelArt(panel, offer, layout);
  panel.SetActive(false);
  map.systemGift = panel;
}

}  // namespace

void buildSelectMapScene(World& w) {
  if (Camera* cam = w.service<Camera>()) cam->position = {0, 0};
  GameObject& root = w.create("MapController");
  auto& map = root.AddComponent<MapController>();
  // Both maps are built in full and left active here; the controller receives both roots, and
  // separate level lists, so that it can switch between them.
  map.MapEasy = BuildMap(w, map, false, map.MapLevel);
  map.MapHard = BuildMap(w, map, true, map.MapLevelHard);
  BuildBar(w, map);

  GameObject& normal = w.create("WindowsStage");
  BuildStageWindow(normal, normal.AddComponent<WindowsStage>(), map, false);
  // Switched off after its contents are built; the controller's reference is what later code uses
  // to reach it.
  normal.SetActive(false);
  map.WindowsStage = normal;
  GameObject& hard = w.create("WindowsStageHard");
  BuildStageWindow(hard, hard.AddComponent<WindowStageHard>(), map, true);
  hard.SetActive(false);
  map.WindowsStageHard = hard;

  BuildGift(w, map);
}

}  // namespace game
