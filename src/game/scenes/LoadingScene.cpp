/*
 * Lays out the screen shown before a stage: a painting and a skeleton figure in the world, and a
 * bar with its words on a screen-space canvas. The bar's fill carries a ClipBar, which
 * LoadingController receives as its progress. The title is composed once from GameManager's stage
 * and isHard, so both must be set before the scene is built.
 */
#include "game/scenes/LoadingScene.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TextMesh.h"
#include "engine/scene/UiAnchor.h"
#include "game/frontend/LoadingController.h"
#include "game/frontend/StickLoadingController.h"
#include "game/stage/StageWidgets.h"
#include "game/state/ClipBar.h"
#include "game/state/GameManager.h"
#include "game/text/StringTable.h"
#include "game/text/TextBuilders.h"

namespace game {

using namespace ink;

void buildLoadingScene(World& w) {
  if (Camera* cam = w.service<Camera>()) cam->position = {0, 0};
  // The painting and the figure in the world (the camera shows 10 units of height), the bar
  // and the words over them on the screen.
  GameObject& back = w.create("LoadingBackground");
  auto& art = back.AddComponent<SpriteRenderer>("ui/loading_bg");
  art.sortingLayer = "Background";
  art.size = {23.4f, 13.2f};  // 16:9 painting, wide enough for 21:9

  GameObject& figure = w.create("StickLoading");
  figure.setPosition({0, -1.6f, 0});
  // Without the library or its "ui/loading" data the figure stays an empty object with no
  // controller, and the rest of the screen is built all the same.
  if (auto* library = w.service<anim::SkeletonLibrary>())
    if (auto data = library->get("ui/loading")) {
      auto& skeleton = figure.AddComponent<anim::SkeletonAnimation>(data, "animation2", false);
      skeleton.sortingLayer = "Player";
      figure.AddComponent<StickLoadingController>();
    }

  GameObject& ui = w.create("Canvas");
  ui.AddComponent<ScreenSpace>();
  GameObject& bottom = w.create("LoadingBar", &ui);
  bottom.AddComponent<UiAnchor>(Vec2{0.5f, 0.0f}, Vec2{0, 120});
  ui::screen::Sprite(bottom, "LoadingFrame", "ui/bar_exp_frame", {0, 0}, 1, {630, 42});
  // The fill is 18 smaller than the frame both ways, which leaves a rim of 9 on each side.
  SpriteRenderer& fill = ui::screen::Sprite(bottom, "LoadingFill", "ui/bar_exp_fill", {0, 0}, 2, {612, 24});
  auto& loading = w.create("LoadingController").AddComponent<LoadingController>();
  loading.progress = &fill.gameObject().AddComponent<ClipBar>(false, -1.0f);
  // A stage above kStageCount takes the endless title and gets no hard suffix, even with isHard
  // set.
  const int stage = GameManager::stage;
  std::string title =
      stage > GameManager::kStageCount ? Tr("stage.endless") : TrFormat("loading.stage", {std::to_string(stage)});
  if (GameManager::isHard && stage <= GameManager::kStageCount) title += "  " + Tr("loading.hard");
  ui::screen::Label(bottom, "LoadingStage", title, {0, 56}, 40, 3).box = {620, 0};
  TextMesh& loadingText = ui::screen::Label(bottom, "LoadingText", "", {0, -54}, 28, 3);
  loadingText.style.font = "body";
  Localize(loadingText, "loading.text", {620, 0});
}

}  // namespace game
