#pragma once
// What the game keeps for the whole process rather than in a world: the game-state record,
// the preferences, the stage counter and the four singletons' slots. A recording watched
// from a result panel plays in an engine of its own but shares these; the watch takes them
// before it starts and puts every one back when it ends, so the player's game goes on as it
// stood.
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/save/SaveData.h"
#include "game/prefs/Preferences.h"

namespace game {

class AdsVideoController;
class AudioController;
class RemoteSettingsManager;
class SaveGameController;

struct SharedState {
  // `GameManager`, every field but the built-in tables.
  int key_sound = 0, key_music = 0, indexVukhi = 0, Tutorial = 0, number_tutorial = 0, key_stage = 0, key_stageHard = 0,
      stage = 0, map = 0, hesotangdame = 0;
  bool isBossDeath = false, isWin = false, isHard = false;
  int Key_numberkill = 0;
  std::vector<ink::ObjectRef> AllEnemy, AllBoom;
  std::vector<int> BonusStage, BonusStageHard, levelUpgrade;
  int levelPlayer = 0, numberKill = 0, TotalgoldStage = 0, ExpEnemyDie = 0, numberHealth = 0, numberBigHealth = 0,
      TotalCoin = 0, Dog = 0, BonusGift = 0, rate = 0, numberRate = 0;
  std::vector<int> countAdsWeapon, countAdsItem;
  // `Preferences`.
  Language language = Language::English, runLanguage = Language::English;
  int screenShake = 0, hitFlash = 0, damageNumbers = 0, hudOpacity = 0, languageGeneration = 0;
  bool languageForRun = false;
  // `GamePlayController.countPlayLevel`.
  int countPlayLevel = 0;
  // The singletons' slots (their objects stay in the world that made them).
  SaveGameController* saveGame = nullptr;
  AudioController* audio = nullptr;
  AdsVideoController* adverts = nullptr;
  RemoteSettingsManager* remote = nullptr;

  static SharedState Take();
  void Restore() const;
  bool operator==(const SharedState&) const = default;
};

// The values a stage starts from besides the saved ones (the stage, its series and region,
// the tutorial step, the counters a stage clears, the stage counter, the preferences that
// change what the fight does or shows): a stage's recording keeps them, its replay puts them
// back before the stage is built.
ink::SaveData StageStartValues();
void ApplyStageStartValues(const ink::SaveData& values);

}  // namespace game
