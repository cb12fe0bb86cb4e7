// Script names of the stage's classes: every field and operation under its own
// name. Scene references read as their state (ScriptValues.h); arrays as one
// field per entry, "name[i]".
#include "game/stage/StageBindings.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/script/ScriptRegistry.h"
#include "engine/script/ScriptValues.h"
#include "game/frontend/HandController.h"
#include "game/frontend/HandMoveTut.h"
#include "game/frontend/LoadingController.h"
#include "game/frontend/SplashLoading.h"
#include "game/frontend/StickLoadingController.h"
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

// A component reference reads as its object's state, like an object reference.
template <class T>
std::string refState(const ink::CompRef<T>& ref) {
  // Only the referenced object matters here, not T, so a component reference prints in the same
  // form as a plain object reference.
  return ink::formatValue(ink::ObjectRef(ref.object()));
}

// Joins the three parts with commas and no spaces, in x, y, z order, so a script can split the
// text at the commas.
std::string vec3(ink::Vec3 v) {
  return ink::formatValue(v.x) + "," + ink::formatValue(v.y) + "," + ink::formatValue(v.z);
}

// Binds one getter per element, so an array of two called `tienthuong` would give "tienthuong[0]"
// and "tienthuong[1]". The getter captures the member pointer and the index, not an element's
// address; it therefore reads the array of whichever instance the script asks about, at the moment
// of asking. N is deduced from the member, so resizing the array changes the names without an edit
// here.
template <class T, class V, size_t N>
void arrayFields(ink::ClassBinder<T>& b, const std::string& name, std::array<V, N> T::*member) {
  for (size_t i = 0; i < N; ++i)
    b.field(name + "[" + std::to_string(i) + "]",
            std::function<std::string(T&)>([member, i](T& t) { return ink::formatValue((t.*member)[i]); }));
}

// Gives a lambda a definite std::function type before it reaches `field`, for values that need
// code to read and not just a member pointer.
template <class T>
using Getter = std::function<std::string(T&)>;

// Exposes the stage controller: plain members by pointer, component references through refState,
// arrays through arrayFields, and then the operations. The names are strings, so renaming a member
// in C++ leaves the script name as it was until it is changed here as well.
void bindController(ink::ScriptRegistry& reg) {
  using G = GamePlayController;
  // Held in a named variable because arrayFields takes the binder by non-const reference, which a
  // temporary cannot bind to.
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
      .field("_player", Getter<G>([](G& g) { return refState(g._player); }))
      .field("localBonus", &G::localBonus)
      .field("Bonus", &G::Bonus)
      .field("localStage", &G::localStage)
      .field("localTimeScale", &G::localTimeScale)
      .field("idBG", &G::idBG)
      .field("pointBg", &G::pointBg)
      .field("pointWeather", &G::pointWeather)
      .field("isReborn", &G::isReborn)
      .field("AudioC", &G::AudioC)
      .field("_spawn", Getter<G>([](G& g) { return refState(g._spawn); }))
      .field("randomMusic", &G::randomMusic)
      .field("btnX2", &G::btnX2)
      .field("goldBonus", &G::goldBonus)
      .field("txtAdsAppear", &G::txtAdsAppear)
      // Whether the notice is up (the field itself reads as its text).
      .field("txtAdsAppear.active", Getter<G>([](G& g) {
               // The reference is tested first, so a controller without the notice reads as false
               // instead of following a null reference. The hierarchy test also gives false when
               // the notice itself is on but a parent is switched off.
               return ink::formatValue(g.txtAdsAppear && g.txtAdsAppear->gameObject().activeInHierarchy());
             }))
      .field("timeCount", &G::timeCount)
      .field("pointMid", &G::pointMid)
      .field("stL", &G::stL);
  arrayFields(b, "texhMeshWinLose", &G::texhMeshWinLose);
  arrayFields(b, "tienthuong", &G::tienthuong);
  arrayFields(b, "nameSkill1", &G::nameSkill1);
  arrayFields(b, "nameSkill2", &G::nameSkill2);
  arrayFields(b, "gameobjectname", &G::gameobjectname);
  arrayFields(b, "AudioClipClip", &G::AudioClipClip);
  // The operations call the same methods the game uses and, apart from MyTimeScale, ignore their
  // arguments. countAds and StopGame are coroutines, so they are handed to StartCoroutine.
  b.op("Win", [](G& g, const ScriptArgs&) { g.Win(); })
      .op("Lose", [](G& g, const ScriptArgs&) { g.Lose(); })
      .op("Reborn", [](G& g, const ScriptArgs&) { g.Reborn(); })
      .op("DestroyLose", [](G& g, const ScriptArgs&) { g.DestroyLose(); })
      .op("SinhStage1", [](G& g, const ScriptArgs&) { g.SinhStage1(); })
      .op("CheckAdsFullshow", [](G& g, const ScriptArgs&) { g.CheckAdsFullshow(); })
      .op("X2RewardSuccessful", [](G& g, const ScriptArgs&) { g.X2RewardSuccessful(); })
      .op("OnUserAttemptToRate", [](G& g, const ScriptArgs&) { g.OnUserAttemptToRate(); })
      .op("OnclickPause", [](G& g, const ScriptArgs&) { g.OnclickPause(); })
      .op("OnclickContinue", [](G& g, const ScriptArgs&) { g.OnclickContinue(); })
      .op("OnclickMap", [](G& g, const ScriptArgs&) { g.OnclickMap(); })
      .op("OnclickNext", [](G& g, const ScriptArgs&) { g.OnclickNext(); })
      .op("OnclickRestart", [](G& g, const ScriptArgs&) { g.OnclickRestart(); })
      // The pressed item by object name, the speed button when none is given.
      .op("MyTimeScale",
          [](G& g, const ScriptArgs& a) {
            // The argument count is checked before the first argument is read, so a call with none
            // means the object named "Speed".
            std::string name = a.size() > 0 ? a.s(0) : "Speed";
            ink::GameObject* item = g.world().find(name, true);
            // MyTimeScale takes a reference, so a name that finds nothing must stop here; the
            // script gets an error carrying the name it asked for.
            if (!item) throw ink::ScriptError{"no object '" + name + "'"};
            g.MyTimeScale(*item);
          })
      .op("WatchVideoX2Reward", [](G& g, const ScriptArgs&) { g.WatchVideoX2Reward(); })
      .op("ShowAdsNoti", [](G& g, const ScriptArgs&) { g.ShowAdsNoti(); })
      .op("countAds", [](G& g, const ScriptArgs&) { g.StartCoroutine(g.countAds()); })
      .op("StopGame", [](G& g, const ScriptArgs&) { g.StartCoroutine(g.StopGame()); });
  // A static member belongs to no instance, so it is registered as a global under its
  // class-qualified name and can be read with no controller in the scene.
  reg.global("GamePlayController.countPlayLevel", ink::valueField(G::countPlayLevel));
}

