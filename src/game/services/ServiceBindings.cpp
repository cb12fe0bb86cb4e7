// Script access to the game-state record and the persistent service singletons.
#include "engine/app/Engine.h"
#include "engine/script/ScriptRegistry.h"
#include "game/services/AdsController.h"
#include "game/services/AdsVideoController.h"
#include "game/services/GameServices.h"
#include "game/services/RemoteSettingsManager.h"
#include "game/state/GameManager.h"
#include "game/state/SaveGameController.h"

namespace game {
namespace {

// Binds the game-state record under the prefix `GameManager.`. The record's members are static, so
// no instance is needed and they exist for the whole run, which the references handed out below
// depend on. The script name is a separate string literal, so renaming a member does not rename
// what scripts see.
void RegisterGameManager(ink::ScriptRegistry& reg) {
  using G = GameManager;
  // The non-const reference parameters do two jobs: they pass on the variable itself instead of a
  // copy of its present value, and they reject a member of another type at compile time. An `int`
  // member therefore goes through `i` and a `bool` through `b`.
  auto i = [&reg](const char* name, int& v) { reg.global(std::string("GameManager.") + name, ink::valueField(v)); };
  auto b = [&reg](const char* name, bool& v) { reg.global(std::string("GameManager.") + name, ink::valueField(v)); };
  auto a = [&reg](const char* name, std::vector<int>& v) {
    // The getter is called long after this helper has returned, yet `[&v]` stays valid: capturing
    // a reference parameter by reference refers to the vector it was bound to. The spelled-out
    // return type matters too, since without it the lambda would return a copy.
    reg.globalArray(std::string("GameManager.") + name, [&v]() -> std::vector<int>& { return v; });
  };
  i("key_sound", G::key_sound);
  i("key_music", G::key_music);
  i("indexVukhi", G::indexVukhi);
  i("Tutorial", G::Tutorial);
  i("number_tutorial", G::number_tutorial);
  i("key_stage", G::key_stage);
  i("key_stageHard", G::key_stageHard);
  i("stage", G::stage);
  i("map", G::map);
  i("hesotangdame", G::hesotangdame);
  b("isBossDeath", G::isBossDeath);
  b("isWin", G::isWin);
  b("isHard", G::isHard);
  i("Key_numberkill", G::Key_numberkill);
  // A list's Count reads its live entries only (references to destroyed objects are skipped).
  auto liveCount = [&reg](const char* name, const auto& list) {
    // The list is captured by reference and walked at each read, so the count follows the game.
    // `alive()` adds 1 or 0: three entries with one destroyed object give 2, although the list
    // still holds three.
    reg.global(std::string("GameManager.") + name + ".Count", {[&list] {
                                                                 int n = 0;
                                                                 for (const auto& r : list) n += r.alive();
                                                                 return ink::formatValue(n);
                                                               },
                                                               {}});
  };
  liveCount("AllEnemy", G::AllEnemy);
  liveCount("AllBoom", G::AllBoom);
  reg.globalList("GameManager.AllEnemy", G::AllEnemy);
  reg.globalList("GameManager.AllBoom", G::AllBoom);
  a("BonusStage", G::BonusStage);
  a("BonusStageHard", G::BonusStageHard);
  a("levelUpgrade", G::levelUpgrade);
  i("levelPlayer", G::levelPlayer);
  i("numberKill", G::numberKill);
  i("TotalgoldStage", G::TotalgoldStage);
  reg.globalList("GameManager.ExpMaxlevelPlayer", G::ExpMaxlevelPlayer);
  i("ExpEnemyDie", G::ExpEnemyDie);
  i("numberHealth", G::numberHealth);
  i("numberBigHealth", G::numberBigHealth);
  i("TotalCoin", G::TotalCoin);
  i("Dog", G::Dog);
  i("BonusGift", G::BonusGift);
  i("rate", G::rate);
  i("numberRate", G::numberRate);
  a("countAdsWeapon", G::countAdsWeapon);
  a("countAdsItem", G::countAdsItem);
}

}  // namespace

// Registers the state globals first, then one class entry per service. `singleton` and `SaveGame`
// are static, so their addresses are ordinary pointers, while the other members are bound as
// pointers to members and need an object.
void RegisterServiceBindings(ink::Engine& engine) {
  ink::ScriptRegistry& reg = engine.registry;
  RegisterGameManager(reg);

  reg.cls<SaveGameController>("SaveGameController")
      .field("instance", &SaveGameController::instance)
      .field("listLevelUpgrade", &SaveGameController::listLevelUpgrade)
      .op("SaveGame", &SaveGameController::SaveGame);
  reg.cls<AdsController>("AdsController").op("ShowAds", &AdsController::ShowAds);

  // The two advert numbers are private, so they are bound through lambdas that call the public
  // accessors and format the result at each read. `FetchDataAsync` gives no result to its caller;
  // a script that starts it has to read these fields again later.
  reg.cls<RemoteSettingsManager>("RemoteSettingsManager")
      .field("singleton", &RemoteSettingsManager::singleton)
      .field("key_ab_interstitial_ad", &RemoteSettingsManager::key_ab_interstitial_ad)
      .field("key_ab_interstitial_ad_19_01", &RemoteSettingsManager::key_ab_interstitial_ad_19_01)
      .op("FetchDataAsync", &RemoteSettingsManager::FetchDataAsync)
      .field("ab_interstitial_ad", std::function<std::string(RemoteSettingsManager&)>([](RemoteSettingsManager& m) {
               return ink::formatValue(m.ab_interstitial_ad());
             }))
      .field("ab_interstitial_ad_19_01",
             std::function<std::string(RemoteSettingsManager&)>(
                 [](RemoteSettingsManager& m) { return ink::formatValue(m.ab_interstitial_ad_19_01()); }));

  // `ShowRewardedVideo` exists in two forms, a static one taking just the placement and one taking
  // a callback as well. The lambdas pick the form and give each its own script name.
  reg.cls<AdsVideoController>("AdsVideoController")
      .field("singleton", &AdsVideoController::singleton)
      .field("m_LoadInterstitialCount", &AdsVideoController::m_LoadInterstitialCount)
      // Whether a completion is pending (the callback itself has no text).
      .field("m_OnCompleteShowAd", std::function<std::string(AdsVideoController&)>(
                                       [](AdsVideoController& a) { return ink::formatValue(a.hasPendingCallback()); }))
      .field("hasPendingCallback", std::function<std::string(AdsVideoController&)>(
                                       [](AdsVideoController& a) { return ink::formatValue(a.hasPendingCallback()); }))
      .op("ShowAdFull", [](AdsVideoController& a, const ink::ScriptArgs& args) { a.ShowAdFull(args.s(0), nullptr); })
      // With a callback that only records the outcome, so scripts can follow a request.
      .op("ShowRewardedVideoWithCallback",
          [](AdsVideoController& a, const ink::ScriptArgs& args) {
            // Leaves 1 in `lastCompletion` for a watched video and 0 otherwise. Nothing here
            // clears the field beforehand, so until the callback runs a script still reads the
            // outcome of the previous request; `hasPendingCallback` tells the two cases apart. The
            // lambda holds the controller by reference, so the controller has to outlive the
            // request.
            a.ShowRewardedVideo(args.s(0), [&a](bool ok) { a.lastCompletion = ok ? 1 : 0; });
          })
      .field("lastCompletion", &AdsVideoController::lastCompletion)
      .op("ShowRewardedVideo",
          [](AdsVideoController&, const ink::ScriptArgs& args) { AdsVideoController::ShowRewardedVideo(args.s(0)); })
      .op("RequestInterstitial", &AdsVideoController::RequestInterstitial);
}

}  // namespace game
