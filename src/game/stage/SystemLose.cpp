#include "game/stage/SystemLose.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/input/TouchCollider.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TextMesh.h"
#include "game/services/AdsVideoController.h"
#include "game/stage/EffectOfsystemWinLose.h"
#include "game/stage/GamePlayController.h"
#include "game/stage/StageWidgets.h"
#include "game/state/GameManager.h"
#include "game/state/SaveGameController.h"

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

void buildLosePanel(GameObject& root) {
  auto& lose = root.AddComponent<SystemLose>();
  CompRef<SystemLose> ref(&lose);
  auto& dim = UiSprite(root, "Dim", "ui/overlay_dim", {0, 0}, 20, {3200, 1600});
  dim.color = Color(0, 0, 0, 0.55f);
  dim.gameObject().AddComponent<TouchCollider>(Vec2{3200, 1600});  // the HUD beneath stays untouched
  // The panel opens from a flat line, like the win panel.
  GameObject& tab = UiSprite(root, "TabCenter", "ui/panel_medium", {0, -20}, 21).gameObject();
  tab.setLocalScale({1, 0});
  GameObject& inside = UiNode(root, "InTab", {0, -20});
  inside.setLocalScale({1, 0});
  auto& effect = root.AddComponent<EffectOfsystemWinLose>();
  effect.tab_center = tab;
  effect.inTab_center = inside;
  UiSprite(inside, "LoseBanner", "ui/lose_banner", {0, 230}, 23, {560, 171});
  UiText(inside, "LoseTitle", "DEFEATED", {0, 236}, 54, 24);
  UiSprite(inside, "KillIcon", "ui/icon_swords", {-150, 80}, 23, {56, 56});
  lose.textMeshKill = &UiText(inside, "LoseKills", "0", {-70, 80}, 44, 24);
  lose.textMeshKill->style.align = TextAlign::Left;
  UiSprite(inside, "CoinIcon", "ui/coin_icon", {-150, 0}, 23, {56, 56});
  lose.texhMeshCoin = &UiText(inside, "LoseCoins", "0", {-70, 0}, 44, 24);
  lose.texhMeshCoin->style.align = TextAlign::Left;
  // Plain functions rather than member pointers (GCC's sanitizer build
  // miscompiles those).
  auto call = [ref](void (*op)(SystemLose&)) {
    return [ref, op] {
      if (ref) op(*ref.get());
    };
  };
  UiButton(inside, "LoseMap", "ui/btn_map", {-190, -130}, {110, 110}, call([](SystemLose& l) { l.OnclickMap(); }),
           Button::Mode::Click, 24);
  UiButton(inside, "LoseReplay", "ui/btn_replay", {190, -130}, {110, 110},
           call([](SystemLose& l) { l.OnclickReplay(); }), Button::Mode::Click, 24);
  Button& reborn = UiButton(inside, "Reborn", "ui/btn_revive", {0, -130}, {130, 130},
                            call([](SystemLose& l) { l.OnClickReborn(); }), Button::Mode::Click, 24);
  UiSprite(reborn.gameObject(), "VideoBadge", "ui/badge_video", {46, 46}, 26, {54, 54});
  lose.btnReborn = reborn.gameObject();
}

}  // namespace

void RegisterLoseTemplate(Templates& templates) { templates.add("systemLose", buildLosePanel); }

}  // namespace game
