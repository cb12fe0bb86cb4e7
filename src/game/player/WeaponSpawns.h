#pragma once
// The fighter's moves that create objects: shots, thrown blades, clouds and
// spikes, each a row of `kSpawnMoves`, and the timed routines that create a
// series of them. The templates they name are built in WeaponTemplates.cpp.
#include <array>
#include <string_view>

#include "engine/core/Routine.h"
#include "engine/math/Vec2.h"
#include "game/player/WeaponMoves.h"

namespace ink {
class GameObject;
}

namespace game {

class PlayerController;

// Where a spawned object starts.
enum class SpawnFrom {
  Fighter,      // the fighter's position plus the offset
  CrossMuzzle,  // weapon 6's muzzle point
  ZedMuzzle,    // weapon 9's muzzle point
};

struct SpawnMove {
  const char* name;
  const char* templ;      // template facing right
  const char* templLeft;  // template facing left; nullptr: the same
  SpawnFrom from;
  ink::Vec2 offset;     // units, x mirrored facing left
  ink::Vec2 force;      // pushed once, x mirrored facing left
  ink::Vec2 scaleR;     // scale facing right
  ink::Vec2 scaleL;     // scale facing left
  float rotationR;      // degrees facing right; negated facing left
  bool mirrorSkeleton;  // a skeleton shot is flipped when facing left
  float life;           // s; 0: the object removes itself
  bool swingStep;       // runs the swing-sound step of the sweeps first
};

// clang-format off
inline constexpr SpawnMove kSpawnMoves[] = {
    // name             template          left     from                    offset         force      scale right    scale left   rot  mirror life   swing
    {"attack 1",        "Effskill1Cloud", nullptr, SpawnFrom::Fighter,     {1.2f, 0.65f}, {300, 0}, {-1, 1},       {1, 1},       0,   false, 0,     false},
    {"skill1Cloud",     "Effskill1Cloud", nullptr, SpawnFrom::Fighter,     {0.2f, 0.5f},  {400, 0}, {-1.2f, 1.2f}, {1.2f, 1.2f}, 0,   false, 0,     false},
    {"skill1Claw",      "Effskill2Claw",  nullptr, SpawnFrom::Fighter,     {0.8f, 1.0f},  {300, 0}, {1, 1},        {-1, 1},      -30, false, 0,     false},
    {"attack1234Cross", "Bullet1Cross",   nullptr, SpawnFrom::CrossMuzzle, {},            {400, 0}, {1, 1},        {-1, 1},      0,   false, 1.0f,  true},
    {"attack5Cross",    "Bullet2Cross",   nullptr, SpawnFrom::CrossMuzzle, {},            {400, 0}, {-1, 1},       {1, 1},       0,   false, 0.6f,  true},
    {"skill1Cross",     "Effskill1Cross", nullptr, SpawnFrom::CrossMuzzle, {},            {400, 0}, {1, 1},        {-1, 1},      0,   false, 0,     false},
    {"attack5Zed",      "Effatk5Zed",     nullptr, SpawnFrom::ZedMuzzle,   {},            {500, 0}, {1, 1},        {1, 1},       0,   true,  0.35f, false},
    {"skill1Zed",       "Effskill1Zed",   nullptr, SpawnFrom::ZedMuzzle,   {},            {500, 0}, {1, 1},        {1, 1},       0,   true,  0,     false},
};
// clang-format on

// The crossbow's skill-2 bolts: force by the bolts fired so far, mod 3 (x
// mirrored facing left).
inline constexpr std::array<ink::Vec2, 3> kCrossRainForces = {{{280, -400}, {720, -640}, {1200, -800}}};
inline constexpr float kCrossRecoil = 3.0f;  // units / s backwards, set as the bolt leaves

const SpawnMove* findSpawn(std::string_view name);
// Creates a move's object and pushes it; nullptr when the template or its
// starting point is missing.
ink::GameObject* spawnShot(PlayerController& p, const SpawnMove& m);
// Creates `templ` at a world position, destroyed after `life` seconds (0: by
// itself); a skeleton inside is flipped when `mirrored`.
ink::GameObject* spawnEffect(PlayerController& p, const char* templ, ink::Vec3 at, float life, bool mirrored);

// The weapon moves with code of their own beyond the sweeps.
extern const std::array<OtherMove, 5> kWeaponMoves;

// Timed routines, owned by the fighter.
ink::Routine aaCloud(PlayerController& p);
ink::Routine aaKatana(PlayerController& p);
ink::Routine aaPike(PlayerController& p);

}  // namespace game
