#include "game/scenes/GamePlayScene.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/fx/ScreenShake.h"
#include "engine/input/ActionRouter.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Renderer.h"
#include "game/art/ArtTemplates.h"
#include "game/audio/AudioController.h"
#include "game/companions/CompanionBuilders.h"
#include "game/frontend/GiftPanels.h"
#include "game/player/FighterFactory.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerZedController.h"
#include "game/scenes/GamePlayParts.h"
#include "game/services/GameServices.h"
#include "game/stage/CameraFollow.h"
#include "game/stage/GamePlayController.h"
#include "game/stage/SpawnEnemy.h"
#include "game/ui/CoveredBy.h"

namespace game {

using namespace ink;

namespace {

constexpr float kStageLeft = -8.0f;   // world x of the left edge
constexpr float kStageRight = 22.0f;  // world x of the right edge
constexpr float kGroundDepth = 2.0f;  // world units of solid ground under the floor line
constexpr Vec3 kFighterStart{0.0f, kFloorY + 1.0f, 0.0f};

void buildStageBody(World& w) {
  // The ground the fighters stand on, and the two edges that keep them on the
  // stage.
  GameObject& ground = w.create("Ground");
  ground.setTag("Platform");
  ground.setPosition({(kStageLeft + kStageRight) / 2, kFloorY - kGroundDepth / 2, 0});
  ground.AddComponent<Rigidbody2D>(BodyType::Static);
  ground.AddComponent<BoxCollider2D>(Vec2{kStageRight - kStageLeft + 8.0f, kGroundDepth});
  for (float x : {kStageLeft, kStageRight}) {
    GameObject& edge = w.create(x < 0 ? "TheEndLeft" : "TheEndRight");
    edge.setTag("TheEnd");
    edge.setPosition({x, 2.0f, 0});
    edge.AddComponent<Rigidbody2D>(BodyType::Static);
    edge.AddComponent<BoxCollider2D>(Vec2{0.5f, 12.0f});
  }
}

void bindKeys(World& w) {
  ActionRouter* actions = w.service<ActionRouter>();
  if (!actions) return;
  actions->clearBindings();
  actions->bind(Action::WalkLeft, "Left");
  actions->bind(Action::WalkRight, "Right");
  actions->bind(Action::Attack, "Attack");
  actions->bind(Action::Skill1, "Skill1");
  actions->bind(Action::Skill2, "Skill2");
  actions->bind(Action::Slide, "Slide");
  actions->bind(Action::Potion, "HelpHealth");
  actions->bind(Action::BigPotion, "HelpBigHealth");
  actions->bind(Action::Pause, "Pause");
  actions->bind(Action::Speed, "Speed");
  actions->bind(Action::Confirm, "Next");
}

}  // namespace

void buildGamePlayScene(World& w) {
  // A stage started straight from the command line or a test still gets the
  // persistent singletons; copies carried over from the first scene make these
  // destroy themselves.
  CreateServiceSingletons(w);
  CreateAudioObject(w);
  if (Camera* cam = w.service<Camera>()) cam->position = {0, 0};

  buildStageBody(w);
  GameObject& pointBg = w.create("pointBg");
  GameObject& pointWeather = w.create("pointWeather");
  GameObject& dog = w.create("DOG");
  dog.setPosition({kFighterStart.x - 1.5f, kFloorY + 0.5f, 0});
  dog.SetActive(false);
  GameObject& tinker = w.create("Tinker");
  tinker.setPosition({kFighterStart.x - 1.0f, kFloorY + 2.6f, 0});
  tinker.SetActive(false);
  GameObject& clone = w.create("PlayerPhanThan");
  clone.setPosition(kFighterStart);
  BuildShadowClone(clone);

  GameObject& stage = w.create("GamePlay");
  auto& controller = stage.AddComponent<GamePlayController>();
  GameObject& spawner = w.create("SpawnEnemy");
  auto& spawn = spawner.AddComponent<SpawnEnemy>();
  GameObject& fighter = CreateFighter(w, kFighterStart);
  auto* player = fighter.GetComponent<PlayerController>();
  BuildCompanions(w, dog, tinker, fighter);
  GameObject& cameraRig = w.create("CameraFollow");
  auto& follow = cameraRig.AddComponent<CameraFollow>();
  follow.Player = fighter;
  // The fighter in the middle of the view: 2 units right of it would put it under the skill
  // buttons on the right-hand side of a phone screen.
  follow.offset = {-2.0f, 0.0f, 0.0f};
  // Kills and blasts shake the view (unless the player turned shaking off).
  cameraRig.AddComponent<ScreenShake>();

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

  controller.systemPause = panels.pause;
  controller.systemWin = panels.win;
  controller.HandTutorial = panels.winHand;
  controller.DOG = dog;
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
  controller.pointBg = pointBg;
  controller.pointWeather = pointWeather;
  controller._spawn = &spawn;
  controller.btnX2 = panels.x2;
  controller.goldBonus = hud.goldBonus;
  controller.txtAdsAppear = hud.adsNotice;
  controller.pointMid = hud.pointMid;

  spawn.ExpOfPlayer = hud.experience;
  spawn._GamePlay = &controller;
  spawn.Player = player;

  if (player) {
    player->texhMeshNumberCountdown = hud.countdowns;
    player->bloodPlayer = hud.health;
    player->target = &controller;
    player->Boxskill1 = hud.skill1;
    player->Boxskill2 = hud.skill2;
    player->BoxSlide = hud.slide;
    player->BoxBigHealth = hud.bigPotion;
    player->BoxHealth = hud.potion;
    player->HandTutorial = hud.hands;
    player->bieutuongAttack = hud.buffAttack;
    player->bieutuongThu = hud.buffDefense;
    player->PlayerPhanThan = clone;
    player->Tinker = tinker;
    player->EffStart = hud.effStart;
  }
  bindKeys(w);
}

}  // namespace game
