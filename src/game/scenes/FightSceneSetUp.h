#pragma once
// The opening of every scene the fighter fights in (the stage and the training room): the
// persistent singletons, the ground, the shadow clone, the camera rig, the fighter's HUD wiring
// and the fight keys. Callers keep the order of creation, which is the order of update and draw.
#include "engine/math/Vec2.h"
#include "game/art/ArtTemplates.h"

namespace ink {
class ActionRouter;
class GameObject;
class World;
}  // namespace ink

namespace game {

class CameraFollow;
class PlayerController;
struct GamePlayHud;

constexpr float kFightLeft = -8.0f;                             // world x of the left edge
constexpr float kFightRight = 22.0f;                            // world x of the right edge
constexpr ink::Vec3 kFighterStart{0.0f, kFloorY + 1.0f, 0.0f};  // where the fighter drops in

// The singletons (copies carried over from the first scene destroy themselves), the audio object,
// the camera back at the origin, then the ground and the two edges that keep fighters on it.
void OpenFightScene(ink::World& w);

// "PlayerPhanThan", the weapon 9 clone, waiting at the fighter's start.
ink::GameObject& CreateCloneObject(ink::World& w);

// "CameraFollow", keeping the fighter mid-view and shaking on kills and blasts.
CameraFollow& CreateCameraRig(ink::World& w);

// The HUD parts every fighter reads: bars, countdowns, skill and slide boxes, hands, buff icons,
// the clone and the start effect.
void WireFighterHud(PlayerController& player, const GamePlayHud& hud, ink::GameObject& clone);

// Clears the scene's key bindings and binds walking, attack, skills and slide to their buttons.
void BindFightKeys(ink::ActionRouter& actions);

}  // namespace game