// Exposes the spawner's counters and its steps, so that a script can watch a stage's progress or
// push it forward.
void bindSpawner(ink::ScriptRegistry& reg) {
  using S = SpawnEnemy;
  auto b = reg.cls<S>("SpawnEnemy");
  // Values with no direct text form go through getters: PosInstance as three numbers, the
  // references as their object's state, and pool only as present or not. checkListEnemyDie is a
  // method bound as a field, so each read walks AllEnemy again.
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
      .field("PosInstance", Getter<S>([](S& s) { return vec3(s.PosInstance); }))
      .field("_GamePlay", Getter<S>([](S& s) { return refState(s._GamePlay); }))
      .field("Player", Getter<S>([](S& s) { return refState(s.Player); }))
      .field("pool", Getter<S>([](S& s) { return std::string(s.pool ? "active" : "none"); }))
      .field("IndexEnemy", &S::IndexEnemy)
      .field("listTam", Getter<S>([](S& s) {
               // The separator goes in front of every id except the first, because `out` is still
               // empty then: ids 3 and 7 give "3,7". An empty list gives an empty text, and
               // listTam.Count tells its size directly.
               std::string out;
               for (int id : s.listTam) out += (out.empty() ? "" : ",") + std::to_string(id);
               return out;
             }))
      .field("listTam.Count", Getter<S>([](S& s) { return std::to_string(s.listTam.size()); }))
      .field("checkListEnemyDie", Getter<S>([](S& s) { return ink::formatValue(s.checkListEnemyDie()); }));
  // These run a step at once, outside the timed chains. InstanceEnemy, SinhConBoss and
  // InstanceEnemyEndless also book their own next call, so calling one from a script adds a second
  // chain beside the running one; SinhCon has a check for that case. InstanceBossEndless takes the
  // boss id and then the health multiplier. OnDeath can be given null because it does not use its
  // sender: the kill and experience are counted though no enemy died.
  b.op("InstanceEnemy", [](S& s, const ScriptArgs&) { s.InstanceEnemy(); })
      .op("SinhCon", [](S& s, const ScriptArgs&) { s.SinhCon(); })
      .op("SinhConBoss", [](S& s, const ScriptArgs&) { s.SinhConBoss(); })
      .op("SinhconBoss1", [](S& s, const ScriptArgs&) { s.SinhconBoss1(); })
      .op("InstanceEnemyEndless", [](S& s, const ScriptArgs&) { s.InstanceEnemyEndless(); })
      .op("SinhConEndless", [](S& s, const ScriptArgs&) { s.SinhConEndless(); })
      .op("InstanceBossEndless", [](S& s, const ScriptArgs& a) { s.InstanceBossEndless(a.i(0), a.f(1)); })
      .op("OnDeath", [](S& s, const ScriptArgs&) { s.OnDeath(nullptr); })
      .op("CheckWinStage", [](S& s, const ScriptArgs&) { s.CheckWinStage(); });
}

