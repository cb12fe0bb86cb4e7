// The gameplay HUD in design pixels (720 tall, 960 to 1680 wide): fighter bars
// top left, stage buttons top right, walking bottom left, fighting bottom right
// under the thumbs.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/input/TouchCollider.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TextMesh.h"
#include "engine/scene/UiAnchor.h"
#include "game/controls/ControlActions.h"
#include "game/controls/HudTouchLayout.h"
#include "game/controls/PadHud.h"
#include "game/frontend/HandController.h"
#include "game/frontend/HudFade.h"
#include "game/player/BtnAttackController.h"
#include "game/player/PlayerController.h"
#include "game/prefs/Preferences.h"
#include "game/scenes/GamePlayParts.h"
#include "game/stage/GamePlayController.h"
#include "game/stage/GoldBonusPop.h"
#include "game/stage/StageWidgets.h"
#include "game/state/ClipBar.h"
#include "game/text/StringTable.h"
#include "game/text/TextBuilders.h"
#include "game/ui/Palette.h"

namespace game {

using namespace ink;

namespace {

GameObject& anchored(GameObject& canvas, const std::string& name, Vec2 anchor, Vec2 offset) {
  GameObject& obj = canvas.world().create(name, &canvas);
  obj.AddComponent<UiAnchor>(anchor, offset);
  return obj;
}

// A bar: its frame, and the fill clipped by a ClipBar (x from -1 empty to 0
// full). The fill is painted as the frame's inner area, 6 px in from each side
// at the painted size.
CompRef<ClipBar> bar(GameObject& parent, const std::string& name, const std::string& kind, Vec2 at, Vec2 frame,
                     Vec2 painted, float startX) {
  GameObject& root = ui::screen::Node(parent, name, at);
  ui::screen::Sprite(root, name + "Frame", "ui/bar_" + kind + "_frame", {0, 0}, 1, frame);
  Vec2 scale{frame.x / painted.x, frame.y / painted.y};
  Vec2 inner{(painted.x - 12.0f) * scale.x, (painted.y - 12.0f) * scale.y};
  SpriteRenderer& fill = ui::screen::Sprite(root, name + "Fill", "ui/bar_" + kind + "_fill", {0, 0}, 2, inner);
  return &fill.gameObject().AddComponent<ClipBar>(false, startX);
}

GameObject& hand(GameObject& parent, const std::string& name, Vec2 at, float angle) {
  SpriteRenderer& sr = ui::screen::Sprite(parent, name, "ui/hand", at, 30, {96, 96});
  GameObject& obj = sr.gameObject();
  obj.setLocalRotation(angle);
  obj.AddComponent<HandController>().type = 1;
  obj.SetActive(false);
  return obj;
}

// A hand whose fingertip touches the rim of a round button (centre and radius in design
// pixels), pointing in the direction the angle turns the upright hand (degrees, counter-clockwise).
GameObject& pointingHand(GameObject& parent, const std::string& name, Vec2 button, float radius, float angle) {
  constexpr float kHalf = 48;    // px: half the hand's 96-pixel art; the fingertip is its top centre
  constexpr float kOverlap = 6;  // px the fingertip reaches over the rim at the bottom of its bob
  constexpr float kBob = HandController::kDrop * 72.0f;  // px the hand bobs down (its 0.3 units)
  const float a = angle * kDegToRad;
  const Vec2 pointing{-std::sin(a), std::cos(a)};  // the upright hand's up, turned
  // A hand pointing down bobs toward its button: it rests that much farther out.
  const float toward = std::max(0.0f, -pointing.y) * kBob;
  const Vec2 tip = button - pointing * (radius - kOverlap + toward);
  return hand(parent, name, tip - pointing * kHalf, angle);
}

TextMesh& countdown(GameObject& button) {
  TextMesh& t = ui::screen::Label(button, button.name() + "Countdown", "", {0, -14}, 44, 8);
  t.style.color = ui::palette::kWhite;
  t.style.changingNumber = true;  // seconds left
  t.gameObject().SetActive(false);  // shown by the fighter while the move cools down
  return t;
}

// Calls a fighter operation when pressed; the fighter may be gone by then.
std::function<void()> onFighter(CompRef<PlayerController> p, void (*op)(PlayerController&)) {
  return [p, op] {
    if (p) op(*p.get());
  };
}

// A touch button's square at its default size (the layout scales it).
Vec2 touchSize(const char* name) {
  const float side = touchButtonDefs()[touchButtonIndex(name)].size;
  return {side, side};
}

void stageButtons(GameObject& touch, GamePlayHud& hud, CompRef<GamePlayController> c) {
  Button& speed = StageButton(touch, "Speed", "x1", {}, touchSize("Speed"), {});
  ObjectRef speedRef(&speed.gameObject());
  speed.onClick = [c, speedRef] {
    PlayButtonSound();
    if (c && speedRef) c->MyTimeScale(*speedRef.get());
  };
  hud.speed = speedRef;
  hud.pause = StageButton(touch, "Pause", "ui/btn_pause", {}, touchSize("Pause"), [c] {
                if (c) c->OnclickPause();
              }).gameObject();
}

// Walking, held.
void walkButtons(GameObject& touch, GamePlayHud& hud, const CompRef<PlayerController>& player) {
  Button& left = StageButton(touch, "Left", "ui/btn_left", {}, touchSize("Left"), {}, Button::Mode::Hold);
  left.onDown = onFighter(player, [](PlayerController& p) { p.Playergoleft(); });
  left.onUp = onFighter(player, [](PlayerController& p) { p.PlayerIdle(); });
  Button& right = StageButton(touch, "Right", "ui/btn_right", {}, touchSize("Right"), {}, Button::Mode::Hold);
  right.onDown = onFighter(player, [](PlayerController& p) { p.Playergoright(); });
  right.onUp = onFighter(player, [](PlayerController& p) { p.PlayerIdle(); });
  hud.left = left.gameObject();
  hud.right = right.gameObject();
}

// Fighting: attack under the thumb, skills and slide in an arc around it; the potions sit under
// the speed and pause buttons, clear of the fighters.
void fightButtons(GameObject& touch, GamePlayHud& hud, const CompRef<PlayerController>& player) {
  auto press = Button::Mode::Press;
  // Attack fires on touch-down, every new finger one blow: the fighter's own button behaviour.
  GameObject& attack = ui::screen::Sprite(touch, "Attack", "ui/btn_attack", {}, 2, touchSize("Attack")).gameObject();
  attack.AddComponent<TouchCollider>(touchSize("Attack"));
  attack.AddComponent<BtnAttackController>().Player = ObjectRef(player.object());
  hud.attack = attack;
  Button& s1 = StageButton(touch, "Skill1", "BT_skill1_none", {}, touchSize("Skill1"),
                           onFighter(player, [](PlayerController& p) { p.OnclickSkill1(); }), press);
  Button& s2 = StageButton(touch, "Skill2", "BT_skill2_none", {}, touchSize("Skill2"),
                           onFighter(player, [](PlayerController& p) { p.OnclickSkill2(); }), press);
  Button& slide = StageButton(touch, "Slide", "ui/btn_slide", {}, touchSize("Slide"),
                              onFighter(player, [](PlayerController& p) { p.OnclickSlide(); }), press);
  Button& potion = StageButton(touch, "HelpHealth", "ui/btn_potion", {}, touchSize("HelpHealth"),
                               onFighter(player, [](PlayerController& p) { p.OnclickHelpHealth(); }), press);
  Button& big = StageButton(touch, "HelpBigHealth", "ui/btn_bigpotion", {}, touchSize("HelpBigHealth"),
                            onFighter(player, [](PlayerController& p) { p.OnclickHelpHealth1(); }), press);
  hud.skill1 = s1.gameObject();
  hud.skill2 = s2.gameObject();
  hud.slide = slide.gameObject();
  hud.potion = potion.gameObject();
  hud.bigPotion = big.gameObject();
  hud.skill1Icon = s1.gameObject().GetComponent<SpriteRenderer>();
  hud.skill2Icon = s2.gameObject().GetComponent<SpriteRenderer>();
  hud.countdowns = {&countdown(s1.gameObject()), &countdown(s2.gameObject()), &countdown(slide.gameObject())};
  hud.potions = &ui::screen::Label(potion.gameObject(), "PotionCount", "3", {30, -36}, 26, 8);
  hud.bigPotions = &ui::screen::Label(big.gameObject(), "BigPotionCount", "1", {30, -36}, 26, 8);
  hud.potions->style.changingNumber = hud.bigPotions->style.changingNumber = true;
}

// The layout places the buttons (in the order of its table) and keeps each hand by its button.
void placeTouchButtons(GameObject& touch, const GamePlayHud& hud) {
  auto& placer = touch.AddComponent<HudTouchLayout>();
  const std::pair<const char*, const ObjectRef*> buttons[] = {
      {"Left", &hud.left},     {"Right", &hud.right}, {"Attack", &hud.attack},     {"Skill1", &hud.skill1},
      {"Skill2", &hud.skill2}, {"Slide", &hud.slide}, {"HelpHealth", &hud.potion}, {"HelpBigHealth", &hud.bigPotion},
      {"Speed", &hud.speed},   {"Pause", &hud.pause}};
  placer.buttons.resize(touchButtonDefs().size());
  placer.hands.resize(touchButtonDefs().size());
  for (const auto& [name, ref] : buttons) placer.buttons[touchButtonIndex(name)] = *ref;
  for (size_t i = 0; i < hud.hands.size(); ++i) {
    GameObject* hand = hud.hands[i].get();
    placer.hands[i] = {hud.hands[i], hand->localPosition().xy(), hand->localRotation()};
  }
  placer.apply();
}

// Top left: portrait, health, experience, level and the buff icons.
void buildStatus(GameObject& canvas, GamePlayHud& hud) {
  GameObject& status = anchored(canvas, "Status", {0, 1}, {0, 0});
  ui::screen::Sprite(status, "Portrait", "ui/hud_portrait", {70, -68}, 3, {104, 104});
  hud.health = bar(status, "HealthBar", "health", {300, -46}, {340, 36}, {420, 44}, 0.0f);
  hud.experience = bar(status, "ExpBar", "exp", {300, -86}, {340, 22}, {420, 28}, -1.0f);
  ui::screen::Sprite(status, "LevelBadge", "ui/level_badge", {112, -112}, 4, {50, 50});
  hud.level = &ui::screen::Label(status, "LevelText", "1", {112, -124}, 26, 6);
  hud.level->style.changingNumber = true;
  GameObject& buffA = ui::screen::Sprite(status, "BuffAttack", "ui/icon_swords", {170, -124}, 4, {40, 40}).gameObject();
  buffA.GetComponent<SpriteRenderer>()->color = ui::palette::kBuffAttackIcon;
  buffA.SetActive(false);
  hud.buffAttack = buffA;
  GameObject& buffD = ui::screen::Sprite(status, "BuffDefense", "ui/icon_heart", {216, -124}, 4, {40, 40}).gameObject();
  buffD.GetComponent<SpriteRenderer>()->color = ui::palette::kBuffDefenseIcon;
  buffD.SetActive(false);
  hud.buffDefense = buffD;
}

// Top centre: stage label and the in-stage advert notice, clear of the corner blocks.
void buildStageCaption(GameObject& canvas, GamePlayHud& hud) {
  GameObject& top = anchored(canvas, "StageLabel", {0.5f, 1}, {0, -160});
  TextMesh& caption = ui::screen::Label(top, "StageCaption", "", {0, 36}, 22, 6);
  caption.style.font = "body";
  Localize(caption, "hud.stage", {220, 0});
  hud.stage = &ui::screen::Label(top, "StageText", "1", {0, 0}, 40, 6);
  hud.stage->box = {300, 0};
  TextMesh& ads = ui::screen::Label(top, "AdsNotice", TrFormat("hud.adsAfter", {"5"}), {0, -52}, 30, 6);
  ads.box = {420, 0};
  ads.style.font = "body";
  ads.gameObject().SetActive(false);
  hud.adsNotice = &ads;
}

// Top right: coins owned (tagged for the coins that fly to it).
void buildCoinCounter(GameObject& canvas, GamePlayHud& hud) {
  GameObject& corner = anchored(canvas, "Corner", {1, 1}, {0, 0});
  GameObject& coins =
      ui::screen::Sprite(corner, "CoinCounter", "ui/counter_bg", {-350, -52}, 3, {200, 58}).gameObject();
  coins.setTag("TotalGold");
  ui::screen::Sprite(coins, "CoinIcon", "ui/coin_icon", {-78, 0}, 4, {50, 50});
  hud.coins = &ui::screen::Label(coins, "CoinText", "0", {14, -12}, 30, 6);
  hud.coins->style.changingNumber = true;
}

// Centre: the lose panel's parent, the in-stage advert bonus and the stage-start banner.
void buildCentre(GameObject& canvas, GamePlayHud& hud) {
  GameObject& mid = anchored(canvas, "pointMid", {0.5f, 0.5f}, {0, 0});
  hud.pointMid = mid;
  GameObject& bonusAt = anchored(canvas, "GoldBonusPoint", {0.5f, 0.5f}, {0, 140});
  GameObject& bonus = ui::screen::Sprite(bonusAt, "goldBonus", "fx/gold_bonus", {0, 0}, 40).gameObject();
  bonus.AddComponent<GoldBonusPop>();
  ui::screen::Label(bonus, "GoldBonusText", "+1000", {0, -70}, 40, 41);
  bonus.SetActive(false);
  hud.goldBonus = bonus;
  GameObject& start = anchored(canvas, "EffStart", {0.5f, 0.5f}, {0, 120});
  if (auto* templates = canvas.world().service<Templates>())
    if (GameObject* banner = templates->instantiate("fx/StageStart", {}, 0, &start))
      banner->setLocalPosition({0, 0, 0});
  hud.effStart = start;
}

}  // namespace

GamePlayHud BuildGamePlayHud(GameObject& canvas, const CompRef<GamePlayController>& controller,
                             const CompRef<PlayerController>& player) {
  GamePlayHud hud;

  buildStatus(canvas, hud);
  buildStageCaption(canvas, hud);
  buildCoinCounter(canvas, hud);
  // The touch buttons: placed (and sized) by the player's layout, see HudTouchLayout.
  GameObject& touch = ui::screen::Node(canvas, "TouchButtons", {0, 0});
  stageButtons(touch, hud, controller);
  walkButtons(touch, hud, player);
  fightButtons(touch, hud, player);

  // The buttons go see-through over the fighter and the enemies (the camera stops at the
  // stage's ends, the fight walks on into the corners).
  auto& fade = canvas.world().create("HudFade", &canvas).AddComponent<HudFade>();
  fade.fighter = ObjectRef(player.object());
  fade.buttons = {hud.attack, hud.skill1, hud.skill2, hud.slide, hud.potion, hud.bigPotion, hud.left, hud.right};
  // The player's chosen button opacity: a factor of its own, under the fade's and the fight's colours.
  for (const ObjectRef& b : fade.buttons)
    if (GameObject* obj = b.get()) obj->setOpacity(Preferences::kHudOpacityFactor, Preferences::hudOpacityFactor());
  // With a gamepad in use the buttons step aside, and badges name the pad's buttons.
  BuildPadHud(canvas, fade.buttons,
              {{hud.skill1, GameAction::Skill1},
               {hud.skill2, GameAction::Skill2},
               {hud.slide, GameAction::Slide},
               {hud.potion, GameAction::Potion},
               {hud.bigPotion, GameAction::BigPotion}});

  // Tutorial hands beside the buttons they teach, hidden until their step. Each fingertip
  // rests on its own button's rim from the side where no other button is (the skills from
  // the left, the attack from the upper right, clear of the slide), so it points at one
  // button and hides none. The layout keeps them by their buttons.
  hud.hands = {pointingHand(touch, "HandLeft", {}, 75, 180),   pointingHand(touch, "HandRight", {}, 75, 180),
               pointingHand(touch, "HandAttack", {}, 98, 150), pointingHand(touch, "HandSkill1", {}, 62, -90),
               pointingHand(touch, "HandSkill2", {}, 62, -90), pointingHand(touch, "HandSlide", {}, 56, 180)};
  placeTouchButtons(touch, hud);

  buildCentre(canvas, hud);
  return hud;
}

}  // namespace game
