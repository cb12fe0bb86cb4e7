#pragma once
// The fighter's weapon moves as data. An "attack" event in a weapon's animation
// names a move through its weapon's row (`WeaponDef::moves`); the move is a row
// of the sweep family (`kSweepMoves`), a spawn move (WeaponSpawns.h) or one of
// the few moves with their own code (`kOtherMoves`).
#include <array>
#include <string_view>

#include "game/audio/AudioController.h"
#include "game/weapons/WeaponDef.h"

namespace game {

class PlayerController;

// What a sweep does besides hitting.
enum class SweepExtra {
  None,
  PushAway,        // a small push of every enemy hit away from the fighter
  AxeLunge,        // the fighter lunges on every other hit of the animation
  TutorialSkill1,  // the tutorial's skill-1 step ends once it has hit
};

struct SweepMove {
  const char* name;
  float reach;  // units; added to the weapon's reach when addsReach
  bool addsReach;
  bool allAround;   // false: only enemies on the facing side
  int num, den;     // damage = damagePlayer * num / den (integers)
  bool knockDown;   // Hit_Player's `a`
  int wayDeath;     // 0 strong ragdoll, 1 light ragdoll, 2 blast
  bool swingStep;   // plays the weapon's swing sound, once per combo step
  AudioCue sound;   // played with every blow; nullptr: none
  bool bombReturn;  // a blow to the right sends the nearby bomb back
  SweepExtra extra;
};

// clang-format off
inline constexpr SweepMove kSweepMoves[] = {
    // name, reach, adds reach, all around, num, den, knock down, death, swing step, sound, bomb return, extra
    {"attack123none", 0.0f, true, false, 1, 1, false, 1, true, nullptr, true, SweepExtra::None},
    {"attack4none", 0.4f, true, false, 1, 1, true, 0, true, nullptr, true, SweepExtra::None},
    {"attack4gay", 0.5f, true, false, 1, 1, false, 0, false, nullptr, true, SweepExtra::None},
    {"attack34Dao", 0.7f, true, false, 1, 1, false, 0, false, nullptr, true, SweepExtra::None},
    {"attack5Dao", 1.5f, true, false, 1, 1, true, 0, false, nullptr, true, SweepExtra::None},
    {"attack3katana", 1.9f, true, false, 1, 1, false, 0, false, &AudioController::SoundPlayerPlayerKatana, true, SweepExtra::None},
    {"attack5Cloud", 1.5f, true, false, 1, 1, true, 0, false, nullptr, true, SweepExtra::None},
    {"attack1", 2.0f, false, false, 1, 1, true, 0, false, nullptr, false, SweepExtra::None},
    {"skill2none", 2.8f, false, false, 3, 2, false, 2, false, nullptr, false, SweepExtra::None},
    {"skill1gay", 5.0f, false, false, 4, 1, true, 2, false, nullptr, false, SweepExtra::None},
    {"skill2Claw", 7.2f, false, false, 5, 1, true, 2, false, nullptr, false, SweepExtra::None},
    {"skill1katana", 6.6f, false, false, 4, 1, true, 2, false, nullptr, false, SweepExtra::TutorialSkill1},
    {"skill1Pike", 3.5f, false, false, 1, 1, true, 2, false, nullptr, false, SweepExtra::None},
    {"skill1Axe", 2.5f, false, false, 1, 2, true, 2, false, nullptr, false, SweepExtra::AxeLunge},
    {"skill2Axe", 7.5f, false, false, 5, 1, true, 2, false, nullptr, false, SweepExtra::None},
    {"skill1none", 2.4f, false, true, 2, 1, true, 2, false, nullptr, false, SweepExtra::None},
    {"skill2gay", 4.2f, false, true, 3, 1, true, 2, false, &AudioController::SoundPlayerSkillGay2, false, SweepExtra::None},
    {"skill1Dao", 3.5f, false, true, 1, 2, true, 2, false, &AudioController::SoundPlayerSkillDao1, false, SweepExtra::PushAway},
    {"skill2Dao", 6.6f, false, true, 5, 1, true, 2, false, &AudioController::SoundPlayerSkillDao2, false, SweepExtra::None},
    {"attack3Zed", 2.4f, false, true, 1, 1, true, 0, false, &AudioController::SoundPlayerPlayerClaw, false, SweepExtra::None},
};
// clang-format on

// Moves with code of their own.
struct OtherMove {
  const char* name;
  void (*run)(PlayerController&);
};
extern const std::array<OtherMove, 1> kOtherMoves;

const SweepMove* findSweep(std::string_view name);
const OtherMove* findOtherMove(std::string_view name);

}  // namespace game
