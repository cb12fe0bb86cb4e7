#pragma once
// Pieces of the "GamePlay" scene, built by GamePlayHud.cpp and
// GamePlayPanels.cpp and wired together by GamePlayScene.cpp.
#include <array>
#include <functional>

#include "engine/core/ObjectRef.h"

namespace ink {
class GameObject;
class SpriteRenderer;
class TextMesh;
}  // namespace ink

namespace game {

class ClipBar;
class GamePlayController;
class PlayerController;

// The HUD: bars, counters, the stage label and the buttons of the fighter and
// the stage.
struct GamePlayHud {
  ink::CompRef<ClipBar> health, experience;
  ink::CompRef<ink::TextMesh> level, coins, potions, bigPotions, stage, adsNotice;
  ink::CompRef<ink::SpriteRenderer> skill1Icon, skill2Icon;
  std::array<ink::CompRef<ink::TextMesh>, 3> countdowns;  // skill 1, skill 2, slide
  ink::ObjectRef attack, skill1, skill2, slide, potion, bigPotion, pause, speed, left, right;
  std::array<ink::ObjectRef, 6> hands;  // walk left, walk right, attack, skill 1, skill 2, slide
  ink::ObjectRef buffAttack, buffDefense, goldBonus, pointMid, effStart;
};

// The pause and win panels.
struct GamePlayPanels {
  ink::ObjectRef pause, win, winHand, next, x2, gift;
  std::array<ink::CompRef<ink::TextMesh>, 3> winTexts;  // kills, coins, reward
};

// `controller` and `player` are read when a button is pressed, so they may be
// set after.
GamePlayHud BuildGamePlayHud(ink::GameObject& canvas, const ink::CompRef<GamePlayController>& controller,
                             const ink::CompRef<PlayerController>& player);
GamePlayPanels BuildGamePlayPanels(ink::GameObject& canvas, const ink::CompRef<GamePlayController>& controller);

}  // namespace game
