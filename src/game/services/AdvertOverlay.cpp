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
#include "game/controls/ControlActions.h"
#include "game/services/AdsVideoController.h"
#include "game/services/AdvertOverlayView.h"
#include "game/text/StringTable.h"
#include "game/ui/Palette.h"

namespace game {
namespace {

using namespace ink;
using Kind = AdvertOverlayState::Kind;

constexpr float kMargin = 36.0f;  // from the screen edges to the label and the close button
constexpr float kCloseSize = AdvertOverlay::kCloseSize;
constexpr Color kBackdrop = ui::palette::kNight;

// Rounds up so that a countdown shows 1 until time is really out: 4.2 gives 5. The small
// subtraction absorbs float noise, so 3.00005 gives 3 rather than 4, and negative input gives 0.
int ceilSeconds(float s) { return std::max(0, static_cast<int>(std::ceil(s - 1e-4f))); }

}  // namespace

DemoAdvertService* AdvertOverlay::service() const { return world().service<DemoAdvertService>(); }

void AdvertOverlay::Awake() {
  // A copy of the persistent advert object met in a later scene destroys itself: so does this.
  auto* ads = gameObject().GetComponent<AdsVideoController>();
  // This needs the controller's Awake to have run first: until it has claimed the singleton, the
  // test fails and nothing is built. With built_ left false, sync returns at once and the overlay
  // stays inert.
  if (ads && AdsVideoController::singleton != ads) return;
  build();
}

void AdvertOverlay::OnDestroy() { restoreActions(); }

void AdvertOverlay::build() {
  if (built_) return;
  built_ = true;
  AdvertOverlayActions actions;
  actions.close = [this] { onClose(); };
  actions.keepWatching = [this] { setConfirm(false); };
  actions.confirmClose = [this] {
    setConfirm(false);
    if (DemoAdvertService* ads = service()) ads->close();
    sync();
  };
  view_ = BuildAdvertOverlay(gameObject(), std::move(actions));
  runFootage();
}

void AdvertOverlay::runFootage() {
  // The hero loops a five-blow combo; each blow lands on the foe, the last one knocks it down.
  if (view_.hero) {
    view_.hero->animator().addCompleteListener([this](const anim::Animation&) {
      static const char* combo[] = {"attack1", "attack2", "attack3", "attack4", "attack5", "idle"};
      comboStep_ = (comboStep_ + 1) % 6;
      view_.hero->setAnimation(combo[comboStep_], false);
    });
    view_.hero->animator().addEventListener([this](const anim::Animation&, const anim::EventKey& e) {
      if (view_.foe && e.name == "attack") view_.foe->setAnimation(comboStep_ == 4 ? "CR_nga" : "Cr_hit", false);
    });
  }
  if (view_.foe) {
    view_.foe->animator().addCompleteListener([this](const anim::Animation& a) {
      view_.foe->setAnimation(a.name == "CR_nga" ? "CR_dung len" : "Cr_Walk", a.name != "CR_nga");
    });
  }
}

void AdvertOverlay::setConfirm(bool open) {
  confirmOpen_ = open;
  if (view_.confirm) view_.confirm->SetActive(open);
  if (actionsBlocked_) blockActions();
}

bool AdvertOverlay::closeEnabled() const { return view_.closeCollider && view_.closeCollider->enabled() && showing(); }

const std::string& AdvertOverlay::countdownText() const {
  static const std::string none;
  return view_.countdown ? view_.countdown->text : none;
}

void AdvertOverlay::onClose() {
  DemoAdvertService* ads = service();
  if (!ads) return;
  const AdvertOverlayState& st = ads->overlay();
  if (st.kind == Kind::Interstitial) {
    // The collider's state dates from the last sync, so the service is asked again before closing.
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
    view_.root->SetActive(false);
    restoreActions();
    return;
  }
  // Fingers held on the game (walking) let go: the advert now owns the screen.
  if (auto* touch = world().service<TouchService>()) touch->cancelAll();
  view_.root->SetActive(true);
  view_.interstitial->SetActive(kind == Kind::Interstitial);
  view_.rewarded->SetActive(kind == Kind::Rewarded);
  view_.label->text = Tr(kind == Kind::Interstitial ? "ad.label" : "ad.labelRewarded");
  view_.labelBox->size = {kind == Kind::Interstitial ? 76.0f : 236.0f, 44.0f};
  view_.backdrop->color = kind == Kind::Interstitial ? kBackdrop : Color::black();
  if (view_.hero) {
    comboStep_ = 0;
    view_.hero->setAnimation("attack1", false);
  }
  if (view_.foe) view_.foe->setAnimation("Cr_Walk", true);
  blockActions();
}

void AdvertOverlay::layout() {
  const Camera* cam = world().service<Camera>();
  Vec2 screen = cam ? cam->screenSize() : Vec2{1280, 720};
  float hw = screen.x * 0.5f, hh = screen.y * 0.5f;
  view_.root->setLocalPosition({hw, hh});
  view_.backdrop->size = screen;
  view_.blocker->size = screen;
  view_.confirmDim->size = screen;
  view_.confirmBlocker->size = screen;
  // Wide phones keep the corners clear of rounded screen edges and notches.
  float side = kMargin + (screen.x / screen.y > 1.9f ? 24.0f : 0.0f);
  float labelHalf = view_.labelBox->size.x * 0.5f;
  view_.topLeft->setLocalPosition({-hw + side + labelHalf, hh - kMargin - 22});
  view_.topRight->setLocalPosition({hw - side - kCloseSize * 0.5f, hh - kMargin - kCloseSize * 0.5f + 8});
  // The interstitial's card grows to the screen's height at any width.
  float pop = std::min(1.0f, 0.94f + shownFor_ * 0.4f);
  float fit = std::min((screen.y - 150.0f) / kAdvertCardHeight, (screen.x - 2 * side) / kAdvertCardWidth);
  view_.card->setLocalScale({fit * pop, fit * pop});
  view_.card->setLocalPosition({0, -24});
  float cover = std::max(screen.x / 1280.0f, screen.y / 720.0f);
  view_.ambience->size = {1280 * cover, 720 * cover};
  // The video fills the height; wider screens get black bars at the sides.
  float videoWidth = std::min(screen.x, screen.y * 16.0f / 9.0f);
  view_.video->setLocalScale({videoWidth / 1280.0f, videoWidth / 1280.0f});
  view_.hint->setLocalPosition({0, hh - kMargin - 30});
  // Centred between the badge and the close button: a 4:3 screen leaves the line less room.
  float hintRoom = screen.x - 2.0f * (side + std::max(view_.labelBox->size.x, kCloseSize) + 16.0f);
  if (auto* hint = view_.hint->GetComponent<TextMesh>()) hint->box = {std::clamp(hintRoom, 0.0f, 900.0f), 0};
  float barWidth = videoWidth - 2 * (side + 40) - 50;
  view_.bottom->setLocalPosition({25, -hh + 52});
  view_.playIcon->setLocalPosition({-barWidth * 0.5f - 36, 0});
  view_.barTrack->size = {barWidth, kAdvertBarHeight};
  float fill = std::max(kAdvertBarHeight - 4, (barWidth - 4) * progress_);
  view_.barFill->size = {fill, kAdvertBarHeight - 4};
  view_.barFill->visible = progress_ > 0.0f;
  view_.barFillObject->setLocalPosition({-barWidth * 0.5f + 2 + fill * 0.5f, 0});
  view_.secondsLeft->gameObject().setLocalPosition({barWidth * 0.5f, 20});
}

void AdvertOverlay::refreshTexts(const AdvertOverlayState& st) {
  int secs = ceilSeconds(st.secondsLeft);
  bool closable = st.kind == Kind::Rewarded || st.canClose;
  view_.closeCollider->setEnabled(closable && !confirmOpen_);
  view_.closeSprite->color = closable ? Color::white() : Color(0.55f, 0.55f, 0.55f, 0.55f);
  view_.countdown->text =
      st.kind == Kind::Interstitial && !st.canClose ? TrFormat("ad.closesIn", {std::to_string(secs)}) : "";
  if (st.kind == Kind::Rewarded) {
    const DemoAdvertService* ads = service();
    float total = ads ? static_cast<float>(ads->settings().rewardedSeconds) : 0.0f;
    progress_ = total > 0.0f ? std::clamp(1.0f - st.secondsLeft / total, 0.0f, 1.0f) : 1.0f;
    view_.secondsLeft->text = TrFormat("ad.rewardIn", {std::to_string(secs)});
  } else {
    progress_ = 0.0f;
    view_.secondsLeft->text.clear();
  }
}

void AdvertOverlay::sync() {
  if (!built_) return;
  DemoAdvertService* ads = service();
  // No demo service counts as no advert, so ads is never null past the early return below.
  Kind kind = ads ? ads->overlay().kind : Kind::None;
  if (kind != shown_) show(kind);
  if (kind == Kind::None) return;
  refreshTexts(ads->overlay());
  // Repeated on every sync because a scene loaded under the advert may have bound the keys again.
  // Layout comes last, as it reads the progress and label size set before it.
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
  for (anim::SkeletonAnimation* sk : {view_.hero, view_.foe}) {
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
    std::string blocked = a != GameAction::Back ? "" : confirmOpen_ ? kKeepWatchingName : kCloseName;
    std::string now = router->target(a);
    bool ours = now == kCloseName || now == kKeepWatchingName;
    // A scene loaded under the advert binds its own objects: those are the ones to restore.
    if (first || (now != blocked && !ours)) savedBindings_[i] = now;
    if (now != blocked) router->bind(a, blocked);
  }
  actionsBlocked_ = true;
}

// Does nothing unless bindings were taken over, so a call from OnDestroy after a normal close
// cannot write old bindings over the scene's current ones.
void AdvertOverlay::restoreActions() {
  if (!actionsBlocked_) return;
  actionsBlocked_ = false;
  auto* router = world().service<ActionRouter>();
  if (!router) return;
  for (size_t i = 0; i < savedBindings_.size(); ++i) router->bind(static_cast<Action>(i), savedBindings_[i]);
}

}  // namespace game
