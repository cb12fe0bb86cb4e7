#include "game/services/AdvertOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/ActionRouter.h"
#include "engine/input/Button.h"
#include "engine/input/TouchCollider.h"
#include "engine/input/TouchService.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TextMesh.h"
#include "game/audio/AudioController.h"
#include "game/services/AdsVideoController.h"
#include "game/text/StringTable.h"
#include "game/ui/Palette.h"

namespace game {
namespace {

using namespace ink;
using Kind = AdvertOverlayState::Kind;

// The advert screens' colours: the game's ink and gold, a parchment and a backdrop.
constexpr Color kInk = ui::palette::kInk;
constexpr Color kBackdrop = Color::hex(0x0E0E14);
constexpr Color kGold = ui::palette::kGold;
constexpr Color kLabel = ui::palette::kGold;
constexpr Color kParchment = Color::hex(0xFFF4DC);
constexpr float kCardWidth = 1000.0f;  // the house advert's picture, 16:9
constexpr float kCardHeight = 562.0f;
constexpr float kMargin = 36.0f;       // from the screen edges to the label and the close button
constexpr float kCloseSize = 84.0f;
constexpr float kBarHeight = 14.0f;

GameObject& child(GameObject& parent, const char* name, Vec2 at = {}) {
  GameObject& o = parent.world().create(name, &parent);
  o.setLocalPosition({at.x, at.y});
  return o;
}

SpriteRenderer& sprite(GameObject& o, const char* name, Vec2 size, int order) {
  auto& s = o.AddComponent<SpriteRenderer>(name);
  s.size = size;
  s.sortingLayer = AdvertOverlay::kSortingLayer;
  s.orderInLayer = AdvertOverlay::kOrder + order;
  return s;
}

ShapeRenderer& shape(GameObject& o, ShapeRenderer::Kind kind, Vec2 size, Color color, int order) {
  auto& s = o.AddComponent<ShapeRenderer>();
  s.kind = kind;
  s.size = size;
  s.color = color;
  s.cornerRadius = kind == ShapeRenderer::Kind::RoundedRect ? std::min(size.x, size.y) * 0.5f : 0.0f;
  s.sortingLayer = AdvertOverlay::kSortingLayer;
  s.orderInLayer = AdvertOverlay::kOrder + order;
  return s;
}

TextMesh& text(GameObject& o, std::string t, const char* font, float size, Color color, int order,
               TextAlign align = TextAlign::Center) {
  auto& m = o.AddComponent<TextMesh>(std::move(t));
  m.style.font = font;
  m.style.size = size;
  m.style.color = color;
  m.style.align = align;
  m.sortingLayer = AdvertOverlay::kSortingLayer;
  m.orderInLayer = AdvertOverlay::kOrder + order;
  return m;
}

Button& button(GameObject& o, Vec2 size, int priority, std::function<void()> onClick) {
  auto& tc = o.AddComponent<TouchCollider>(size);
  tc.priority = priority;
  auto& b = o.AddComponent<Button>();
  b.onClick = [fn = std::move(onClick)] {
    if (AudioController::Instance) AudioController::Instance->SoundButtonAllGame();
    fn();
  };
  return b;
}

// A wide sprite button of the UI skin with its word (a string key) on it.
GameObject& wordButton(GameObject& parent, const char* name, const char* skin, const char* word, Vec2 at,
                       int order, int priority, std::function<void()> onClick) {
  GameObject& o = child(parent, name, at);
  sprite(o, skin, {260, 100}, order);
  auto& t = text(child(o, "Word", {0, -6}), Tr(word), "display", 32, Color::white(), order + 1);
  t.box = {236, 0};
  t.style.outline = kInk;
  t.style.outlineWidth = 3;
  button(o, {260, 100}, priority, std::move(onClick));
  return o;
}

int ceilSeconds(float s) { return std::max(0, static_cast<int>(std::ceil(s - 1e-4f))); }

}  // namespace

DemoAdvertService* AdvertOverlay::service() const { return world().service<DemoAdvertService>(); }

void AdvertOverlay::Awake() {
  // A copy of the persistent advert object met in a later scene destroys itself: so does this.
  auto* ads = gameObject().GetComponent<AdsVideoController>();
  if (ads && AdsVideoController::singleton != ads) return;
  build();
}

void AdvertOverlay::OnDestroy() { restoreActions(); }

void AdvertOverlay::build() {
  if (built_) return;
  built_ = true;
  GameObject& root = child(gameObject(), kRootName);
  root_ = &root;
  root.AddComponent<ScreenSpace>();
  backdrop_ = &shape(root, ShapeRenderer::Kind::Rect, {1280, 720}, kBackdrop, 0);
  blocker_ = &root.AddComponent<TouchCollider>(Vec2{1280, 720});
  blocker_->priority = kTouchPriority;
  buildInterstitial(root);
  buildRewarded(root);
  buildTopBar(root);
  buildConfirm(root);
  root.SetActive(false);
}

void AdvertOverlay::buildTopBar(GameObject& root) {
  topLeft_ = &child(root, "AdLabel");
  labelBox_ = &shape(*topLeft_, ShapeRenderer::Kind::RoundedRect, {76, 44}, kLabel, 50);
  labelBox_->cornerRadius = 10;
  labelBox_->outline = kInk;
  labelBox_->outlineWidth = 3;
  label_ = &text(child(*topLeft_, "Text", {0, -10}), "AD", "display", 28, kInk, 51);

  topRight_ = &child(root, "AdCorner");
  countdown_ = &text(child(*topRight_, "AdCountdown", {-kCloseSize * 0.5f - 18, -11}), "", "display", 30,
                     Color::white(), 51, TextAlign::Right);
  countdown_->style.outline = kInk;
  countdown_->style.outlineWidth = 3;
  GameObject& close = child(*topRight_, kCloseName);
  closeSprite_ = &sprite(close, "ui/btn_close", {kCloseSize, kCloseSize}, 52);
  button(close, {kCloseSize + 16, kCloseSize + 16}, kTouchPriority + 1, [this] { onClose(); });
  closeCollider_ = close.GetComponent<TouchCollider>();
}

void AdvertOverlay::buildInterstitial(GameObject& root) {
  interstitial_ = &child(root, "AdInterstitial");
  // The same painting, darkened, fills the whole screen behind the card at any width.
  ambience_ = &sprite(child(*interstitial_, "Ambience"), "ui/menu_bg", {1280, 720}, 1);
  ambience_->color = Color(0.17f, 0.15f, 0.18f);
  card_ = &child(*interstitial_, "AdCard");
  GameObject& card = *card_;
  // The card: the menu's painting of a fighter on a rock under a red sun, framed in gold.
  shape(child(card, "Shadow", {0, -10}), ShapeRenderer::Kind::Rect, {kCardWidth + 24, kCardHeight + 24},
        Color(0, 0, 0, 0.5f), 2);
  sprite(child(card, "Art"), "ui/menu_bg", {kCardWidth, kCardHeight}, 3);
  auto& frame = shape(child(card, "Frame"), ShapeRenderer::Kind::Rect, {kCardWidth + 8, kCardHeight + 8},
                      Color::clear(), 4);
  frame.outline = kGold;
  frame.outlineWidth = 8;
  // A parchment wash down the left half keeps the words legible over the painting; it fades
  // out towards the fighter in a few steps.
  const float washEnd = kCardWidth * 0.56f;
  const int steps = 10;
  const float stepWidth = 14.0f;
  for (int i = 0; i <= steps; ++i) {
    float right = washEnd - stepWidth * (steps - i), width = i == 0 ? right : stepWidth;
    float x = -kCardWidth * 0.5f + right - width * 0.5f;
    shape(child(card, "Wash", {x, 0}), ShapeRenderer::Kind::Rect, {width, kCardHeight},
          kParchment.withAlpha(0.6f * (1.0f - static_cast<float>(i) / (steps + 1))), 4);
  }

  const float left = -kCardWidth * 0.25f;
  GameObject& logo = child(card, "Logo", {left, 150});
  sprite(logo, "ui/logo", {820, 300}, 4);
  logo.setLocalScale({0.56f, 0.56f});
  const Vec2 lineBox{kCardWidth * 0.5f - 40, 0};
  text(child(card, "Tagline", {left, 26}), Tr("ad.tagline"), "display", 44, kInk, 4).box = lineBox;
  text(child(card, "Tagline2", {left, -24}), Tr("ad.tagline2"), "display", 34, Color::hex(0x8C1C13), 4).box = lineBox;
  text(child(card, "Features", {left, -82}), Tr("ad.features"), "body", 24, Color::hex(0x3A2E2A), 4).box = lineBox;
  for (int i = 0; i < 5; ++i) sprite(child(card, "Star", {left - 96 + 48.0f * i, -138}), "ui/star", {42, 42}, 4);
  // A ribbon, not a button: the card itself cannot be pressed.
  GameObject& ribbon = child(card, "Ribbon", {left, -214});
  sprite(ribbon, "ui/panel_header", {420, 90}, 4);
  auto& t = text(child(ribbon, "Word", {0, -10}), Tr("ad.freeToPlay"), "display", 34, Color::white(), 5);
  t.box = {360, 0};
  t.style.outline = kInk;
  t.style.outlineWidth = 3;
}

void AdvertOverlay::buildRewarded(GameObject& root) {
  rewarded_ = &child(root, "AdRewarded");
  video_ = &child(*rewarded_, "AdVideo");
  // The "footage": a fighter running a five-blow combo on an enemy at dusk.
  sprite(child(*video_, "Scene"), "ui/loading_bg", {1280, 720}, 2);
  if (auto* lib = world().service<anim::SkeletonLibrary>()) {
    auto figure = [&](const char* name, const char* data, const char* start, Vec2 at, bool faceLeft) {
      auto skeleton = lib->get(data);
      if (!skeleton) return static_cast<anim::SkeletonAnimation*>(nullptr);
      GameObject& o = child(*video_, name, at);
      o.setLocalScale({125, 125});
      auto& sk = o.AddComponent<anim::SkeletonAnimation>(skeleton, start, false);
      sk.sortingLayer = kSortingLayer;
      sk.orderInLayer = kOrder + 3;
      sk.setFlipX(faceLeft);
      return &sk;
    };
    hero_ = figure("Hero", "player/4", "attack1", {-130, -215}, false);
    foe_ = figure("Foe", "enemy/0", "Cr_Walk", {130, -215}, true);
  }
  if (hero_) {
    hero_->animator().addCompleteListener([this](const anim::Animation&) {
      static const char* combo[] = {"attack1", "attack2", "attack3", "attack4", "attack5", "idle"};
      comboStep_ = (comboStep_ + 1) % 6;
      hero_->setAnimation(combo[comboStep_], false);
    });
    hero_->animator().addEventListener([this](const anim::Animation&, const anim::EventKey& e) {
      if (foe_ && e.name == "attack") foe_->setAnimation(comboStep_ == 4 ? "CR_nga" : "Cr_hit", false);
    });
  }
  if (foe_) {
    foe_->animator().addCompleteListener([this](const anim::Animation& a) {
      foe_->setAnimation(a.name == "CR_nga" ? "CR_dung len" : "Cr_Walk", a.name != "CR_nga");
    });
  }

  // Shades at the top and bottom of the footage, as video players have under their controls.
  shape(child(*video_, "TopShade", {0, 300}), ShapeRenderer::Kind::Rect, {1280, 120}, Color(0, 0, 0, 0.35f), 10);
  shape(child(*video_, "BottomShade", {0, -295}), ShapeRenderer::Kind::Rect, {1280, 130}, Color(0, 0, 0, 0.45f), 10);

  hint_ = &child(*rewarded_, "AdHint");
  auto& hint = text(*hint_, Tr("ad.hint"), "body", 26, Color::white(), 51);
  hint.box = {900, 0};
  hint.style.shadow = Color(0, 0, 0, 0.8f);

  bottom_ = &child(*rewarded_, "AdProgress");
  barTrack_ = &shape(*bottom_, ShapeRenderer::Kind::RoundedRect, {1000, kBarHeight}, Color(0, 0, 0, 0.6f), 50);
  barTrack_->outline = Color(1, 1, 1, 0.35f);
  barTrack_->outlineWidth = 2;
  barFillObject_ = &child(*bottom_, "Fill");
  barFill_ = &shape(*barFillObject_, ShapeRenderer::Kind::RoundedRect, {0, kBarHeight - 4}, kGold, 51);
  playIcon_ = &child(*bottom_, "Playing");
  sprite(*playIcon_, "ui/icon_play", {34, 34}, 51);
  secondsLeft_ = &text(child(*bottom_, "AdSecondsLeft", {0, 20}), "", "display", 28, Color::white(), 51,
                       TextAlign::Right);
  secondsLeft_->style.outline = kInk;
  secondsLeft_->style.outlineWidth = 3;
}

void AdvertOverlay::buildConfirm(GameObject& root) {
  confirm_ = &child(root, "AdConfirm");
  confirmDim_ = &shape(*confirm_, ShapeRenderer::Kind::Rect, {1280, 720}, Color(0, 0, 0, 0.6f), 60);
  confirmBlocker_ = &confirm_->AddComponent<TouchCollider>(Vec2{1280, 720});
  confirmBlocker_->priority = kTouchPriority + 2;
  GameObject& dialog = child(*confirm_, "Dialog");
  sprite(dialog, "ui/dialog_frame", {700, 400}, 61);
  auto& title = text(child(dialog, "Title", {0, 82}), Tr("ad.closeTitle"), "display", 48, kLabel, 62);
  title.box = {620, 0};
  title.style.outline = kInk;
  title.style.outlineWidth = 3;
  text(child(dialog, "Body", {0, 12}), Tr("ad.closeBody"), "body", 30, Color::white(), 62).box = {620, 0};
  auto keep = [this] { setConfirm(false); };
  auto close = [this] {
    setConfirm(false);
    if (DemoAdvertService* ads = service()) ads->close();
    sync();
  };
  wordButton(dialog, kKeepWatchingName, "ui/button_green", "ad.keepWatching", {-150, -100}, 63, kTouchPriority + 3, keep);
  wordButton(dialog, kConfirmCloseName, "ui/button_red", "ad.close", {150, -100}, 63, kTouchPriority + 3, close);
  confirm_->SetActive(false);
}

void AdvertOverlay::setConfirm(bool open) {
  confirmOpen_ = open;
  if (confirm_) confirm_->SetActive(open);
  if (actionsBlocked_) blockActions();
}

bool AdvertOverlay::closeEnabled() const { return closeCollider_ && closeCollider_->enabled() && showing(); }

const std::string& AdvertOverlay::countdownText() const {
  static const std::string none;
  return countdown_ ? countdown_->text : none;
}

void AdvertOverlay::onClose() {
  DemoAdvertService* ads = service();
  if (!ads) return;
  const AdvertOverlayState& st = ads->overlay();
  if (st.kind == Kind::Interstitial) {
    if (!st.canClose) return;
    ads->close();
  } else if (st.kind == Kind::Rewarded) {
    setConfirm(true);  // closing early costs the reward: ask first
    return;
  }
  sync();
}

void AdvertOverlay::show(Kind kind) {
  shown_ = kind;
  shownFor_ = 0.0f;
  setConfirm(false);
  if (kind == Kind::None) {
    root_->SetActive(false);
    restoreActions();
    return;
  }
  // Fingers held on the game (walking) let go: the advert now owns the screen.
  if (auto* touch = world().service<TouchService>()) touch->cancelAll();
  root_->SetActive(true);
  interstitial_->SetActive(kind == Kind::Interstitial);
  rewarded_->SetActive(kind == Kind::Rewarded);
  label_->text = Tr(kind == Kind::Interstitial ? "ad.label" : "ad.labelRewarded");
  labelBox_->size = {kind == Kind::Interstitial ? 76.0f : 236.0f, 44.0f};
  backdrop_->color = kind == Kind::Interstitial ? kBackdrop : Color::black();
  if (hero_) {
    comboStep_ = 0;
    hero_->setAnimation("attack1", false);
  }
  if (foe_) foe_->setAnimation("Cr_Walk", true);
  blockActions();
}

void AdvertOverlay::layout() {
  const Camera* cam = world().service<Camera>();
  Vec2 screen = cam ? cam->screenSize() : Vec2{1280, 720};
  float hw = screen.x * 0.5f, hh = screen.y * 0.5f;
  root_->setLocalPosition({hw, hh});
  backdrop_->size = screen;
  blocker_->size = screen;
  confirmDim_->size = screen;
  confirmBlocker_->size = screen;
  // Wide phones keep the corners clear of rounded screen edges and notches.
  float side = kMargin + (screen.x / screen.y > 1.9f ? 24.0f : 0.0f);
  float labelHalf = labelBox_->size.x * 0.5f;
  topLeft_->setLocalPosition({-hw + side + labelHalf, hh - kMargin - 22});
  topRight_->setLocalPosition({hw - side - kCloseSize * 0.5f, hh - kMargin - kCloseSize * 0.5f + 8});
  // The interstitial's card grows to the screen's height at any width.
  float pop = std::min(1.0f, 0.94f + shownFor_ * 0.4f);
  float fit = std::min((screen.y - 150.0f) / kCardHeight, (screen.x - 2 * side) / kCardWidth);
  card_->setLocalScale({fit * pop, fit * pop});
  card_->setLocalPosition({0, -24});
  float cover = std::max(screen.x / 1280.0f, screen.y / 720.0f);
  ambience_->size = {1280 * cover, 720 * cover};
  // The video fills the height; wider screens get black bars at the sides.
  float videoWidth = std::min(screen.x, screen.y * 16.0f / 9.0f);
  video_->setLocalScale({videoWidth / 1280.0f, videoWidth / 1280.0f});
  hint_->setLocalPosition({0, hh - kMargin - 30});
  // Centred between the badge and the close button: a 4:3 screen leaves the line less room.
  float hintRoom = screen.x - 2.0f * (side + std::max(labelBox_->size.x, kCloseSize) + 16.0f);
  if (auto* hint = hint_->GetComponent<TextMesh>()) hint->box = {std::clamp(hintRoom, 0.0f, 900.0f), 0};
  float barWidth = videoWidth - 2 * (side + 40) - 50;
  bottom_->setLocalPosition({25, -hh + 52});
  playIcon_->setLocalPosition({-barWidth * 0.5f - 36, 0});
  barTrack_->size = {barWidth, kBarHeight};
  float fill = std::max(kBarHeight - 4, (barWidth - 4) * progress_);
  barFill_->size = {fill, kBarHeight - 4};
  barFill_->visible = progress_ > 0.0f;
  barFillObject_->setLocalPosition({-barWidth * 0.5f + 2 + fill * 0.5f, 0});
  secondsLeft_->gameObject().setLocalPosition({barWidth * 0.5f, 20});
}

void AdvertOverlay::refreshTexts(const AdvertOverlayState& st) {
  int secs = ceilSeconds(st.secondsLeft);
  bool closable = st.kind == Kind::Rewarded || st.canClose;
  closeCollider_->setEnabled(closable && !confirmOpen_);
  closeSprite_->color = closable ? Color::white() : Color(0.55f, 0.55f, 0.55f, 0.55f);
  countdown_->text = st.kind == Kind::Interstitial && !st.canClose ? TrFormat("ad.closesIn", {std::to_string(secs)}) : "";
  if (st.kind == Kind::Rewarded) {
    const DemoAdvertService* ads = service();
    float total = ads ? static_cast<float>(ads->settings().rewardedSeconds) : 0.0f;
    progress_ = total > 0.0f ? std::clamp(1.0f - st.secondsLeft / total, 0.0f, 1.0f) : 1.0f;
    secondsLeft_->text = TrFormat("ad.rewardIn", {std::to_string(secs)});
  } else {
    progress_ = 0.0f;
    secondsLeft_->text.clear();
  }
}

void AdvertOverlay::sync() {
  if (!built_) return;
  DemoAdvertService* ads = service();
  Kind kind = ads ? ads->overlay().kind : Kind::None;
  if (kind != shown_) show(kind);
  if (kind == Kind::None) return;
  refreshTexts(ads->overlay());
  blockActions();
  layout();
}

void AdvertOverlay::Update() {
  if (!showing()) return;
  float dt = world().time().unscaledDeltaTime;
  shownFor_ += dt;
  advanceFigures(dt);
}

void AdvertOverlay::advanceFigures(float seconds) {
  // The figures animate on real time: their own Update runs on game time, which may stand
  // still (pause) or run fast (speed button), so their speed is set to cancel the scale.
  float scaled = world().time().deltaTime;
  for (anim::SkeletonAnimation* sk : {hero_, foe_}) {
    if (!sk || shown_ != Kind::Rewarded) continue;
    if (scaled > 0.0f) {
      sk->timeScale = seconds / scaled;
    } else {
      sk->timeScale = 1.0f;
      sk->advance(seconds);
    }
  }
}

void AdvertOverlay::blockActions() {
  auto* router = world().service<ActionRouter>();
  if (!router) return;
  bool first = !actionsBlocked_;
  for (size_t i = 0; i < savedBindings_.size(); ++i) {
    auto a = static_cast<Action>(i);
    // Back asks to close, and inside the confirm dialog goes back to the video.
    std::string blocked = a != Action::Back ? "" : confirmOpen_ ? kKeepWatchingName : kCloseName;
    std::string now = router->target(a);
    bool ours = now == kCloseName || now == kKeepWatchingName;
    // A scene loaded under the advert binds its own objects: those are the ones to restore.
    if (first || (now != blocked && !ours)) savedBindings_[i] = now;
    if (now != blocked) router->bind(a, blocked);
  }
  actionsBlocked_ = true;
}

void AdvertOverlay::restoreActions() {
  if (!actionsBlocked_) return;
  actionsBlocked_ = false;
  auto* router = world().service<ActionRouter>();
  if (!router) return;
  for (size_t i = 0; i < savedBindings_.size(); ++i) router->bind(static_cast<Action>(i), savedBindings_[i]);
}

}  // namespace game
