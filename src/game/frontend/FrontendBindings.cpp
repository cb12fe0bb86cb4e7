/*
 * Gives scripts named access to the frontend's components by binding their fields and methods to a
 * script registry. RegisterFrontendBindings is the one entry point and hands the registry to a
 * helper for each group of classes. A helper asks the registry for a class binder and chains field
 * and operation entries onto it, by member pointer where the member can be bound as it is and by
 * lambda where a value is worked out or an argument converted. The two stage windows and the two
 * gift panels go through templates, which return the binder so that the caller can add what only
 * one of the pair has.
 */
#include "game/frontend/FrontendBindings.h"

#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/script/ScriptRegistry.h"
#include "engine/script/ScriptValues.h"
#include "game/frontend/GiftController.h"
#include "game/frontend/GiftControllerGamePlay.h"
#include "game/frontend/HandController.h"
#include "game/frontend/HandMoveTut.h"
#include "game/frontend/LoadingController.h"
#include "game/frontend/MapController.h"
#include "game/frontend/MenuController.h"
#include "game/frontend/SplashLoading.h"
#include "game/frontend/StickLoadingController.h"
#include "game/frontend/WindowStageHard.h"
#include "game/frontend/WindowsStage.h"
#include "game/shop/SelectItem.h"

namespace game {

namespace {

void RegisterMenu(ink::ScriptRegistry& reg) {
  auto b = reg.cls<MenuController>("MenuController");
  // The name OnUserAttemptToRate is bound twice. Read as a field it calls the method and formats
  // the result, so even a read runs the method; called as an operation it goes through the member
  // pointer.
  b.field("a", &MenuController::a)
      .field("Logo", &MenuController::Logo)
      .field("Cloud", &MenuController::Cloud)
      .field("StartGame", &MenuController::StartGame)
      .field("TaptoPlay", &MenuController::TaptoPlay)
      .field("btnSound", &MenuController::btnSound)
      .field("btnMusic", &MenuController::btnMusic)
      .field("btnRank", &MenuController::btnRank)
      .field("AudioC", &MenuController::AudioC)
      .field("OnUserAttemptToRate", [](MenuController& m) { return ink::formatValue(m.OnUserAttemptToRate()); })
      .op("OnUserAttemptToRate", &MenuController::OnUserAttemptToRate)
      .op("OnclickStart", &MenuController::OnclickStart)
      .op("OnclickSetting", &MenuController::OnclickSetting)
      .op("OnclickSoundOn", &MenuController::OnclickSoundOn)
      .op("OnclickSoundOff", &MenuController::OnclickSoundOff)
      .op("OnclickMusicOn", &MenuController::OnclickMusicOn)
      .op("OnclickMusicOff", &MenuController::OnclickMusicOff)
      .op("OnclickRank", &MenuController::OnclickRank)
      .op("OnclickRate", &MenuController::OnclickRate)
      .op("OnclickFacebook", &MenuController::OnclickFacebook)
      .op("MoveCloud", &MenuController::MoveCloud)
      .op("ChangecolorLogo", &MenuController::ChangecolorLogo)
      .op("ReadyStartGame", &MenuController::ReadyStartGame);
  b.field("sound_music", &MenuController::sound_music);
}

// Operations that take a touched entry take its index in scripts: "call MapController.onClickMap 2".
std::function<void(MapController&, const ink::ScriptArgs&)> ItemOp(void (MapController::*fn)(const SelectItem&)) {
  // The closure captures nothing but the member pointer, so one adapter serves the three handlers
  // that take a SelectItem.
  return [fn](MapController& m, const ink::ScriptArgs& args) {
    // The item is a local that is gone when the call returns, so a handler must copy what it needs
    // at once. In MapController the handlers read item.index straight away, and the delayed calls
    // they schedule capture only the controller.
    SelectItem item(args.i(0));
    (m.*fn)(item);
  };
}

void RegisterMap(ink::ScriptRegistry& reg) {
  auto b = reg.cls<MapController>("MapController");
  // Both halves of a delayed step are bound. onClickShop plays the button sound and schedules
  // LoadShop after kLeaveDelay, while a script that calls LoadShop itself skips the sound and the
  // wait. onClickMenu and LoadMenu are split the same way.
  b.field("WindowsStage", &MapController::WindowsStage)
      .field("WindowsStageHard", &MapController::WindowsStageHard)
      .field("MapEasy", &MapController::MapEasy)
      .field("MapHard", &MapController::MapHard)
      .field("switchMap", &MapController::switchMap)
      .field("Hardtext", &MapController::Hardtext)
      .field("Easytext", &MapController::Easytext)
      .field("EndlessTong", &MapController::EndlessTong)
      .field("Endless", &MapController::Endless)
      .field("HandTutorial", &MapController::HandTutorial)
      .field("abc", &MapController::abc)
      .field("texhMeshTotalCoin", &MapController::texhMeshTotalCoin)
      .field("texhMeshHealth", &MapController::texhMeshHealth)
      .field("texhMeshHealthMax", &MapController::texhMeshHealthMax)
      .field("systemGift", &MapController::systemGift)
      .field("GiftCode", &MapController::GiftCode)
      .field("autoActive", &MapController::autoActive)
      .field("a", &MapController::a)
      .op("onClickMap", ItemOp(&MapController::onClickMap))
      .op("onClickMapHard", ItemOp(&MapController::onClickMapHard))
      .op("onClickInGame", ItemOp(&MapController::onClickInGame))
      .op("OnclickSwitchMap", &MapController::OnclickSwitchMap)
      .op("onClickShop", &MapController::onClickShop)
      .op("onClickMenu", &MapController::onClickMenu)
      .op("LoadShop", &MapController::LoadShop)
      .op("LoadMenu", &MapController::LoadMenu)
      .op("OnclickGiftCode", &MapController::OnclickGiftCode)
      .op("OnclickWatchVideo", &MapController::OnclickWatchVideo)
      .op("OnclickNothank", &MapController::OnclickNothank)
      .op("WatchvideoGiftSuccess", &MapController::WatchvideoGiftSuccess)
      .op("HandHand", &MapController::HandHand)
      .op("HandHand1", &MapController::HandHand1);
  // Entry i stands for region i + 2, because MapController::Start counts from there: MapLevel[0]
  // is region 2 and MapLevel[4] would be region 6. MapLevelHard follows the same numbering.
  b.field("MapLevel", &MapController::MapLevel);
  b.field("MapLevelHard", &MapController::MapLevelHard);
}

// The two windows share their fields; the open and close steps run on the window's own
// sequence when called from a script.
template <class W>
ink::ClassBinder<W> RegisterWindow(ink::ScriptRegistry& reg, const std::string& name) {
  // W is known only by its member names, so a window type has to declare all the members bound
  // below, spelled the same way, or the template does not compile for it.
  auto b = reg.cls<W>(name);
  b.field("table_stage", &W::table_stage)
      .field("tab_center", &W::tab_center)
      .op("onClickReturn", &W::onClickReturn)
      .op("openCallback",
          [](W& w, const ink::ScriptArgs&) {
            // The step wants a sequence to work with, so it gets a freshly made one. That object
            // lives only as long as this call, so the step must not keep a reference to it.
            ink::Sequence none;
            w.openCallback(none);
          })
      .op("closeCallback", [](W& w, const ink::ScriptArgs&) {
        ink::Sequence none;
        w.closeCallback(none);
      });
  // A window's fields read also while it is folded away (its object inactive).
  if (ink::ScriptRegistry::ClassInfo* info = reg.classInfo(name))
    info->instances = [](ink::World& w) {
      // The list is built anew on each call, so windows created or destroyed between two script
      // reads are accounted for. Each W* widens to the Component* that the registry deals in.
      std::vector<ink::Component*> out;
      for (W* win : w.findObjectsOfType<W>(true)) out.push_back(win);
      return out;
    };
  b.field("stage", &W::stage);
  b.field("LockStage", &W::LockStage);
  b.field("ColorStage", &W::ColorStage);
  b.field("EffselectMap", &W::EffselectMap);
  // Returning the binder lets the caller chain further members onto the same class entry, as is
  // done for WindowStageHard.
  return b;
}

template <class G>
ink::ClassBinder<G> RegisterGift(ink::ScriptRegistry& reg, const std::string& name) {
  auto b = reg.cls<G>(name);
  // These members are declared in GiftOffer, so &G::randomMau has the type of a pointer to a
  // GiftOffer member, not to a member of G. The binder has to accept such base-class pointers, and
  // ActiveNoThank further needs it to accept a method that returns a Routine.
  b.field("texhMeshcoin", &G::texhMeshcoin)
      .field("randomMau", &G::randomMau)
      .field("_btnNothanks", &G::_btnNothanks)
      .op("ActiveNoThank", &G::ActiveNoThank);
  b.field("bonus", &G::bonus);
  return b;
}

void RegisterLoadingAndHands(ink::ScriptRegistry& reg) {
  reg.cls<SplashLoading>("SplashLoading").op("LoadingGame", &SplashLoading::LoadingGame);
  using LC = LoadingController;
  reg.cls<LC>("LoadingController").field("progress", &LC::progress).op("LoadingGame", &LC::LoadingGame);
  using SL = StickLoadingController;
  reg.cls<SL>("StickLoadingController")
      .field("skeletonAnimationHead", &SL::skeletonAnimationHead)
      .field("animation",
             [](SL& s) {
               // Without a skeleton the field reads "none" instead of following an empty
               // reference.
               return s.skeletonAnimationHead ? s.skeletonAnimationHead->animationName() : std::string("none");
             })
      .op("AnimationComplete", &SL::AnimationComplete);
  using H = HandController;
  // y is the world height, whereas a type-1 hand is tweened in its parent's space. Under a moved
  // or scaled parent the number therefore differs from the local rest height the hand bobs from.
  reg.cls<H>("HandController")
      .field("type", &H::type)
      .field("y", [](H& h) { return ink::formatValue(h.gameObject().position().y); })
      .op("Move", &H::Move);
  using M = HandMoveTut;
  // x is sampled live, so repeated reads follow the slide toward posMove and then jump back when
  // the loop restarts.
  reg.cls<M>("HandMoveTut").field("posMove", &M::posMove).field("x", [](M& m) {
    return ink::formatValue(m.gameObject().position().x);
  });
}

}  // namespace

void RegisterFrontendBindings(ink::ScriptRegistry& reg) {
  RegisterLoadingAndHands(reg);
  RegisterMenu(reg);
  RegisterMap(reg);
  RegisterWindow<WindowsStage>(reg, "WindowsStage");
  RegisterWindow<WindowStageHard>(reg, "WindowStageHard")
      .field("GiftCode", &WindowStageHard::GiftCode)
      .field("systemGift", &WindowStageHard::systemGift)
      .op("OnclickGiftCode", &WindowStageHard::OnclickGiftCode)
      .op("OnclickWatchVideo", &WindowStageHard::OnclickWatchVideo)
      .op("OnclickNothank", &WindowStageHard::OnclickNothank);
  // No button handlers are added here because GiftController has none. Its panel's buttons are
  // answered by MapController and WindowStageHard, whose operations are bound with those classes,
  // while GiftControllerGamePlay answers its own.
  RegisterGift<GiftController>(reg, "GiftController");
  RegisterGift<GiftControllerGamePlay>(reg, "GiftControllerGamePlay")
      .op("OnclickWatchVideo", &GiftControllerGamePlay::OnclickWatchVideo)
      .op("OnclickNothank", &GiftControllerGamePlay::OnclickNothank);
}

}  // namespace game