// Binds the pause, result and lose panels. Their operations stand for the panel's buttons, so a
// script can press one without a touch.
void bindPanels(ink::ScriptRegistry& reg) {
  using P = EffectOfsystemPause;
  // Named for the same reason as in bindController: arrayFields needs an lvalue binder.
  auto p = reg.cls<P>("EffectOfsystemPause");
  arrayFields(p, "sound_music", &P::sound_music);
  p.field("AudioC", &P::AudioC)
      .op("OnclickSoundOn", [](P& e, const ScriptArgs&) { e.OnclickSoundOn(); })
      .op("OnclickSoundOff", [](P& e, const ScriptArgs&) { e.OnclickSoundOff(); })
      .op("OnclickMusicOn", [](P& e, const ScriptArgs&) { e.OnclickMusicOn(); })
      .op("OnclickMusicOff", [](P& e, const ScriptArgs&) { e.OnclickMusicOff(); });
  using W = EffectOfsystemWinLose;
  // tab_center.scaleY lets a script follow the opening animation. It reads 0 when the tab is
  // missing, the same value a tab has before it opens, so check tab_center itself to tell the two
  // apart.
  reg.cls<W>("EffectOfsystemWinLose")
      .field("tab_center", &W::tab_center)
      .field("inTab_center", &W::inTab_center)
      .field("openSeconds", &W::openSeconds)
      .field("tab_center.scaleY",
             Getter<W>([](W& w) { return ink::formatValue(w.tab_center ? w.tab_center->localScale().y : 0.0f); }));
  using L = SystemLose;
  reg.cls<L>("SystemLose")
      .field("texhMeshCoin", &L::texhMeshCoin)
      .field("textMeshKill", &L::textMeshKill)
      .field("gamePlayController", Getter<L>([](L& l) { return refState(l.gamePlayController); }))
      .field("btnReborn", &L::btnReborn)
      .op("OnclickMap", [](L& l, const ScriptArgs&) { l.OnclickMap(); })
      .op("OnclickReplay", [](L& l, const ScriptArgs&) { l.OnclickReplay(); })
      .op("OnClickReborn", [](L& l, const ScriptArgs&) { l.OnClickReborn(); });
}

// Binds the classes that need only a few names each. Where a position is exposed it is a single
// axis of the object's world position, read at the time of the call.
void bindSmallParts(ink::ScriptRegistry& reg) {
  using C = CameraFollow;
  reg.cls<C>("CameraFollow").field("Player", &C::Player).field("offset", Getter<C>([](C& c) {
                                                                 return vec3(c.offset);
                                                               }));
  using O = SortLayerInGame;
  reg.cls<O>("SortLayerInGame").field("_name", &O::_name).field("index", &O::index);
  // LoadingGame is a coroutine, so the operation starts it on the component; a script should not
  // take the operation's return as the end of loading.
  reg.cls<SplashLoading>("SplashLoading").op("LoadingGame", [](SplashLoading& s, const ScriptArgs&) {
    s.StartCoroutine(s.LoadingGame());
  });
  using LC = LoadingController;
  reg.cls<LC>("LoadingController").field("progress", &LC::progress).op("LoadingGame", [](LC& l, const ScriptArgs&) {
    // Started as a coroutine too; the `progress` field shows how far it has come.
    l.StartCoroutine(l.LoadingGame());
  });
  using SL = StickLoadingController;
  reg.cls<SL>("StickLoadingController")
      .field("skeletonAnimationHead", Getter<SL>([](SL& s) { return refState(s.skeletonAnimationHead); }))
      .field("animation", Getter<SL>([](SL& s) {
               // "none" stands for a missing skeleton reference, so the field can be read before
               // one is set.
               return s.skeletonAnimationHead ? s.skeletonAnimationHead->animationName() : std::string("none");
             }))
      .op("AnimationComplete", [](SL& s, const ScriptArgs& a) { s.AnimationComplete(a.s(0)); });
  using H = HandController;
  // Move takes one number as its argument, and `y` lets a script see where the hand then is.
  reg.cls<H>("HandController")
      .field("type", &H::type)
      .field("y", Getter<H>([](H& h) { return ink::formatValue(h.gameObject().position().y); }))
      .op("Move", [](H& h, const ScriptArgs& a) { h.Move(a.f(0)); });
  using M = HandMoveTut;
  reg.cls<M>("HandMoveTut").field("posMove", &M::posMove).field("x", Getter<M>([](M& m) {
                                                                  return ink::formatValue(m.gameObject().position().x);
                                                                }));
}

}  // namespace

// Registers the classes group by group. The wave table is not included: it has its own function,
// RegisterWaveTableBindings, which must be called separately.
void RegisterStageBindings(ink::ScriptRegistry& reg) {
  bindController(reg);
  bindSpawner(reg);
  bindPanels(reg);
  bindSmallParts(reg);
}

}  // namespace game
