#include "game/scenes/TrainingScene.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/fx/ScreenShake.h"
#include "engine/input/ActionRouter.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/TextMesh.h"
#include "engine/scene/UiAnchor.h"
#include "game/art/ArtTemplates.h"
#include "game/audio/AudioController.h"
#include "game/player/FighterFactory.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerZedController.h"
#include "game/player/WeaponDef.h"
#include "game/prefs/Preferences.h"
#include "game/scenes/GamePlayParts.h"
#include "game/services/GameServices.h"
#include "game/stage/CameraFollow.h"
#include "game/stage/StageWidgets.h"
#include "game/training/TrainingController.h"
#include "game/training/TrainingPanel.h"
#include "game/training/TrainingReadouts.h"

namespace game {

using namespace ink;

namespace {

constexpr float kLeft = -8.0f, kRight = 22.0f;  // world x of the room's walls
constexpr Vec3 kFighterStart{0.0f, kFloorY + 1.0f, 0.0f};

void buildFloor(World& w) {
  GameObject& ground = w.create("Ground");
  ground.setTag("Platform");
  ground.setPosition({(kLeft + kRight) / 2, kFloorY - 1.0f, 0});
  ground.AddComponent<Rigidbody2D>(BodyType::Static);
  ground.AddComponent<BoxCollider2D>(Vec2{kRight - kLeft + 8.0f, 2.0f});
  for (float x : {kLeft, kRight}) {
    GameObject& edge = w.create(x < 0 ? "TheEndLeft" : "TheEndRight");
    edge.setTag("TheEnd");
    edge.setPosition({x, 2.0f, 0});
    edge.AddComponent<Rigidbody2D>(BodyType::Static);
    edge.AddComponent<BoxCollider2D>(Vec2{0.5f, 12.0f});
  }
}

// Only the fight's own buttons: nothing here is bought, drunk, paused for or sped up.
void hideStageParts(const GamePlayHud& hud, GameObject& canvas) {
  for (const ObjectRef* r : {&hud.potion, &hud.bigPotion, &hud.pause, &hud.speed})
    if (GameObject* o = r->get()) o->SetActive(false);
  for (const char* path :
       {"StageLabel", "Corner/CoinCounter", "Status/ExpBar", "Status/LevelBadge", "Status/LevelText"})
    if (GameObject* part = canvas.findChild(path)) part->SetActive(false);
}

// A fighter for the room's weapon with a HUD of its own (a new weapon means a new fighter, so
// the buttons never hold on to the one before).
PlayerController* MakeFighter(World& w, TrainingController& room, GameObject& clone, ObjectRef& hudCanvas,
                              CameraFollow& follow) {
  if (GameObject* old = hudCanvas.get()) w.destroy(old);
  const Vec3 at = room.Player ? room.Player->gameObject().position() : kFighterStart;
  GameObject& fighter = CreateFighter(w, {at.x, kFighterStart.y, 0});
  auto* player = fighter.GetComponent<PlayerController>();
  GameObject& canvas = w.create("Canvas");
  canvas.AddComponent<ScreenSpace>();
  hudCanvas = canvas;
  GamePlayHud hud = BuildGamePlayHud(canvas, {}, CompRef<PlayerController>(player));
  hideStageParts(hud, canvas);
  const WeaponDef& row = weaponDef(room.weapon);
  if (SpriteRenderer* s = hud.skill1Icon.get()) s->setSprite(row.skill1Sprite);
  if (SpriteRenderer* s = hud.skill2Icon.get()) s->setSprite(row.skill2Sprite);
  follow.Player = fighter;
  if (player) {
    player->weaponOverride = room.weapon;
    player->texhMeshNumberCountdown = hud.countdowns;
    player->bloodPlayer = hud.health;
    player->Boxskill1 = hud.skill1;
    player->Boxskill2 = hud.skill2;
    player->BoxSlide = hud.slide;
    player->HandTutorial = hud.hands;
    player->bieutuongAttack = hud.buffAttack;
    player->bieutuongThu = hud.buffDefense;
    player->PlayerPhanThan = clone;
    player->EffStart = hud.effStart;
  }
  return player;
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
  actions->bind(Action::Pause, "btn-training-map");
  actions->bind(Action::Confirm, "btn-training-start");
}

}  // namespace

void buildTrainingScene(World& w) {
  CreateServiceSingletons(w);
  CreateAudioObject(w);
  if (Camera* cam = w.service<Camera>()) cam->position = {0, 0};
  buildFloor(w);
  GameObject& pointBg = w.create("pointBg");
  GameObject& clone = w.create("PlayerPhanThan");
  clone.setPosition(kFighterStart);
  BuildShadowClone(clone);

  GameObject& roomObject = w.create("Training");
  auto& room = roomObject.AddComponent<TrainingController>();
  room.pointBg = pointBg;
  GameObject& cameraRig = w.create("CameraFollow");
  auto& follow = cameraRig.AddComponent<CameraFollow>();
  follow.offset = {-2.0f, 0.0f, 0.0f};
  cameraRig.AddComponent<ScreenShake>();

  auto hudCanvas = std::make_shared<ObjectRef>();
  CompRef<CameraFollow> followRef(&follow);
  ObjectRef cloneRef(clone);
  CompRef<TrainingController> roomRef(&room);
  room.makeFighter = [hudCanvas, followRef, cloneRef, roomRef](World& world) -> PlayerController* {
    if (!roomRef || !followRef || !cloneRef) return nullptr;
    return MakeFighter(world, *roomRef.get(), *cloneRef.get(), *hudCanvas, *followRef.get());
  };
  room.Player = room.makeFighter(w);

  GameObject& panels = w.create("TrainingCanvas");
  panels.AddComponent<ScreenSpace>();
  BuildTrainingPanel(panels, room);
  auto& readouts = roomObject.AddComponent<TrainingReadouts>();
  readouts.room = &room;
  BuildTrainingReadouts(panels, readouts);
  bindKeys(w);
}

}  // namespace game
