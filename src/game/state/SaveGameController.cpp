#include "game/state/SaveGameController.h"

#include <string>
#include <variant>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/save/SaveStore.h"
#include "game/state/GameManager.h"
#include "game/state/SaveValueRepair.h"
#include "game/state/SingletonClaim.h"

namespace game {
namespace {

struct IntKey {
  const char* key;
  int* field;
};
struct ArrayKey {
  const char* key;
  std::vector<int>* field;
};
using Entry = std::variant<IntKey, ArrayKey>;

// Load order (which is also the order missing keys are seeded in).
const std::vector<Entry>& LoadOrder() {
  // Built on the first call. The pointers stay valid for the whole run because the fields are
  // static members of GameManager.
  static const std::vector<Entry> keys = {
      IntKey{"key_sound", &GameManager::key_sound},
      IntKey{"key_music", &GameManager::key_music},
      IntKey{"LevelPlayer", &GameManager::levelPlayer},
      IntKey{"ExpEnemyDie", &GameManager::ExpEnemyDie},
      ArrayKey{"levelUpgrade", &GameManager::levelUpgrade},
      IntKey{"key_stage", &GameManager::key_stage},
      IntKey{"key_stageHard", &GameManager::key_stageHard},
      IntKey{"Tutorial", &GameManager::Tutorial},
      ArrayKey{"BonusStage", &GameManager::BonusStage},
      ArrayKey{"BonusStageHard", &GameManager::BonusStageHard},
      IntKey{"numberHealth", &GameManager::numberHealth},
      IntKey{"numberBigHealth", &GameManager::numberBigHealth},
      IntKey{"TotalCoin", &GameManager::TotalCoin},
      IntKey{"indexVukhi", &GameManager::indexVukhi},
      IntKey{"Dog", &GameManager::Dog},
      IntKey{"rate", &GameManager::rate},
      IntKey{"numberRate", &GameManager::numberRate},
      IntKey{"Key_numberkill", &GameManager::Key_numberkill},
      ArrayKey{"countAdsWeapon", &GameManager::countAdsWeapon},
      ArrayKey{"countAdsItem", &GameManager::countAdsItem},
  };
  return keys;
}

// Holds the same twenty keys as LoadOrder(), in another order. A key added only there would be
// seeded and read but later changes would never be saved; a key added only here would be written
// and never read back.
const std::vector<Entry>& SaveOrder() {
  static const std::vector<Entry> keys = {
      IntKey{"key_sound", &GameManager::key_sound},
      IntKey{"key_music", &GameManager::key_music},
      ArrayKey{"levelUpgrade", &GameManager::levelUpgrade},
      IntKey{"LevelPlayer", &GameManager::levelPlayer},
      IntKey{"ExpEnemyDie", &GameManager::ExpEnemyDie},
      IntKey{"key_stage", &GameManager::key_stage},
      IntKey{"key_stageHard", &GameManager::key_stageHard},
      IntKey{"Tutorial", &GameManager::Tutorial},
      ArrayKey{"BonusStage", &GameManager::BonusStage},
      ArrayKey{"BonusStageHard", &GameManager::BonusStageHard},
      IntKey{"TotalCoin", &GameManager::TotalCoin},
      IntKey{"numberHealth", &GameManager::numberHealth},
      IntKey{"numberBigHealth", &GameManager::numberBigHealth},
      IntKey{"indexVukhi", &GameManager::indexVukhi},
      IntKey{"Dog", &GameManager::Dog},
      IntKey{"rate", &GameManager::rate},
      IntKey{"numberRate", &GameManager::numberRate},
      IntKey{"Key_numberkill", &GameManager::Key_numberkill},
      ArrayKey{"countAdsWeapon", &GameManager::countAdsWeapon},
      ArrayKey{"countAdsItem", &GameManager::countAdsItem},
  };
  return keys;
}

}  // namespace

void SaveGameController::Awake() {
  if (!ClaimSingleton(instance, *this)) return;
  ink::SaveStore* store = world().service<ink::SaveStore>();
  if (!store) {
    ink::logLine("save: no save store; progress will not be kept");
    return;
  }
  if (!store->loaded()) store->load();
  LoadAll(*store);
}

void SaveGameController::LoadAll(ink::SaveStore& store) {
  bool seeded = false;
  std::string repaired;
  for (const Entry& e : LoadOrder()) {
    if (const IntKey* k = std::get_if<IntKey>(&e)) {
      if (!store.HoldsInt(k->key)) {
        if (store.HasKey(k->key)) repaired += std::string(repaired.empty() ? "" : ", ") + k->key + " (not a number)";
        store.SetInt(k->key, *k->field);
        seeded = true;
        continue;
      }
      int stored = store.GetInt(k->key);
      RepairedInt r = RepairSavedInt(k->key, stored);
      *k->field = r.value;
      if (r.changed)
        repaired += std::string(repaired.empty() ? "" : ", ") + k->key + " " + std::to_string(stored) + " -> " +
                    std::to_string(r.value);
      continue;
    }
    const ArrayKey& k = std::get<ArrayKey>(e);
    if (!store.HoldsIntArray(k.key)) {
      // Missing, or a number stored where an array belongs: seed the field's value.
      if (store.HasKey(k.key)) repaired += std::string(repaired.empty() ? "" : ", ") + k.key + " (not an array)";
      store.SetIntArray(k.key, *k.field);
      seeded = true;
      continue;
    }
    std::vector<int> stored = store.GetIntArray(k.key);
    if (std::string_view(k.key) == "levelUpgrade" && stored.size() <= 9) {
      // A store from before the last three weapons: they start not owned.
      listLevelUpgrade = stored;
      listLevelUpgrade.insert(listLevelUpgrade.end(), 3, -1);
      stored = listLevelUpgrade;
    }
    RepairedArray r = RepairSavedArray(k.key, stored);
    *k.field = std::move(r.values);
    if (r.changed) repaired += std::string(repaired.empty() ? "" : ", ") + k.key + " (length or entries)";
  }
  if (!repaired.empty()) ink::logLine("save: repaired stored values: " + repaired);
  // Seeds reach the file at once, so a fresh install has its keys even if the run ends hard.
  if (seeded) store.Save();
}

SaveGameController::Snapshot SaveGameController::TakeSnapshot() {
  Snapshot s;
  for (const Entry& e : SaveOrder()) {
    if (const IntKey* k = std::get_if<IntKey>(&e))
      s.ints.push_back(*k->field);
    else
      s.arrays.push_back(*std::get<ArrayKey>(e).field);
  }
  return s;
}

ink::SaveData SaveGameController::SavedValues() {
  ink::SaveData out;
  for (const Entry& e : SaveOrder()) {
    if (const IntKey* k = std::get_if<IntKey>(&e))
      out[k->key] = *k->field;
    else
      out[std::get<ArrayKey>(e).key] = *std::get<ArrayKey>(e).field;
  }
  return out;
}

void SaveGameController::Restore(const Snapshot& s) {
  size_t i = 0, a = 0;
  for (const Entry& e : SaveOrder()) {
    if (const IntKey* k = std::get_if<IntKey>(&e)) {
      if (i < s.ints.size()) *k->field = s.ints[i++];
    } else if (a < s.arrays.size()) {
      *std::get<ArrayKey>(e).field = s.arrays[a++];
    }
  }
}

SaveGameController::~SaveGameController() {
  if (instance == this) instance = nullptr;
}

void SaveGameController::OnDestroy() {
  // The comparison matters for a rejected duplicate: its destruction must not clear the slot held
  // by the surviving controller.
  if (instance == this) instance = nullptr;
}

void SaveGameController::OnApplicationPause(bool paused) {
  if (!paused) return;
  const std::string& scene = world().activeScene();
  if (scene == "LoadingSpash" || scene == "Menu") return;
  SaveGame();
}

void SaveGameController::OnApplicationQuit() { SaveGame(); }

void SaveGameController::SaveGame() {
  if (!instance) return;
  ink::SaveStore* store = instance->world().service<ink::SaveStore>();
  if (!store) return;
  for (const Entry& e : SaveOrder()) {
    if (const IntKey* k = std::get_if<IntKey>(&e))
      store->SetInt(k->key, *k->field);
    else
      store->SetIntArray(std::get<ArrayKey>(e).key, *std::get<ArrayKey>(e).field);
  }
  store->Save();
}

}  // namespace game
