/*
 * Assembles a stage window under a given root and hands the parts that change later to the window
 * component. BuildStageWindow draws the frame, then BuildPage adds one hidden page per region, and
 * the hard variant also gets a gift button and panel from BuildHardGift. Clicks reach the
 * controllers through component references that are tested at the moment of the tap.
 */
#include "game/scenes/StageWindowArt.h"

#include <string>

#include "engine/core/World.h"
#include "engine/input/Button.h"
#include "engine/input/TouchCollider.h"
#include "engine/scene/SpriteRenderer.h"
#include "game/frontend/GiftController.h"
#include "game/frontend/GiftPanelArt.h"
#include "game/frontend/MapController.h"
#include "game/frontend/WindowStageHard.h"
#include "game/scenes/MapRegions.h"
#include "game/shop/SelectItem.h"
#include "game/text/StringTable.h"
#include "game/text/TextBuilders.h"
#include "game/ui/FrontendUi.h"

namespace game {

using namespace ink;

namespace {

constexpr float kBodyY = 0.6f;              // centre of the scroll, world y
constexpr float kButtonStepX = 1.4f;        // world units between stage buttons
constexpr float kRowY[2] = {1.2f, -0.35f};  // world y of the two rows of five
constexpr Vec2 kButtonSize{1.05f, 1.05f};
constexpr int kOrder = 20;  // first order of a window in the "UI" layer

// Captures component references in place of raw pointers and tests both on each tap, so the call
// is skipped once either no longer resolves.
std::function<void()> StageTap(MapController& map, SelectItem& item) {
  CompRef<MapController> m(&map);
  CompRef<SelectItem> it(&item);
  return [m, it] {
    if (m && it) m->onClickInGame(*it.get());
  };
}

// Region counts from 0 while names and stage numbers count from 1: region 2 builds "Page-3" with
// stages 21 to 30. Each stage appends one entry to LockStage, ColorStage and EffselectMap, so with
// pages built in ascending order into empty lists, stage n sits at index n - 1 in all three.
void BuildPage(World& w, GameObject& body, StageWindow& window, MapController& map, int region) {
  GameObject& page = ui::Node(w, "Page-" + std::to_string(region + 1), &body, {0, 0, 0});
  // The region's name and its stages, e.g. "Bamboo Forest  1-10".
  const std::string range = std::to_string(region * 10 + 1) + "-" + std::to_string(region * 10 + 10);
  ui::Label(w, "PageTitle", &page, Tr("map.region." + std::to_string(region + 1)) + "  " + range, {0, 2.27f, 0}, 0.36f,
            ui::kCream, {"UI", kOrder + 4})
      .box = {6.4f, 0};
  for (int k = 0; k < 10; ++k) {
    int number = region * 10 + k + 1;
    // Five columns centred on x = 0, from -2.8 to 2.8. For k = 7 the column is 2 and the row is 1,
    // which gives x = 0 and y = -0.35.
    Vec3 pos{-2.8f + kButtonStepX * static_cast<float>(k % 5), kRowY[k / 5], 0};
    auto& glow = ui::Sprite(w, "EffselectMap", &page, "ui/stage_highlight", pos, {1.5f, 1.5f}, {"UI", kOrder + 2});
    glow.gameObject().SetActive(false);
    const char* art = number % 10 == 0 ? "ui/stage_button_boss" : "ui/stage_button";
    GameObject& btn =
        ui::Button(w, window.stageButtonName(number), &page, art, pos, kButtonSize, {"UI", kOrder + 3}, {});
    auto& item = btn.AddComponent<SelectItem>(number);
    // The handler needs the SelectItem, which can only be added once the button exists, so the
    // button is created with an empty handler and wired here.
    btn.GetComponent<ink::Button>()->onClick = StageTap(map, item);
    ui::SetTouchable(&btn, false);
    ui::Label(w, "Number", &btn, std::to_string(number), {0, 0.02f, 0}, 0.44f, ui::kCream, {"UI", kOrder + 4});
    auto& cover = ui::Sprite(w, "ColorStage", &btn, "ui/stage_cover", {}, kButtonSize, {"UI", kOrder + 5});
    window.LockStage.emplace_back(btn);
    window.ColorStage.emplace_back(cover.gameObject());
    window.EffselectMap.emplace_back(glow.gameObject());
  }
  page.SetActive(false);
  window.stage.emplace_back(page);
}

void BuildHardGift(World& w, GameObject& root, GameObject& body, WindowStageHard& window) {
  CompRef<WindowStageHard> ref(&window);
  // Binds a member function to the guarded reference, so the gift button and both panel choices
  // share one check for a missing window.
  auto call = [ref](void (WindowStageHard::*op)()) {
    return [ref, op] {
      if (WindowStageHard* h = ref.get()) (h->*op)();
    };
  };
  GameObject& gift = ui::Button(w, "btn-gift-hard", &body, "ui/btn_gift", {3.55f, -1.3f, 0}, {0.95f, 0.95f},
                                {"UI", kOrder + 6}, call(&WindowStageHard::OnclickGiftCode));
  GameObject& panel = ui::Node(w, "systemGiftHard", &root);
  auto& offer = panel.AddComponent<GiftController>();
  GiftPanelLayout layout{"gift-hard", 1.0f / 72.0f, 150, call(&WindowStageHard::OnclickWatchVideo),
                         call(&WindowStageHard::OnclickNothank)};
  BuildGiftPanelArt(panel, offer, layout);
  panel.SetActive(false);
  window.GiftCode = gift;
  window.systemGift = panel;
}

}  // namespace

// Pass hard as true only when window really is a WindowStageHard: the static_cast at the end is
// not checked at run time.
void BuildStageWindow(GameObject& root, StageWindow& window, MapController& map, bool hard) {
  World& w = root.world();
  ui::Dim(w, "WindowDim", &root, {40, 24}, 0.45f, {"UI", kOrder});

  GameObject& body = ui::Node(w, "table_stage", &root);
  ui::Sprite(w, "Scroll", &body, hard ? "ui/dialog_frame" : "ui/panel_large", {0, kBodyY, 0}, {8.8f, 5.4f},
             {"UI", kOrder + 1});
  ui::Sprite(w, "Ribbon", &body, "ui/panel_header", {0, 3.3f, 0}, {5.2f, 1.1f}, {"UI", kOrder + 2});
  KeyedLabel(w, "RibbonText", &body, hard ? "window.hardStages" : "window.stages", {0, 3.36f, 0}, 0.46f, ui::kCream,
             {"UI", kOrder + 3}, {3.6f, 0});
  GameObject& tab =
      ui::Sprite(w, "tab_center", &body, "ui/tab_center", {0, 2.3f, 0}, {6.6f, 0.72f}, {"UI", kOrder + 2}).gameObject();
  // Starts folded to a tenth of its width, 0.66 of 6.6 units, at full height.
  tab.setLocalScale({0.1f, 1.0f});
  CompRef<StageWindow> ref(&window);
  ui::Button(w, window.backButtonName(), &body, "ui/btn_close", {4.2f, 3.0f, 0}, {0.9f, 0.9f}, {"UI", kOrder + 6},
             [ref] {
               if (StageWindow* s = ref.get()) s->onClickReturn();
             });
  window.table_stage = body;
  window.tab_center = tab;
  for (int r = 0; r < StageWindow::kRegions; ++r) BuildPage(w, body, window, map, r);
  if (hard) BuildHardGift(w, root, body, static_cast<WindowStageHard&>(window));
}

}  // namespace game
