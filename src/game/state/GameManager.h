#pragma once
// `GameManager`: the one record of global game state, read and written by name from every
// scene (`GameManager::TotalCoin`). Fields are listed in their declaration order; the ones
// `SaveGameController` copies to and from the save store are marked "saved".
// Main thread only; nothing here is guarded.
#include <array>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "game/state/WaveTable.h"

namespace game {

struct GameManager {
  static constexpr int kStageCount = 60;   // stages per series; 61 is the endless mode
  static constexpr int kWeaponCount = 10;  // weapon indices 0..9
  static constexpr int kAdsItemCount = 3;  // 0 small potion, 1 big potion, 2 coin dog
  static constexpr int kMaxPlayerLevel = 90;

  static inline int key_sound = 1;                     // sound effects: 1 on, 0 off; saved
  static inline int key_music = 1;                     // music: 1 on, 0 off; saved
  static inline int indexVukhi = 0;                    // equipped weapon 0..9; saved
  static inline int Tutorial = 0;                      // onboarding step (0,1,2,3,4,5,10); saved
  static inline int number_tutorial = 2;               // in-stage tutorial step 0..6 while Tutorial is 0
  static inline int key_stage = 1;                     // highest unlocked normal stage 1..60; saved
  static inline int key_stageHard = 1;                 // highest unlocked hard stage; saved
  static inline int stage = 1;                         // stage to play or being played; 61 = endless
  static inline int map = 0;                           // map region 1..6 whose window opened last
  static inline int hesotangdame = 1;                  // multiplier on hits enemies take: 2 while buffed
  static inline bool isBossDeath = false;              // a boss of the current stage has died
  static inline bool isWin = false;                    // the current stage is won
  static inline bool isHard = false;                   // hard series selected (never saved)
  static inline int Key_numberkill = 0;                // lifetime kills; saved
  static inline std::vector<ink::ObjectRef> AllEnemy;  // live enemies of the stage (non-owning)
  static inline std::vector<ink::ObjectRef> AllBoom;   // live bombs of the stage (non-owning)
  static inline std::vector<int> BonusStage = std::vector<int>(kStageCount, -1);      // -1 never won, 0 won; saved
  static inline std::vector<int> BonusStageHard = std::vector<int>(kStageCount, -1);  // same, hard series; saved
  static inline std::vector<int> levelUpgrade = {0,  -1, -1, -1, -1,
                                                 -1, -1, -1, -1, -1};  // per weapon: -1 not owned, 0..5 level; saved
  static inline int levelPlayer = 1;                                   // fighter level 1..90; saved as "LevelPlayer"
  static inline int numberKill = 0;                                    // kills in the current stage
  static inline int TotalgoldStage = 0;                                // coins picked up in the current stage
  // Experience needed to complete level L is entry L - 1 (levels 1..89; 90 is the cap).
  static constexpr std::array<int, 89> ExpMaxlevelPlayer = {
      10,    50,    100,   150,   250,    350,    500,    650,    800,    1000,   1200,   1300,   1400,   1500,  1600,
      1700,  1800,  1900,  2000,  2100,   2400,   2700,   3000,   3300,   3600,   3900,   4200,   4500,   4800,  5100,
      5400,  5800,  6200,  6500,  6800,   7100,   7400,   7700,   8000,   8000,   8000,   8000,   8000,   8000,  8000,
      8000,  8000,  8000,  8500,  9000,   9500,   10000,  10500,  11000,  11500,  12000,  12500,  13000,  13500, 14000,
      15000, 16000, 17000, 18000, 19000,  20000,  21000,  22000,  23000,  25000,  30000,  35000,  40000,  45000, 50000,
      60000, 70000, 80000, 90000, 120000, 130000, 140000, 150000, 160000, 170000, 180000, 190000, 200000, 800000};
  static inline int ExpEnemyDie = 0;      // experience towards the next level; saved
  static inline int numberHealth = 3;     // small health potions owned; saved
  static inline int numberBigHealth = 1;  // big health potions owned; saved
  static inline int TotalCoin = 12000;    // coins owned; saved
  static inline int Dog = 0;              // coin dog owned (1) or not (0); saved
  static inline int BonusGift = 0;        // gift rolled by the gift offer: 1 potions, 0 coins
  static inline int rate = 0;             // 1 once the rating page was opened; saved
  static inline int numberRate = 0;       // pacing counter of the end-of-stage interstitial; saved
  static inline std::vector<int> countAdsWeapon =
      std::vector<int>(kWeaponCount, 0);  // videos watched per weapon; saved
  static inline std::vector<int> countAdsItem =
      std::vector<int>(kAdsItemCount, 0);  // videos watched per advert item; saved
  // The stage wave table, entry stage - 1: waves in release order, ids in spawn order.
  // Built at program start and never written afterwards.
  static inline const WaveTable Sinh = MakeStageWaves();

  // Puts every field except the built-in tables back to its initial value, as at program
  // start (tests and a fresh run).
  static void ResetToInitialValues();
};

}  // namespace game
