/*
 * Registers what the game feeds into the replay state hash: one rule for objects to leave out, one
 * part run per object and one for global values. Values are fed in a fixed order, so reordering,
 * adding or dropping one changes the resulting hash.
 */
#include "game/StateHashParts.h"

#include "engine/core/GameObject.h"
#include "engine/replay/StateHash.h"
#include "game/enemies/EnemyController.h"
#include "game/player/PlayerController.h"
#include "game/services/AdvertOverlay.h"
#include "game/services/RemoteSettingsManager.h"
#include "game/state/GameManager.h"

namespace game {

namespace {
// The length goes in first so that neighbouring lists cannot blur together: {1, 2} then {3} hashes
// differently from {1} then {2, 3}.
void AddAll(ink::StateHasher& h, const std::vector<int>& values) {
  h.add(values.size());
  for (int v : values) h.add(v);
}
}  // namespace

void RegisterStateHashParts(ink::StateHash& hash) {
  // The demo advert's screen is the advert platform's, not the game's: a replay shows none.
  hash.addSkip([](const ink::GameObject& obj) {
    // The name alone is not enough: the parent must carry an AdvertOverlay, so a root object of
    // the same name is still hashed.
    return obj.name() == AdvertOverlay::kRootName && obj.parent() && obj.parent()->GetComponent<AdvertOverlay>();
  });
  hash.addObjectPart([](const ink::GameObject& obj, ink::StateHasher& h) {
    if (auto* p = obj.GetComponent<PlayerController>()) {
      h.add(p->HealthMaxPlayer);
      h.add(p->healthLocal);
    }
    if (auto* e = obj.GetComponent<EnemyController>()) h.add(e->HealthMaxEnemy);
  });
  hash.addGlobalPart([](ink::StateHasher& h) {
    using G = GameManager;
    for (int v : {G::key_sound, G::key_music, G::levelPlayer, G::ExpEnemyDie, G::key_stage, G::key_stageHard,
                  G::Tutorial, G::numberHealth, G::numberBigHealth, G::TotalCoin, G::indexVukhi, G::Dog, G::rate,
                  G::numberRate, G::Key_numberkill, G::stage, G::numberKill, G::TotalgoldStage})
      h.add(v);
    for (bool b : {G::isWin, G::isHard, G::isBossDeath}) h.add(b);
    for (const std::vector<int>* list :
         {&G::levelUpgrade, &G::BonusStage, &G::BonusStageHard, &G::countAdsWeapon, &G::countAdsItem})
      AddAll(h, *list);
    // The remote values in force, which switch advert features of the stage.
    if (const RemoteSettingsManager* remote = RemoteSettingsManager::singleton) {
      // Before the manager exists, nothing is added here.
      h.add(remote->ab_interstitial_ad());
      h.add(remote->ab_interstitial_ad_19_01());
    }
  });
}

}  // namespace game
