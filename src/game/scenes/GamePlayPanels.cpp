// The pause and win panels of "GamePlay", centred and at most 860 design pixels
// wide so that they fit a 4:3 screen.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TextMesh.h"
#include "engine/scene/UiAnchor.h"
#include "game/frontend/HandController.h"
#include "game/scenes/GamePlayParts.h"
#include "game/stage/EffectOfsystemPause.h"
#include "game/stage/GamePlayController.h"
#include "game/stage/StageWidgets.h"
#include "game/text/TextBuilders.h"

namespace game {

using namespace ink;

namespace {

GameObject& centred(GameObject& canvas, const std::string& name) {
  GameObject& obj = canvas.world().create(name, &canvas);
  obj.AddComponent<UiAnchor>(Vec2{0.5f, 0.5f}, Vec2{0, 0});
  return obj;
}

// Plain functions rather than member pointers: GCC's sanitizer build
// miscompiles calls through member pointers kept in tables and closures.
using ControllerOp = void (*)(GamePlayController&);
std::function<void()> onController(CompRef<GamePlayController> c, ControllerOp op) {
  return [c, op] {
    if (c) op(*c.get());
  };
}

void buildPause(GameObject& canvas, const CompRef<GamePlayController>& c, GamePlayPanels& out) {
  GameObject& panel = centred(canvas, "systemPause");
  UiDim(panel, 50);
  UiSprite(panel, "PauseFrame", "ui/panel_medium", {0, -10}, 51, {660, 434});
  UiSprite(panel, "PauseHeader", "ui/panel_header", {0, 200}, 52, {440, 94});
  Localize(UiText(panel, "PauseTitle", "", {0, 190}, 46, 53), "panel.paused", {460, 0});
  auto& switches = panel.AddComponent<EffectOfsystemPause>();
  CompRef<EffectOfsystemPause> sw(&switches);
  auto onSwitch = [sw](void (*op)(EffectOfsystemPause&)) {
    return [sw, op] {
      if (sw) op(*sw.get());
    };
  };
  // Each pair shares its place; the panel shows the one that matches the
  // setting. The switch buttons make their own sound (the last click is heard
  // when sound goes off).
  const struct {
    const char* name;
    const char* sprite;
    float x;
    void (*op)(EffectOfsystemPause&);
  } kSwitches[4] = {{"SoundOn", "ui/btn_sound_on", -110, [](EffectOfsystemPause& e) { e.OnclickSoundOn(); }},
                    {"SoundOff", "ui/btn_sound_off", -110, [](EffectOfsystemPause& e) { e.OnclickSoundOff(); }},
                    {"MusicOn", "ui/btn_music_on", 110, [](EffectOfsystemPause& e) { e.OnclickMusicOn(); }},
                    {"MusicOff", "ui/btn_music_off", 110, [](EffectOfsystemPause& e) { e.OnclickMusicOff(); }}};
  for (size_t i = 0; i < 4; ++i) {
    Button& b = UiButton(panel, kSwitches[i].name, kSwitches[i].sprite, {kSwitches[i].x, 50}, {120, 120}, {},
                         Button::Mode::Click, 54);
    b.onClick = onSwitch(kSwitches[i].op);
    switches.sound_music[i] = b.gameObject();
  }
  UiButton(panel, "PauseMap", "ui/btn_map", {-200, -130}, {110, 110},
           onController(c, [](GamePlayController& g) { g.OnclickMap(); }), Button::Mode::Click, 54);
  UiButton(panel, "Continue", "ui/btn_play", {0, -130}, {140, 140},
           onController(c, [](GamePlayController& g) { g.OnclickContinue(); }), Button::Mode::Click, 54);
  UiButton(panel, "PauseRestart", "ui/btn_replay", {200, -130}, {110, 110},
           onController(c, [](GamePlayController& g) { g.OnclickRestart(); }), Button::Mode::Click, 54);
  panel.SetActive(false);
  out.pause = panel;
}

void buildWin(GameObject& canvas, const CompRef<GamePlayController>& c, GamePlayPanels& out) {
  GameObject& panel = centred(canvas, "systemWin");
  // Opens from a flat line on real time, whatever the time scale.
  GameObject& inside = UiResultBody(panel, -30, {700, 460}, 60);
  UiSprite(inside, "WinBanner", "ui/win_banner", {0, 250}, 62, {600, 183});
  Localize(UiText(inside, "WinTitle", "", {0, 256}, 56, 64), "panel.victory", {520, 0});
  out.winTexts = {&UiResultLine(inside, "WinKills", "ui/icon_swords", 110, 63),
                  &UiResultLine(inside, "WinCoins", "ui/coin_icon", 40, 63),
                  &UiResultLine(inside, "WinReward", "ui/gold_chest", -30, 63)};
  out.winTexts[2]->style.color = Color::hex(0xFFD166);
  UiButton(inside, "Map", "ui/btn_map", {-240, -160}, {110, 110},
           onController(c, [](GamePlayController& g) { g.OnclickMap(); }), Button::Mode::Click, 64);
  UiButton(inside, "replay", "ui/btn_replay", {-80, -160}, {110, 110},
           onController(c, [](GamePlayController& g) { g.OnclickRestart(); }), Button::Mode::Click, 64);
  Button& x2 =
      UiButton(inside, "X2", "ui/btn_video", {80, -160}, {110, 110},
               onController(c, [](GamePlayController& g) { g.WatchVideoX2Reward(); }), Button::Mode::Click, 64);
  UiSprite(x2.gameObject(), "X2Badge", "x2", {40, 40}, 65, {54, 54});
  out.x2 = x2.gameObject();
  Button& next = UiButton(inside, "Next", "ui/btn_next", {240, -160}, {110, 110},
                          onController(c, [](GamePlayController& g) { g.OnclickNext(); }), Button::Mode::Click, 64);
  out.next = next.gameObject();
  // During onboarding the hand points at the map, the way on to the shop
  // lesson.
  GameObject& hand = UiSprite(inside, "WinHand", "ui/hand", {-240, -50}, 70, {96, 96}).gameObject();
  hand.AddComponent<HandController>().type = 1;
  hand.SetActive(false);
  out.winHand = hand;
  // The gift offer's slot; the front end fills it.
  GameObject& gift = UiNode(panel, "systemGift", {0, 0});
  gift.SetActive(false);
  out.gift = gift;
  panel.SetActive(false);
  out.win = panel;
}

}  // namespace

GamePlayPanels BuildGamePlayPanels(GameObject& canvas, const CompRef<GamePlayController>& controller) {
  GamePlayPanels panels;
  buildPause(canvas, controller, panels);
  buildWin(canvas, controller, panels);
  return panels;
}

}  // namespace game
