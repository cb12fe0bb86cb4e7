/*
 * Sets up a practice fight around a TrainingController whose fighter can be replaced while the
 * scene runs. The room holds a makeFighter function; each call drops the previous HUD, creates a
 * fighter and a new HUD for the current weapon, and points the camera at the fighter. The scene
 * calls it once for the first fighter, so the room, clone object and camera must exist by then.
 */
#include "game/scenes/TrainingScene.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/ActionRouter.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/TextMesh.h"
#include "engine/scene/UiAnchor.h"
#include "game/art/ArtTemplates.h"
#include "game/controls/ControlActions.h"
#include "game/player/FighterFactory.h"
#include "game/player/PlayerController.h"
#include "game/prefs/Preferences.h"
#include "game/scenes/FightSceneSetUp.h"
#include "game/scenes/GamePlayParts.h"
#include "game/stage/CameraFollow.h"
#include "game/stage/StageWidgets.h"
#include "game/training/TrainingController.h"
#include "game/training/TrainingPanel.h"
#include "game/training/TrainingReadouts.h"
#include "game/weapons/WeaponDef.h"

namespace game {

using namespace ink;

namespace {

// Only the fight's own buttons: nothing here is bought, drunk, paused for or sped up.
void hideStageParts(const GamePlayHud& hud, GameObject& canvas) {
  for (const ObjectRef* r : {&hud.potion, &hud.bigPotion, &hud.pause, &hud.speed})
    if (GameObject* o = r->get()) o->SetActive(false);
  // Parts are looked up by path, and one that is not found is skipped silently, so these strings
  // must follow the names in the HUD.
  for (const char* path :
       {"StageLabel", "Corner/CoinCounter", "Status/ExpBar", "Status/LevelBadge", "Status/LevelText"})
    if (GameObject* part = canvas.findChild(path)) part->SetActive(false);
}

// A fighter for the room's weapon with a HUD of its own (a new weapon means a new fighter, so
// the buttons never hold on to the one before).
PlayerController* MakeFighter(World& w, TrainingController& room, GameObject& clone, ObjectRef& hudCanvas,
                              CameraFollow& follow) {
  if (GameObject* old = hudCanvas.get()) w.destroy(old);
  // The new fighter keeps the old one's x but takes the starting height, so a change made in
  // mid-air does not place it there. The old HUD is destroyed here, the old fighter is not.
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
    WireFighterHud(*player, hud, clone);
  }
  return player;
}

// The fight's keys; pause leaves for the map and confirm starts the drill.
void bindKeys(World& w) {
  ActionRouter* actions = w.service<ActionRouter>();
  if (!actions) return;
  BindFightKeys(*actions);
  // These follow BindFightKeys so that their targets are the last ones set.
  actions->bind(GameAction::Pause, "btn-training-map");
  actions->bind(GameAction::Confirm, "btn-training-start");
}

}  // namespace

void buildTrainingScene(World& w) {
  OpenFightScene(w);
  GameObject& pointBg = w.create("pointBg");
  GameObject& clone = CreateCloneObject(w);

  GameObject& roomObject = w.create("Training");
  auto& room = roomObject.AddComponent<TrainingController>();
  room.pointBg = pointBg;
  CameraFollow& follow = CreateCameraRig(w);

  // Shared so that the canvas of the last HUD is remembered between calls and by every copy of the
  // std::function; a plain captured value would be copied with it.
  auto hudCanvas = std::make_shared<ObjectRef>();
  CompRef<CameraFollow> followRef(&follow);
  ObjectRef cloneRef(clone);
  CompRef<TrainingController> roomRef(&room);
  room.makeFighter = [hudCanvas, followRef, cloneRef, roomRef](World& world) -> PlayerController* {
    if (!roomRef || !followRef || !cloneRef) return nullptr;
    return MakeFighter(world, *roomRef.get(), *cloneRef.get(), *hudCanvas, *followRef.get());
  };
  room.Player = room.makeFighter(w);

  // The panel and readouts get a canvas of their own because the HUD canvas is destroyed with each
  // change of fighter.
  GameObject& panels = w.create("TrainingCanvas");
  panels.AddComponent<ScreenSpace>();
  BuildTrainingPanel(panels, room);
  auto& readouts = roomObject.AddComponent<TrainingReadouts>();
  readouts.room = &room;
  BuildTrainingReadouts(panels, readouts);
  bindKeys(w);
}

}  // namespace game
