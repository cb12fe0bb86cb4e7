// The pause and win panels of "GamePlay", centred and at most 860 design pixels
// wide so that they fit a 4:3 screen.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TextMesh.h"
#include "engine/scene/UiAnchor.h"
#include "game/frontend/HandController.h"
#include "game/scenes/ControlsOverlay.h"
#include "game/scenes/GamePlayParts.h"
#include "game/stage/EffectOfsystemPause.h"
#include "game/stage/GamePlayController.h"
#include "game/stage/StageWidgets.h"
#include "game/stage/WatchReplayButton.h"
#include "game/text/TextBuilders.h"
#include "game/ui/ButtonRow.h"
#include "game/ui/Palette.h"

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
  ui::screen::Dim(panel, 50);
  ui::screen::Sprite(panel, "PauseFrame", "ui/panel_medium", {0, -10}, 51, {660, 434});
  ui::screen::Sprite(panel, "PauseHeader", "ui/panel_header", {0, 200}, 52, {440, 94});
  Localize(ui::screen::Label(panel, "PauseTitle", "", {0, 190}, 46, 53), "panel.paused", {460, 0});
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
  } kSwitches[4] = {{"SoundOn", "ui/btn_sound_on", -200, [](EffectOfsystemPause& e) { e.OnclickSoundOn(); }},
                    {"SoundOff", "ui/btn_sound_off", -200, [](EffectOfsystemPause& e) { e.OnclickSoundOff(); }},
                    {"MusicOn", "ui/btn_music_on", 0, [](EffectOfsystemPause& e) { e.OnclickMusicOn(); }},
                    {"MusicOff", "ui/btn_music_off", 0, [](EffectOfsystemPause& e) { e.OnclickMusicOff(); }}};
  for (size_t i = 0; i < 4; ++i) {
    Button& b = StageButton(panel, kSwitches[i].name, kSwitches[i].sprite, {kSwitches[i].x, 50}, {120, 120}, {},
                            Button::Mode::Click, 54);
    b.onClick = onSwitch(kSwitches[i].op);
    switches.sound_music[i] = b.gameObject();
  }
  // The controls screen opens over the paused stage, in the switches' row.
  ObjectRef canvasRef(&canvas);
  StageButton(
      panel, "PauseControls", "ui/btn_prefs", {200, 50}, {120, 120},
      [canvasRef] {
        if (GameObject* on = canvasRef.get()) OpenControlsOverlay(*on);
      },
      Button::Mode::Click, 54);
  StageButton(panel, "PauseMap", "ui/btn_map", {-200, -130}, {110, 110},
              onController(c, [](GamePlayController& g) { g.OnclickMap(); }), Button::Mode::Click, 54);
  StageButton(panel, "Continue", "ui/btn_play", {0, -130}, {140, 140},
              onController(c, [](GamePlayController& g) { g.OnclickContinue(); }), Button::Mode::Click, 54);
  StageButton(panel, "PauseRestart", "ui/btn_replay", {200, -130}, {110, 110},
              onController(c, [](GamePlayController& g) { g.OnclickRestart(); }), Button::Mode::Click, 54);
  panel.SetActive(false);
  out.pause = panel;
}

void buildWin(GameObject& canvas, const CompRef<GamePlayController>& c, GamePlayPanels& out) {
  GameObject& panel = centred(canvas, "systemWin");
  // Opens from a flat line on real time, whatever the time scale.
  GameObject& inside = ResultBody(panel, -30, {700, 460}, 60);
  ui::screen::Sprite(inside, "WinBanner", "ui/win_banner", {0, 250}, 62, {600, 183});
  Localize(ui::screen::Label(inside, "WinTitle", "", {0, 256}, 56, 64), "panel.victory", {520, 0});
  out.winTexts = {&ResultLine(inside, "WinKills", "ui/icon_swords", "panel.kills", 110, 63),
                  &ResultLine(inside, "WinCoins", "ui/coin_icon", "panel.coins", 40, 63),
                  &ResultLine(inside, "WinReward", "ui/gold_chest", "panel.reward", -30, 63)};
  out.winTexts[2]->style.color = ui::palette::kGold;
  // The row of buttons stays centred whichever of them show.
  GameObject& row = ui::screen::Node(inside, "WinButtons", {0, -160});
  auto& centred = row.AddComponent<ui::ButtonRow>();
  Button& map = StageButton(row, "Map", "ui/btn_map", {-240, 0}, {110, 110},
                            onController(c, [](GamePlayController& g) { g.OnclickMap(); }), Button::Mode::Click, 64);
  Button& replay =
      StageButton(row, "replay", "ui/btn_replay", {-80, 0}, {110, 110},
                  onController(c, [](GamePlayController& g) { g.OnclickRestart(); }), Button::Mode::Click, 64);
  // The film strip is the video mark; the badge says what the video does.
  Button& x2 =
      StageButton(row, "X2", "ui/btn_video", {80, 0}, {110, 110},
                  onController(c, [](GamePlayController& g) { g.WatchVideoX2Reward(); }), Button::Mode::Click, 64);
  TextMesh& times = ui::screen::Label(x2.gameObject(), "X2Text", "", {40, 34}, 40, 66);
  times.style.color = ui::palette::kGold;
  Localize(times, "panel.double", {60, 0});
  out.x2 = x2.gameObject();
  Button& next = StageButton(row, "Next", "ui/btn_next", {240, 0}, {110, 110},
                             onController(c, [](GamePlayController& g) { g.OnclickNext(); }), Button::Mode::Click, 64);
  out.next = next.gameObject();
  centred.buttons = {map.gameObject(), replay.gameObject(), x2.gameObject(), next.gameObject()};
  // Below the row, apart from its buttons.
  BuildWatchReplayButton(inside, -275, 64);
  // During onboarding the hand points at the map from its left, the way on to the shop lesson,
  // clear of the reward rows above; it moves with the button as the row re-centres.
  GameObject& hand = ui::screen::Sprite(map.gameObject(), "WinHand", "ui/hand", {-97, 0}, 70, {96, 96}).gameObject();
  hand.setLocalRotation(-90);
  hand.AddComponent<HandController>().type = 1;
  hand.SetActive(false);
  out.winHand = hand;
  // The gift offer's slot; the front end fills it.
  GameObject& gift = ui::screen::Node(panel, "systemGift", {0, 0});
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
