// Script names of the stage's classes: every field and operation under its own
// name. Scene references read as their state (ScriptValues.h); lists whole by name and one
// entry as "name[i]".
#include "game/stage/StageBindings.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/script/ScriptRegistry.h"
#include "engine/script/ScriptValues.h"
#include "game/player/PlayerController.h"
#include "game/stage/CameraFollow.h"
#include "game/stage/EffectOfsystemPause.h"
#include "game/stage/EffectOfsystemWinLose.h"
#include "game/stage/GamePlayController.h"
#include "game/stage/SortLayerInGame.h"
#include "game/stage/SpawnEnemy.h"
#include "game/stage/SystemLose.h"

namespace game {
namespace {

using ink::ScriptArgs;

// A read function for names that are not a plain member: it takes the component and returns
// finished text. It offers nothing to write through.
template <class T>
using Getter = std::function<std::string(T&)>;

// Members are bound by pointer, so renaming one in the class stops the build here, while the
// quoted script name stays as it is until changed by hand. Scripts depend on the quoted name.
void bindControllerFields(ink::ScriptRegistry& reg) {
  using G = GamePlayController;
  auto b = reg.cls<G>("GamePlayController");
  b.field("systemPause", &G::systemPause)
      .field("systemWin", &G::systemWin)
      .field("HandTutorial", &G::HandTutorial)
      .field("DOG", &G::DOG)
      .field("btnNext", &G::btnNext)
      .field("systemGift", &G::systemGift)
      .field("texhMeshlevelPlayer", &G::texhMeshlevelPlayer)
      .field("texhMeshTotalcoin", &G::texhMeshTotalcoin)
      .field("texhMeshnumberHealth", &G::texhMeshnumberHealth)
      .field("texhMeshnumberBigHeath", &G::texhMeshnumberBigHeath)
      .field("skill1", &G::skill1)
      .field("skill2", &G::skill2)
      .field("texhMeshStage", &G::texhMeshStage)
      .field("_player", &G::_player)
      .field("localBonus", &G::localBonus)
      .field("Bonus", &G::Bonus)
      .field("localStage", &G::localStage)
      .field("localTimeScale", &G::localTimeScale)
      .field("idBG", &G::idBG)
      .field("pointBg", &G::pointBg)
      .field("pointWeather", &G::pointWeather)
      .field("isReborn", &G::isReborn)
      .field("AudioC", &G::AudioC)
      .field("_spawn", &G::_spawn)
      .field("randomMusic", &G::randomMusic)
      .field("btnX2", &G::btnX2)
      .field("goldBonus", &G::goldBonus)
      .field("txtAdsAppear", &G::txtAdsAppear)
      // Whether the notice is up (the field itself reads as its text).
      .field("txtAdsAppear.active", Getter<G>([](G& g) {
               // The pointer is tested first, so a controller without a notice reads as not active
               // instead of being dereferenced.
               return ink::formatValue(g.txtAdsAppear && g.txtAdsAppear->gameObject().activeInHierarchy());
             }))
      .field("timeCount", &G::timeCount)
      .field("pointMid", &G::pointMid)
      .field("stL", &G::stL);
  b.field("texhMeshWinLose", &G::texhMeshWinLose);
  b.field("tienthuong", &G::tienthuong);
  b.field("nameSkill1", &G::nameSkill1);
  b.field("nameSkill2", &G::nameSkill2);
  b.field("gameobjectname", &G::gameobjectname);
  b.field("AudioClipClip", &G::AudioClipClip);
  // The counter is static and belongs to no one controller, so it is registered as a global with
  // the class name written into its own name. It is the same counter that SharedState copies and
  // that a stage's start values carry.
  reg.global("GamePlayController.countPlayLevel", ink::valueField(G::countPlayLevel));
}

// Operations call the controller's real methods, with the same effects as a call from the game.
// Most are bound directly; MyTimeScale needs a wrapper because it takes a scene object, which a
// script can only give by name.
void bindControllerOps(ink::ScriptRegistry& reg) {
  using G = GamePlayController;
  // Uses the same type and name as bindControllerFields, so fields and operations share one script
  // class.
  reg.cls<G>("GamePlayController")
      .op("Win", &G::Win)
      .op("Lose", &G::Lose)
      .op("Reborn", &G::Reborn)
      .op("DestroyLose", &G::DestroyLose)
      .op("SinhStage1", &G::SinhStage1)
      .op("CheckAdsFullshow", &G::CheckAdsFullshow)
      .op("X2RewardSuccessful", &G::X2RewardSuccessful)
      .op("OnUserAttemptToRate", &G::OnUserAttemptToRate)
      .op("OnclickPause", &G::OnclickPause)
      .op("OnclickContinue", &G::OnclickContinue)
      .op("OnclickMap", &G::OnclickMap)
      .op("OnclickNext", &G::OnclickNext)
      .op("OnclickRestart", &G::OnclickRestart)
      // The pressed item by object name, the speed button when none is given.
      .op("MyTimeScale",
          [](G& g, const ScriptArgs& a) {
            // The count is checked before the first argument is read, so a call without arguments
            // falls back to the speed button.
            std::string name = a.size() > 0 ? a.s(0) : "Speed";
            ink::GameObject* item = g.world().find(name, true);
            // Thrown before the pointer is used, and with the name in the message, so a misspelt
            // object shows up as a script error.
            if (!item) throw ink::ScriptError{"no object '" + name + "'"};
            g.MyTimeScale(*item);
          })
      .op("WatchVideoX2Reward", &G::WatchVideoX2Reward)
      .op("ShowAdsNoti", &G::ShowAdsNoti)
      .op("countAds", &G::countAds)
      .op("StopGame", &G::StopGame);
}

// Exposes the spawner's working counters as well as its settings. The counters steer spawning:
// countWave and countEnemyofTurn index the wave table, so a script that changes them also changes
// what SinhCon spawns next.
void bindSpawner(ink::ScriptRegistry& reg) {
  using S = SpawnEnemy;
  auto b = reg.cls<S>("SpawnEnemy");
  // Three names here go through a Getter. The pool is a raw engine pointer, so it reads just as
  // "active" or "none"; listTam.Count gives the number of pre-loaded types; checkListEnemyDie is
  // worked out afresh on each read and is also an operation below.
  b.field("ExpOfPlayer", &S::ExpOfPlayer)
      .field("EnemyEndless", &S::EnemyEndless)
      .field("countEnemyofTurn", &S::countEnemyofTurn)
      .field("countTurnEndless", &S::countTurnEndless)
      .field("Enemy", &S::Enemy)
      .field("countWave", &S::countWave)
      .field("randomEnemy", &S::randomEnemy)
      .field("tangMau", &S::tangMau)
      .field("a", &S::a)
      .field("increaseExp", &S::increaseExp)
      .field("crrStage", &S::crrStage)
      .field("checkWin", &S::checkWin)
      .field("PosInstance", &S::PosInstance)
      .field("_GamePlay", &S::_GamePlay)
      .field("Player", &S::Player)
      .field("pool", Getter<S>([](S& s) { return std::string(s.pool ? "active" : "none"); }))
      .field("IndexEnemy", &S::IndexEnemy)
      .field("listTam", &S::listTam)
      .field("listTam.Count", Getter<S>([](S& s) { return std::to_string(s.listTam.size()); }))
      .field("checkListEnemyDie", Getter<S>([](S& s) { return ink::formatValue(s.checkListEnemyDie()); }));
  // The spawn operations schedule their own follow-ups, so one call can lead to several spawns:
  // SinhCon goes on until its wave is complete, and InstanceEnemy books another check 6.5 s later.
  // InstanceBossEndless takes an id and a health multiplier, so 27 and 1.5 bring that boss in at x
  // 18 with half as much health again. OnDeath passes null and still adds a kill and its
  // experience, with no enemy dying. CheckWinStage skips the conditions tested in Update and
  // declares the win at once.
  b.op("InstanceEnemy", &S::InstanceEnemy)
      .op("SinhCon", &S::SinhCon)
      .op("SinhConBoss", &S::SinhConBoss)
      .op("SinhconBoss1", &S::SinhconBoss1)
      .op("InstanceEnemyEndless", &S::InstanceEnemyEndless)
      .op("SinhConEndless", &S::SinhConEndless)
      .op("InstanceBossEndless", &S::InstanceBossEndless)
      .op("OnDeath", [](S& s, const ScriptArgs&) { s.OnDeath(nullptr); })
      .op("CheckWinStage", &S::CheckWinStage)
      .op("checkListEnemyDie", &S::checkListEnemyDie);
}

// Binds the pause, win/lose and lose panels. Each has its own builder, since a member pointer of
// one class cannot be registered on another.
void bindPanels(ink::ScriptRegistry& reg) {
  using P = EffectOfsystemPause;
  auto p = reg.cls<P>("EffectOfsystemPause");
  p.field("sound_music", &P::sound_music);
  p.field("AudioC", &P::AudioC)
      .op("OnclickSoundOn", &P::OnclickSoundOn)
      .op("OnclickSoundOff", &P::OnclickSoundOff)
      .op("OnclickMusicOn", &P::OnclickMusicOn)
      .op("OnclickMusicOff", &P::OnclickMusicOff);
  using W = EffectOfsystemWinLose;
  // The scaleY entry gives the opening state as one number. It reads 0 when tab_center is missing
  // too, so 0 alone does not show that the panel exists and is closed.
  reg.cls<W>("EffectOfsystemWinLose")
      .field("tab_center", &W::tab_center)
      .field("inTab_center", &W::inTab_center)
      .field("openSeconds", &W::openSeconds)
      .field("tab_center.scaleY",
             Getter<W>([](W& w) { return ink::formatValue(w.tab_center ? w.tab_center->localScale().y : 0.0f); }));
  using L = SystemLose;
  // Names match the members letter for letter: OnClickReborn has a capital C where OnclickMap and
  // OnclickReplay have a small one.
  reg.cls<L>("SystemLose")
      .field("texhMeshCoin", &L::texhMeshCoin)
      .field("textMeshKill", &L::textMeshKill)
      .field("gamePlayController", &L::gamePlayController)
      .field("btnReborn", &L::btnReborn)
      .op("OnclickMap", &L::OnclickMap)
      .op("OnclickReplay", &L::OnclickReplay)
      .op("OnClickReborn", &L::OnClickReborn);
}

// These two classes expose only fields, with no operations for a script to call.
void bindSmallParts(ink::ScriptRegistry& reg) {
  using C = CameraFollow;
  reg.cls<C>("CameraFollow").field("Player", &C::Player).field("offset", &C::offset);
  using O = SortLayerInGame;
  reg.cls<O>("SortLayerInGame").field("_name", &O::_name).field("index", &O::index);
}

}  // namespace

// The one entry point; the binders above are local to this file, so a new one has to be called
// from here to take effect.
void RegisterStageBindings(ink::ScriptRegistry& reg) {
  bindControllerFields(reg);
  bindControllerOps(reg);
  bindSpawner(reg);
  bindPanels(reg);
  bindSmallParts(reg);
}

}  // namespace game
