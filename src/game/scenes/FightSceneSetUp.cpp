/*
 * Provides the setup steps of a fight scene, which the caller runs one by one. OpenFightScene lays
 * the base, and the clone made by CreateCloneObject is later handed to WireFighterHud together
 * with a finished HUD. That step copies references into the fighter's fields, while BindFightKeys
 * touches only the action router.
 */
#include "game/scenes/FightSceneSetUp.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/fx/ScreenShake.h"
#include "engine/input/ActionRouter.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Camera.h"
#include "game/audio/AudioController.h"
#include "game/controls/ControlActions.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerZedController.h"
#include "game/scenes/GamePlayParts.h"
#include "game/services/GameServices.h"
#include "game/stage/CameraFollow.h"

namespace game {

using namespace ink;

namespace {

constexpr float kGroundDepth = 2.0f;  // world units of solid ground under the floor line

void buildGround(World& w) {
  GameObject& ground = w.create("Ground");
  ground.setTag("Platform");
  // The centre lies half the depth under kFloorY, which puts the top on the floor line. With edges
  // at -8 and 22 the box is 38 wide around x = 7, from -12 to 26, so the ground runs 4 units past
  // each edge.
  ground.setPosition({(kFightLeft + kFightRight) / 2, kFloorY - kGroundDepth / 2, 0});
  ground.AddComponent<Rigidbody2D>(BodyType::Static);
  ground.AddComponent<BoxCollider2D>(Vec2{kFightRight - kFightLeft + 8.0f, kGroundDepth});
  for (float x : {kFightLeft, kFightRight}) {
    // The sign of x picks the name, so the left edge must stay negative and the right one must
    // not, or both would get the same name.
    GameObject& edge = w.create(x < 0 ? "TheEndLeft" : "TheEndRight");
    edge.setTag("TheEnd");
    edge.setPosition({x, 2.0f, 0});
    edge.AddComponent<Rigidbody2D>(BodyType::Static);
    edge.AddComponent<BoxCollider2D>(Vec2{0.5f, 12.0f});
  }
}

}  // namespace

void OpenFightScene(World& w) {
  CreateServiceSingletons(w);
  CreateAudioObject(w);
  if (Camera* cam = w.service<Camera>()) cam->position = {0, 0};
  buildGround(w);
}

GameObject& CreateCloneObject(World& w) {
  GameObject& clone = w.create("PlayerPhanThan");
  clone.setPosition(kFighterStart);
  BuildShadowClone(clone);
  return clone;
}

CameraFollow& CreateCameraRig(World& w) {
  GameObject& cameraRig = w.create("CameraFollow");
  auto& follow = cameraRig.AddComponent<CameraFollow>();
  // The fighter in the middle of the view: 2 units right of it would put it under the skill
  // buttons on the right-hand side of a phone screen.
  follow.offset = {-2.0f, 0.0f, 0.0f};
  // Kills and blasts shake the view (unless the player turned shaking off).
  cameraRig.AddComponent<ScreenShake>();
  return follow;
}

// Needs the HUD built and the clone created first: the fields take the references as they are now,
// and later changes to hud don't reach the player.
void WireFighterHud(PlayerController& player, const GamePlayHud& hud, GameObject& clone) {
  player.texhMeshNumberCountdown = hud.countdowns;
  player.bloodPlayer = hud.health;
  player.Boxskill1 = hud.skill1;
  player.Boxskill2 = hud.skill2;
  player.BoxSlide = hud.slide;
  player.HandTutorial = hud.hands;
  player.bieutuongAttack = hud.buffAttack;
  player.bieutuongThu = hud.buffDefense;
  player.PlayerPhanThan = clone;
  player.EffStart = hud.effStart;
}

void BindFightKeys(ActionRouter& actions) {
  // Clearing comes first, since afterwards it would wipe the new bindings too. The strings match
  // the names the HUD gives its touch buttons.
  actions.clearBindings();
  actions.bind(GameAction::WalkLeft, "Left");
  actions.bind(GameAction::WalkRight, "Right");
  actions.bind(GameAction::Attack, "Attack");
  actions.bind(GameAction::Skill1, "Skill1");
  actions.bind(GameAction::Skill2, "Skill2");
  actions.bind(GameAction::Slide, "Slide");
}

}  // namespace game
