/*
 * Copies the process-wide game state into a value and back, and turns the part a stage starts from
 * into named integers. Take and Restore run one field list in opposite directions.
 * StageStartValues and ApplyStageStartValues likewise share two tables of keys and field
 * addresses, with the language handled apart from them. All four work on the statics directly, so
 * applying start values overwrites the running game's state, and only a Take made beforehand can
 * bring that back.
 */
#include "game/stage/SharedState.h"

#include <string>

#include "game/audio/AudioController.h"
#include "game/services/AdsVideoController.h"
#include "game/services/RemoteSettingsManager.h"
#include "game/stage/GamePlayController.h"
#include "game/state/GameManager.h"
#include "game/state/SaveGameController.h"

namespace game {

namespace {
using G = GameManager;
using P = Preferences;

// Both directions of the copy from one list, so a field cannot be taken and not restored.
template <class State, class Op>
void EachField(State& s, Op op) {
  // The snapshot's member comes first and the global second; Take and Restore both rely on that
  // order. State is deduced as const for Restore.
  op(s.key_sound, G::key_sound);
  op(s.key_music, G::key_music);
  op(s.indexVukhi, G::indexVukhi);
  op(s.Tutorial, G::Tutorial);
  op(s.number_tutorial, G::number_tutorial);
  op(s.key_stage, G::key_stage);
  op(s.key_stageHard, G::key_stageHard);
  op(s.stage, G::stage);
  op(s.map, G::map);
  op(s.hesotangdame, G::hesotangdame);
  op(s.isBossDeath, G::isBossDeath);
  op(s.isWin, G::isWin);
  op(s.isHard, G::isHard);
  op(s.Key_numberkill, G::Key_numberkill);
  op(s.AllEnemy, G::AllEnemy);
  op(s.AllBoom, G::AllBoom);
  op(s.BonusStage, G::BonusStage);
  op(s.BonusStageHard, G::BonusStageHard);
  op(s.levelUpgrade, G::levelUpgrade);
  op(s.levelPlayer, G::levelPlayer);
  op(s.numberKill, G::numberKill);
  op(s.TotalgoldStage, G::TotalgoldStage);
  op(s.ExpEnemyDie, G::ExpEnemyDie);
  op(s.numberHealth, G::numberHealth);
  op(s.numberBigHealth, G::numberBigHealth);
  op(s.TotalCoin, G::TotalCoin);
  op(s.Dog, G::Dog);
  op(s.BonusGift, G::BonusGift);
  op(s.rate, G::rate);
  op(s.numberRate, G::numberRate);
  op(s.countAdsWeapon, G::countAdsWeapon);
  op(s.countAdsItem, G::countAdsItem);
  op(s.language, P::language);
  op(s.runLanguage, P::runLanguage);
  op(s.screenShake, P::screenShake);
  op(s.hitFlash, P::hitFlash);
  op(s.damageNumbers, P::damageNumbers);
  op(s.hudOpacity, P::hudOpacity);
  op(s.languageGeneration, P::languageGeneration);
  op(s.languageForRun, P::languageForRun);
  op(s.countPlayLevel, GamePlayController::countPlayLevel);
  // For the singletons only the pointer is copied, so the object must outlive the snapshot for a
  // Restore to be usable.
  op(s.saveGame, SaveGameController::instance);
  op(s.audio, AudioController::Instance);
  op(s.adverts, AdsVideoController::singleton);
  op(s.remote, RemoteSettingsManager::singleton);
}

struct StartValue {
  const char* key;
  int* field;
};
struct StartFlag {
  const char* key;
  bool* field;
};
constexpr StartValue kStartValues[] = {
    {"stage", &G::stage},
    {"map", &G::map},
    {"number_tutorial", &G::number_tutorial},
    {"hesotangdame", &G::hesotangdame},
    {"numberKill", &G::numberKill},
    {"TotalgoldStage", &G::TotalgoldStage},
    {"BonusGift", &G::BonusGift},
    {"countPlayLevel", &GamePlayController::countPlayLevel},
    {"screenShake", &P::screenShake},
    {"hitFlash", &P::hitFlash},
    {"damageNumbers", &P::damageNumbers},
    {"hudOpacity", &P::hudOpacity},
};
// Flags have their own table because a bool cannot be reached through an int pointer; they are
// stored as 0 or 1.
constexpr StartFlag kStartFlags[] = {
    {"isHard", &G::isHard},
    {"isWin", &G::isWin},
    {"isBossDeath", &G::isBossDeath},
};
}  // namespace

SharedState SharedState::Take() {
  SharedState s;
  EachField(s, [](auto& mine, const auto& global) { mine = global; });
  return s;
}

void SharedState::Restore() const {
  EachField(*this, [](const auto& mine, auto& global) { global = mine; });
}

ink::SaveData StageStartValues() {
  ink::SaveData out;
  for (const StartValue& v : kStartValues) out[v.key] = *v.field;
  for (const StartFlag& f : kStartFlags) out[f.key] = *f.field ? 1 : 0;
  // Saves the active language, not the two language fields behind it.
  out["language"] = static_cast<int>(P::activeLanguage());
  return out;
}

void ApplyStageStartValues(const ink::SaveData& values) {
  auto number = [&values](const char* key, int fallback) {
    auto it = values.find(key);
    // A missing key and a value that is not an int both end as null here, and so give the
    // fallback.
    const int* i = it == values.end() ? nullptr : std::get_if<int>(&it->second);
    return i ? *i : fallback;
  };
  // The fallback is the field's present value, so a key missing from an older or partial set
  // leaves that field as it was.
  for (const StartValue& v : kStartValues) *v.field = number(v.key, *v.field);
  for (const StartFlag& f : kStartFlags) *f.field = number(f.key, *f.field ? 1 : 0) != 0;
  // Read before the run's language is changed below, so the fallback is the language active on
  // entry.
  const int language = number("language", static_cast<int>(P::activeLanguage()));
  P::languageForRun = true;  // for this run only: a replay never changes the player's pick
  // Any number other than Vietnamese's becomes English, so an unknown value cannot produce an
  // invalid enum.
  P::runLanguage = language == static_cast<int>(Language::Vietnamese) ? Language::Vietnamese : Language::English;
  // Goes up on each call, even when the language stays the same.
  ++P::languageGeneration;
}

}  // namespace game
