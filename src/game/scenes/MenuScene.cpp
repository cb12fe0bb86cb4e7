/*
 * Builds the title screen and hands its moving parts to MenuController. The controller is created
 * first; the builders then make the title, the settings column and the links, give each button a
 * callback into the controller, and store the objects it works on in its fields. The buttons hold
 * weak-style references, so a press after the controller is gone does nothing. Corner buttons are
 * placed by EdgePin from the screen edge, while the title parts have fixed world positions.
 */
#include "game/scenes/MenuScene.h"

#include "engine/core/ObjectRef.h"
#include "engine/core/World.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TextMesh.h"
#include "game/frontend/CoverScreen.h"
#include "game/frontend/EdgePin.h"
#include "game/frontend/MenuController.h"
#include "game/frontend/SettingsPanel.h"
#include "game/frontend/SettingsPanelArt.h"
#include "game/text/TextBuilders.h"
#include "game/ui/FrontendUi.h"

namespace game {

using namespace ink;

namespace {

constexpr float kTopRowY = 4.05f;     // world y of the corner buttons
constexpr float kCornerInset = 0.9f;  // world units from the screen edge
constexpr Vec2 kIconSize{1.0f, 1.0f};
// Smaller than kIconSize, so a column button resting at the settings button's centre lies wholly
// within its outline.
constexpr Vec2 kColumnIconSize{0.86f, 0.86f};

// Calls a menu operation through a reference that reads null once the menu is gone.
std::function<void()> On(MenuController& menu, void (MenuController::*op)()) {
  CompRef<MenuController> ref(&menu);
  return [ref, op] {
    if (MenuController* m = ref.get()) (m->*op)();
  };
}

void buildBackdrop(World& w) {
  auto& bg = ui::Sprite(w, "MenuBackground", nullptr, "ui/menu_bg", {0, 0, 0}, {12.8f, 7.2f}, {"Background", 0});
  bg.flipX = true;  // the swordsman on his rock stands left of the title
  // The painting is 7.2 units high and the view 10, so it has to be enlarged. The size given here
  // repeats the sprite's own and must change with it.
  bg.gameObject().AddComponent<CoverScreen>(Vec2{12.8f, 7.2f});
}

void buildSettingsColumn(World& w, MenuController& menu) {
  GameObject& setting = ui::Button(w, "btn-setting", nullptr, "ui/btn_setting", {0, kTopRowY, 0}, kIconSize, {"UI", 20},
                                   On(menu, &MenuController::OnclickSetting));
  // The x of 0 given above is a placeholder: the pin sets the distance from the left edge, and the
  // column follows as children of this button.
  setting.AddComponent<EdgePin>(-1.0f, kCornerInset);
  // The column's buttons rest hidden under the settings button until it slides them down.
  GameObject& music = ui::Node(w, "btnMusic", &setting);
  // The on and off buttons share one spot under a common node, so the pair slides as one piece
  // while each can be shown or hidden by itself. Their order of 10 keeps them behind the settings
  // button at 20.
  ui::Button(w, "btn-music-on", &music, "ui/btn_music_on", {}, kColumnIconSize, {"UI", 10},
             On(menu, &MenuController::OnclickMusicOn));
  ui::Button(w, "btn-music-off", &music, "ui/btn_music_off", {}, kColumnIconSize, {"UI", 10},
             On(menu, &MenuController::OnclickMusicOff));
  GameObject& sound = ui::Node(w, "btnSound", &setting);
  ui::Button(w, "btn-sound-on", &sound, "ui/btn_sound_on", {}, kColumnIconSize, {"UI", 11},
             On(menu, &MenuController::OnclickSoundOn));
  ui::Button(w, "btn-sound-off", &sound, "ui/btn_sound_off", {}, kColumnIconSize, {"UI", 11},
             On(menu, &MenuController::OnclickSoundOff));
  GameObject& rank = ui::Button(w, "btn-rank", &setting, "ui/btn_rank", {}, kColumnIconSize, {"UI", 12},
                                On(menu, &MenuController::OnclickRank));
  GameObject& prefs = ui::Button(w, "btn-preferences", &setting, "ui/btn_prefs", {}, kColumnIconSize, {"UI", 9},
                                 On(menu, &MenuController::OnclickPreferences));
  menu.btnMusic = music;
  menu.btnPreferences = prefs;
  menu.btnSound = sound;
  menu.btnRank = rank;
  // The order is sound on, sound off, music on, music off, and code that indexes the list depends
  // on it. The lookup goes by name, so these strings must match the names given to the buttons
  // above.
  menu.sound_music = {ObjectRef(sound.findChild("btn-sound-on")), ObjectRef(sound.findChild("btn-sound-off")),
                      ObjectRef(music.findChild("btn-music-on")), ObjectRef(music.findChild("btn-music-off"))};
}

void buildLinks(World& w, MenuController& menu) {
  GameObject& rate = ui::Button(w, "btn-rate", nullptr, "ui/btn_rate", {0, kTopRowY, 0}, kIconSize, {"UI", 20},
                                On(menu, &MenuController::OnclickRate));
  rate.AddComponent<EdgePin>(1.0f, kCornerInset);
  GameObject& social = ui::Button(w, "btn-social", nullptr, "ui/btn_social", {0, kTopRowY, 0}, kIconSize, {"UI", 20},
                                  On(menu, &MenuController::OnclickFacebook));
  // The social button's centre is 2.1 from the right edge and the rate button's 0.9; with icons
  // 1.0 wide that leaves 0.2 between them.
  social.AddComponent<EdgePin>(1.0f, kCornerInset + 1.2f);
}

void buildTitle(World& w, MenuController& menu) {
  // The logo drops in from above the screen; the cloud waits off the right edge for its cut.
  GameObject& logo = ui::Sprite(w, "Logo", nullptr, "ui/logo", {2.6f, 7.6f, 0}, {5.0f, 1.83f}, {"UI", 6}).gameObject();
  // At this scale the logo is about 1.0 high, so from y 7.6 its lower edge is near 7.1, well above
  // the view's top at 5.
  logo.setLocalScale({0.55f, 0.55f});
  GameObject& cloud =
      ui::Sprite(w, "Cloud", nullptr, "ui/cloud", {13.0f, 0.85f, 0}, {5.6f, 2.17f}, {"UI", 4}).gameObject();

  GameObject& start = ui::Button(w, "btn-start", nullptr, "ui/button_green", {2.6f, -1.85f, 0}, {2.9f, 1.1f}, {"UI", 6},
                                 On(menu, &MenuController::OnclickStart));
  // Starts out deaf to touches, so the button cannot be pressed until touch is switched on for it.
  ui::SetTouchable(&start, false);
  ui::Sprite(w, "PlayIcon", &start, "ui/icon_play", {-0.8f, 0.04f, 0}, {0.62f, 0.62f}, {"UI", 7});
  KeyedLabel(w, "PlayText", &start, "menu.play", {0.28f, 0.04f, 0}, 0.52f, ui::kCream, {"UI", 7}, {1.9f, 0});
  // A root object rather than a child of the start button, so hiding or scaling the button leaves
  // this text alone.
  GameObject& tap =
      KeyedLabel(w, "TaptoPlay", nullptr, "menu.tapToPlay", {2.6f, -3.15f, 0}, 0.36f, ui::kCream, {"UI", 6}, {4.6f, 0})
          .gameObject();

  menu.Logo = logo;
  menu.Cloud = cloud;
  menu.StartGame = start;
  menu.TaptoPlay = tap;
}

}  // namespace

void buildMenuScene(World& w) {
  if (Camera* cam = w.service<Camera>()) cam->position = {0, 0};
  buildBackdrop(w);
  GameObject& root = w.create("MenuController");
  // Must come before the builders below, which take references to the controller for their
  // callbacks and fill in its fields.
  auto& menu = root.AddComponent<MenuController>();
  buildTitle(w, menu);
  buildSettingsColumn(w, menu);
  buildLinks(w, menu);
  menu.settingsPanel = &BuildSettingsPanel(w);
}

}  // namespace game
