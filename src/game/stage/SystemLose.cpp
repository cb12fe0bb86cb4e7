#include "game/stage/SystemLose.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TextMesh.h"
#include "game/services/AdsVideoController.h"
#include "game/stage/GamePlayController.h"
#include "game/stage/StageWidgets.h"
#include "game/stage/WatchReplayButton.h"
#include "game/state/GameManager.h"
#include "game/state/SaveGameController.h"
#include "game/text/TextBuilders.h"
#include "game/ui/ButtonRow.h"

namespace game {

using namespace ink;

void SystemLose::Start() {
  if (textMeshKill) textMeshKill->text = std::to_string(GameManager::numberKill);
  if (texhMeshCoin) texhMeshCoin->text = std::to_string(GameManager::TotalgoldStage);
  SaveGameController::SaveGame();  // coins picked up before the death are kept
                                   // even if the app closes now
}

void SystemLose::OnclickMap() {
  if (gamePlayController) gamePlayController->CheckAdsFullshow();
  world().loadScene("SelectMap");
}

void SystemLose::OnclickReplay() {
  if (gamePlayController) gamePlayController->CheckAdsFullshow();
  world().loadScene("GamePlay");  // GameManager::stage still holds the lost stage
}

void SystemLose::OnClickReborn() {
  if (!AdsVideoController::singleton) return;
  CompRef<SystemLose> self(this);
  AdsVideoController::singleton->ShowRewardedVideo("reborn", [self](bool paid) {
    if (paid && self && self->gamePlayController) self->gamePlayController->Reborn();
  });
}

namespace {

// Over the HUD, its tutorial hands (30) and the advert bonus (40); under the
// pause panel (50), which may be opened over it.
constexpr int kOrder = 42;

void buildLosePanel(GameObject& root) {
  auto& lose = root.AddComponent<SystemLose>();
  CompRef<SystemLose> ref(&lose);
  // The panel opens from a flat line, like the win panel.
  GameObject& inside = ResultBody(root, -20, {700, 460}, kOrder);
  ui::screen::Sprite(inside, "LoseBanner", "ui/lose_banner", {0, 230}, kOrder + 3, {560, 171});
  Localize(ui::screen::Label(inside, "LoseTitle", "", {0, 236}, 54, kOrder + 4), "panel.defeated", {520, 0});
  lose.textMeshKill = &ResultLine(inside, "LoseKills", "ui/icon_swords", "panel.kills", 80, kOrder + 3);
  lose.texhMeshCoin = &ResultLine(inside, "LoseCoins", "ui/coin_icon", "panel.coins", 0, kOrder + 3);
  // Plain functions rather than member pointers (GCC's sanitizer build
  // miscompiles those).
  auto call = [ref](void (*op)(SystemLose&)) {
    return [ref, op] {
      if (ref) op(*ref.get());
    };
  };
  // Centred whichever show: the revive goes once it is spent.
  GameObject& row = ui::screen::Node(inside, "LoseButtons", {0, -130});
  auto& centred = row.AddComponent<ui::ButtonRow>();
  centred.spacing = 190;
  Button& map = StageButton(row, "LoseMap", "ui/btn_map", {-190, 0}, {110, 110},
                            call([](SystemLose& l) { l.OnclickMap(); }), Button::Mode::Click, kOrder + 4);
  Button& reborn = StageButton(row, "Reborn", "ui/btn_revive", {0, 0}, {130, 130},
                               call([](SystemLose& l) { l.OnClickReborn(); }), Button::Mode::Click, kOrder + 4);
  Button& replay = StageButton(row, "LoseReplay", "ui/btn_replay", {190, 0}, {110, 110},
                               call([](SystemLose& l) { l.OnclickReplay(); }), Button::Mode::Click, kOrder + 4);
  centred.buttons = {map.gameObject(), reborn.gameObject(), replay.gameObject()};
  ui::screen::Sprite(reborn.gameObject(), "VideoBadge", "ui/badge_video", {46, 46}, kOrder + 6, {54, 54});
  lose.btnReborn = reborn.gameObject();
  BuildWatchReplayButton(inside, -265, kOrder + 4);
}

}  // namespace

void RegisterLoseTemplate(Templates& templates) { templates.add("systemLose", buildLosePanel); }

}  // namespace game
