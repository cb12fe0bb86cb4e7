#include "game/scenes/GamePlayScene.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/ActionRouter.h"
#include "engine/scene/DrawWarmup.h"
#include "engine/scene/Renderer.h"
#include "game/art/ArtTemplates.h"
#include "game/companions/CompanionBuilders.h"
#include "game/controls/ControlActions.h"
#include "game/enemies/BossTemplates.h"
#include "game/frontend/GiftPanels.h"
#include "game/player/FighterFactory.h"
#include "game/player/PlayerController.h"
#include "game/scenes/EffectTemplates.h"
#include "game/scenes/FightSceneSetUp.h"
#include "game/scenes/GamePlayParts.h"
#include "game/stage/CameraFollow.h"
#include "game/stage/GamePlayController.h"
#include "game/stage/SpawnEnemy.h"
#include "game/ui/CoveredBy.h"
#include "game/ui/DamageNumbers.h"

namespace game {

using namespace ink;

namespace {

// The stage's own keys on top of the fight's: potions, pause, speed and the win panel's next.
void bindKeys(World& w) {
  ActionRouter* actions = w.service<ActionRouter>();
  if (!actions) return;
  BindFightKeys(*actions);
  actions->bind(GameAction::Potion, "HelpHealth");
  actions->bind(GameAction::BigPotion, "HelpBigHealth");
  actions->bind(GameAction::Pause, "Pause");
  actions->bind(GameAction::Speed, "Speed");
  actions->bind(GameAction::Confirm, "Next");
}

// The stage's objects that the controller, the spawner and the fighter point at.
struct StageObjects {
  GameObject* pointBg = nullptr;
  GameObject* pointWeather = nullptr;
  GameObject* dog = nullptr;
  GameObject* tinker = nullptr;
  GameObject* clone = nullptr;
};

void wireController(GamePlayController& controller, const GamePlayHud& hud, const GamePlayPanels& panels,
                    const StageObjects& objects, SpawnEnemy& spawn) {
  controller.systemPause = panels.pause;
  controller.systemWin = panels.win;
  controller.HandTutorial = panels.winHand;
  controller.DOG = *objects.dog;
  controller.btnNext = panels.next;
  controller.systemGift = panels.gift;
  controller.texhMeshlevelPlayer = hud.level;
  controller.texhMeshTotalcoin = hud.coins;
  controller.texhMeshWinLose = panels.winTexts;
  controller.texhMeshnumberHealth = hud.potions;
  controller.texhMeshnumberBigHeath = hud.bigPotions;
  controller.skill1 = hud.skill1Icon;
  controller.skill2 = hud.skill2Icon;
  controller.texhMeshStage = hud.stage;
  controller.pointBg = *objects.pointBg;
  controller.pointWeather = *objects.pointWeather;
  controller._spawn = &spawn;
  controller.btnX2 = panels.x2;
  controller.goldBonus = hud.goldBonus;
  controller.txtAdsAppear = hud.adsNotice;
  controller.pointMid = hud.pointMid;
}

void wirePlayer(PlayerController& player, GamePlayController& controller, const GamePlayHud& hud,
                const StageObjects& objects) {
  WireFighterHud(player, hud, *objects.clone);
  player.target = &controller;
  player.BoxBigHealth = hud.bigPotion;
  player.BoxHealth = hud.potion;
  player.Tinker = *objects.tinker;
}

// The HUD and panels on one canvas, wired to the controller, the spawner and the fighter.
void buildCanvas(World& w, GamePlayController& controller, SpawnEnemy& spawn, PlayerController* player,
                 const StageObjects& objects) {
  GameObject& canvas = w.create("Canvas");
  canvas.AddComponent<ScreenSpace>();
  CompRef<GamePlayController> c(&controller);
  CompRef<PlayerController> p(player);
  GamePlayHud hud = BuildGamePlayHud(canvas, c, p);
  GamePlayPanels panels = BuildGamePlayPanels(canvas, c);
  if (panels.gift) BuildGamePlayGiftPanel(*panels.gift.get());
  // The stage caption sits just above where the pause panel's banner comes: it goes while
  // the panel is up.
  if (GameObject* caption = w.find("StageLabel", true)) caption->AddComponent<ui::CoveredBy>().panels = {panels.pause};

  wireController(controller, hud, panels, objects, spawn);
  ui::PrepareDamageNumbers(w);
  // The dust a foot kicks up and the earth of boss 4's slam grow through several image sizes:
  // all are made with the stage's first frame, not while the fight is on.
  auto& dustWarmup = w.create("DustWarmup").AddComponent<ink::DrawWarmup>();
  dustWarmup.addParticles(FootDustDef());
  dustWarmup.addParticles(BossSlamDustDef());
  spawn.ExpOfPlayer = hud.experience;
  spawn._GamePlay = &controller;
  spawn.Player = player;
  if (player) wirePlayer(*player, controller, hud, objects);
}

}  // namespace

void buildGamePlayScene(World& w) {
  // A stage started straight from the command line or a test still gets the persistent
  // singletons.
  OpenFightScene(w);
  StageObjects objects;
  objects.pointBg = &w.create("pointBg");
  objects.pointWeather = &w.create("pointWeather");
  GameObject& dog = w.create("DOG");
  dog.setPosition({kFighterStart.x - 1.5f, kFloorY + 0.5f, 0});
  dog.SetActive(false);
  GameObject& tinker = w.create("Tinker");
  tinker.setPosition({kFighterStart.x - 1.0f, kFloorY + 2.6f, 0});
  tinker.SetActive(false);
  objects.dog = &dog;
  objects.tinker = &tinker;
  objects.clone = &CreateCloneObject(w);

  GameObject& stage = w.create("GamePlay");
  auto& controller = stage.AddComponent<GamePlayController>();
  GameObject& spawner = w.create("SpawnEnemy");
  auto& spawn = spawner.AddComponent<SpawnEnemy>();
  GameObject& fighter = CreateFighter(w, kFighterStart);
  BuildCompanions(w, dog, tinker, fighter);
  CreateCameraRig(w).Player = fighter;
  buildCanvas(w, controller, spawn, fighter.GetComponent<PlayerController>(), objects);
  bindKeys(w);
}

}  // namespace game
