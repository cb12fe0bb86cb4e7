/*
 * Publishes the front-end screens to the script registry, giving each class a set of readable
 * fields and callable operations under fixed names. Small adapters bring lists of objects, plain
 * methods and methods that take a touched entry into the form the registry expects. The two stage
 * windows and the two gift screens each share a template that returns its binder, so that a class
 * can add its own entries afterwards. The getters and operations registered here run later, on
 * whichever component a script addresses.
 */
#include "game/frontend/FrontendBindings.h"

#include <string>
#include <vector>

#include "engine/script/ScriptRegistry.h"
#include "engine/script/ScriptValues.h"
#include "game/frontend/GiftController.h"
#include "game/frontend/GiftControllerGamePlay.h"
#include "game/frontend/MapController.h"
#include "game/frontend/MenuController.h"
#include "game/frontend/WindowStageHard.h"
#include "game/frontend/WindowsStage.h"
#include "game/shop/SelectItem.h"

namespace game {

namespace {

// "Name" reads every entry of a list of scene objects, "Name[i]" one of them.
template <class T>
void ListField(ink::ClassBinder<T>& b, const std::string& name, std::vector<ink::ObjectRef> T::*list, int size) {
  // The getter outlives this function, so it captures the member pointer by value and reads the
  // list afresh on every call. Entries are joined by commas without spaces, and an empty list
  // reads as an empty string.
  b.field(name, [list](T& c) {
    std::string out;
    for (const ink::ObjectRef& r : c.*list) out += (out.empty() ? "" : ",") + ink::formatValue(r);
    return out;
  });
  // Names are fixed at registration, when no component is at hand to ask for its list's length, so
  // the caller gives the count. A size of 4 registers "[0]" to "[3]"; entries beyond it can still
  // be read through the whole list.
  for (int i = 0; i < size; ++i)
    b.field(name + "[" + std::to_string(i) + "]", [list, i](T& c) {
      // The real list may be shorter than the registered count; an index past its end reads as
      // "none" instead of reaching outside the vector.
      auto& v = c.*list;
      return static_cast<size_t>(i) < v.size() ? ink::formatValue(v[static_cast<size_t>(i)]) : std::string("none");
    });
}

// Adapts a method without parameters to the script signature; arguments given in the script are
// ignored.
template <class T>
std::function<void(T&, const ink::ScriptArgs&)> Op(void (T::*fn)()) {
  return [fn](T& c, const ink::ScriptArgs&) { (c.*fn)(); };
}

void RegisterMenu(ink::ScriptRegistry& reg) {
  auto b = reg.cls<MenuController>("MenuController");
  // The strings are what scripts use, so a member can be renamed freely as long as its string
  // stays. OnUserAttemptToRate is a method, not a stored value, so it is called each time the
  // field is read.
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
      .op("OnclickStart", Op(&MenuController::OnclickStart))
      .op("OnclickSetting", Op(&MenuController::OnclickSetting))
      .op("OnclickSoundOn", Op(&MenuController::OnclickSoundOn))
      .op("OnclickSoundOff", Op(&MenuController::OnclickSoundOff))
      .op("OnclickMusicOn", Op(&MenuController::OnclickMusicOn))
      .op("OnclickMusicOff", Op(&MenuController::OnclickMusicOff))
      .op("OnclickRank", Op(&MenuController::OnclickRank))
      .op("OnclickRate", Op(&MenuController::OnclickRate))
      .op("OnclickFacebook", Op(&MenuController::OnclickFacebook))
      .op("MoveCloud", Op(&MenuController::MoveCloud))
      .op("ChangecolorLogo", Op(&MenuController::ChangecolorLogo))
      .op("ReadyStartGame", Op(&MenuController::ReadyStartGame));
  ListField(b, "sound_music", &MenuController::sound_music, 4);
}

// Operations that take a touched entry take its index in scripts: "call MapController.onClickMap 2".
std::function<void(MapController&, const ink::ScriptArgs&)> ItemOp(void (MapController::*fn)(const SelectItem&)) {
  return [fn](MapController& m, const ink::ScriptArgs& args) {
    // Stands in for the entry a touch would pass. It lives only for this call, so the handler must
    // not keep a reference to it.
    SelectItem item(args.i(0));
    (m.*fn)(item);
  };
}

// The operations that need to know which entry was chosen go through ItemOp, the rest through Op;
// binding one with the wrong adapter does not compile.
void RegisterMap(ink::ScriptRegistry& reg) {
  auto b = reg.cls<MapController>("MapController");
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
      .op("OnclickSwitchMap", Op(&MapController::OnclickSwitchMap))
      .op("onClickShop", Op(&MapController::onClickShop))
      .op("onClickMenu", Op(&MapController::onClickMenu))
      .op("LoadShop", Op(&MapController::LoadShop))
      .op("LoadMenu", Op(&MapController::LoadMenu))
      .op("OnclickGiftCode", Op(&MapController::OnclickGiftCode))
      .op("OnclickWatchVideo", Op(&MapController::OnclickWatchVideo))
      .op("OnclickNothank", Op(&MapController::OnclickNothank))
      .op("WatchvideoGiftSuccess", Op(&MapController::WatchvideoGiftSuccess))
      .op("HandHand", Op(&MapController::HandHand))
      .op("HandHand1", Op(&MapController::HandHand1));
  ListField(b, "MapLevel", &MapController::MapLevel, 5);
  ListField(b, "MapLevelHard", &MapController::MapLevelHard, 5);
}

// The two windows share their fields; the open and close steps run on the window's own
// sequence when called from a script.
template <class W>
ink::ClassBinder<W> RegisterWindow(ink::ScriptRegistry& reg, const std::string& name) {
  auto b = reg.cls<W>(name);
  // Reading through w in a lambda works the same whether the window class or a base class declares
  // the member.
  b.field("table_stage", [](W& w) { return ink::formatValue(w.table_stage); })
      .field("tab_center", [](W& w) { return ink::formatValue(w.tab_center); })
      .op("onClickReturn", [](W& w, const ink::ScriptArgs&) { w.onClickReturn(); })
      .op("openCallback",
          [](W& w, const ink::ScriptArgs&) {
            // The step requires a sequence argument, so an empty local one is passed. It is gone
            // when the operation returns, and nothing may hold on to it.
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
      // The registry works with base Component pointers, so the windows found are copied into a
      // list of that type; the true argument is what brings in the inactive ones.
      std::vector<ink::Component*> out;
      for (W* win : w.findObjectsOfType<W>(true)) out.push_back(win);
      return out;
    };
  // For a member inherited from a base class, &W::stage has the base's pointer type. Naming W
  // explicitly lets it convert, where deduction would find two different classes. The first list
  // has an entry per region, the other three one per stage.
  ListField<W>(b, "stage", &W::stage, StageWindow::kRegions);
  ListField<W>(b, "LockStage", &W::LockStage, StageWindow::kStages);
  ListField<W>(b, "ColorStage", &W::ColorStage, StageWindow::kStages);
  ListField<W>(b, "EffselectMap", &W::EffselectMap, StageWindow::kStages);
  return b;
}

template <class G>
ink::ClassBinder<G> RegisterGift(ink::ScriptRegistry& reg, const std::string& name) {
  // ActiveNoThank yields a coroutine, so its operation hands that to StartCoroutine on the same
  // component instead of just calling the method.
  auto b = reg.cls<G>(name);
  b.field("texhMeshcoin", [](G& g) { return ink::formatValue(g.texhMeshcoin); })
      .field("randomMau", [](G& g) { return ink::formatValue(g.randomMau); })
      .field("_btnNothanks", [](G& g) { return ink::formatValue(g._btnNothanks); })
      .op("ActiveNoThank", [](G& g, const ink::ScriptArgs&) { g.StartCoroutine(g.ActiveNoThank()); });
  ListField<G>(b, "bonus", &G::bonus, 5);
  return b;
}

}  // namespace

void RegisterFrontendBindings(ink::ScriptRegistry& reg) {
  RegisterMenu(reg);
  RegisterMap(reg);
  // The returned binder is dropped because this window has nothing beyond the shared set.
  RegisterWindow<WindowsStage>(reg, "WindowsStage");
  // The gift entries exist only on the hard window, so they are chained here; inside the template
  // they would have to compile for both windows.
  RegisterWindow<WindowStageHard>(reg, "WindowStageHard")
      .field("GiftCode", &WindowStageHard::GiftCode)
      .field("systemGift", &WindowStageHard::systemGift)
      .op("OnclickGiftCode", Op(&WindowStageHard::OnclickGiftCode))
      .op("OnclickWatchVideo", Op(&WindowStageHard::OnclickWatchVideo))
      .op("OnclickNothank", Op(&WindowStageHard::OnclickNothank));
  RegisterGift<GiftController>(reg, "GiftController");
  // Only this gift screen binds its two buttons as operations; GiftController offers just the
  // shared entries.
  RegisterGift<GiftControllerGamePlay>(reg, "GiftControllerGamePlay")
      .op("OnclickWatchVideo", Op(&GiftControllerGamePlay::OnclickWatchVideo))
      .op("OnclickNothank", Op(&GiftControllerGamePlay::OnclickNothank));
}

}  // namespace game
