/*
 * Connects game requests to the advert service and turns the service's events back into callbacks,
 * rewards and analytics. One object holds the static singleton; a copy that fails to claim it
 * neither starts the service nor subscribes. A request stores its completion, the service shows
 * the advert, and an event later leads to InvokeEventAd, which delivers the result at the end of
 * the frame. The service is looked up at each use and may be absent.
 */
#include "game/services/AdsVideoController.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Toast.h"
#include "engine/services/AdvertService.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/Settings.h"
#include "game/services/AdRewardReceivers.h"
#include "game/state/SingletonClaim.h"
#include "game/text/StringTable.h"

namespace game {

// Clears the static pointer even when the object goes without OnDestroy, and leaves it alone when
// another object holds it.
AdsVideoController::~AdsVideoController() {
  if (singleton == this) singleton = nullptr;
}

ink::AdvertService* AdsVideoController::service() const { return world().service<ink::AdvertService>(); }

void AdsVideoController::Awake() {
  if (!ClaimSingleton(singleton, *this)) return;
  const ink::Settings* settings = world().service<ink::Settings>();
  if (ink::AdvertService* s = service()) s->Init(settings ? settings->advertAppKey : ink::Settings{}.advertAppKey);
  if (ink::Platform* p = world().service<ink::Platform>()) p->keepScreenAwake(true);
}

void AdsVideoController::Start() {
  if (singleton == this) RequestInterstitial();
}

void AdsVideoController::OnEnable() {
  ink::AdvertService* s = service();
  // The flag keeps a repeated enable from subscribing twice, which would deliver each reward
  // twice. The singleton must already be claimed, so Awake has to run first.
  if (!s || subscribed_ || singleton != this) return;
  auto& e = s->events();
  subs_[0] = e.rewarded.subscribe([this](const std::string& p) { RewardedVideoAdRewardedEvent(p); });
  subs_[1] = e.rewardedShowFailed.subscribe([this](const std::string& err) { RewardedVideoAdShowFailedEvent(err); });
  subs_[2] = e.interstitialLoadFailed.subscribe([this](const std::string& src) { InterstitialAdLoadFailedEvent(src); });
  subs_[3] = e.interstitialClosed.subscribe([this] { InterstitialAdClosedEvent(); });
  subs_[4] = e.impression.subscribe([this](const ink::ImpressionData* d) { ImpressionSuccessEvent(d); });
  subscribed_ = true;
}

void AdsVideoController::OnDisable() {
  ink::AdvertService* s = service();
  if (!s || !subscribed_) return;
  auto& e = s->events();
  e.rewarded.unsubscribe(subs_[0]);
  e.rewardedShowFailed.unsubscribe(subs_[1]);
  e.interstitialLoadFailed.unsubscribe(subs_[2]);
  e.interstitialClosed.unsubscribe(subs_[3]);
  e.impression.unsubscribe(subs_[4]);
  subscribed_ = false;
}

void AdsVideoController::OnDestroy() {
  if (singleton != this) return;
  singleton = nullptr;
  // Lifts the cover, since no later update of this object would do it and the application could
  // stay paused.
  if (auto* lifecycle = world().service<ink::AppLifecycle>()) lifecycle->setCovered(false);
}

void AdsVideoController::coverWhileShowing() {
  if (singleton != this) return;
  ink::AdvertService* s = service();
  if (auto* lifecycle = world().service<ink::AppLifecycle>()) lifecycle->setCovered(s && s->IsShowingFullScreen());
}

void AdsVideoController::OnApplicationPause(bool paused) {
  if (singleton != this) return;
  if (ink::AdvertService* s = service()) s->OnApplicationPause(paused);
}

void AdsVideoController::Toast(const std::string& text) {
  if (ink::ToastService* t = world().service<ink::ToastService>()) t->show(text);
}

void AdsVideoController::ShowAdFull(const std::string& placementId, Completion onCompleteShowAd) {
  m_OnCompleteShowAd = std::move(onCompleteShowAd);
  ink::AdvertService* s = service();
  if (s && s->IsInterstitialReady())
    s->ShowInterstitial(placementId);
  else
    RequestInterstitial();
  coverWhileShowing();
}

void AdsVideoController::ShowRewardedVideo(const std::string& placementId, Completion onCompleteShowAd) {
  m_OnCompleteShowAd = std::move(onCompleteShowAd);
  ink::AdvertService* s = service();
  if (!s || !s->IsRewardedVideoAvailable()) {
    // The refusal also arrives at the end of the frame, so the callback does not run inside the
    // caller's own call.
    InvokeEventAd(false);
    return;
  }
  s->ShowRewardedVideo(placementId);  // an empty placement shows without one
  coverWhileShowing();
}

void AdsVideoController::ShowRewardedVideo(const std::string& place) {
  if (!singleton) return;
  // Drops any older completion, so its requester is not told of a reward that belongs to this
  // placement.
  singleton->m_OnCompleteShowAd = nullptr;
  ink::AdvertService* s = singleton->service();
  if (s && s->IsRewardedVideoAvailable())
    s->ShowRewardedVideo(place);
  else
    singleton->Toast(Tr(kNoAdsToast));
  singleton->coverWhileShowing();
}

void AdsVideoController::RequestInterstitial() {
  if (!singleton) return;
  if (ink::AdvertService* s = singleton->service()) s->LoadInterstitial();
}

void AdsVideoController::InvokeEventAd(bool isComplete) {
  // Object and result are passed as arguments because a coroutine copies its parameters into its
  // frame, while captures would die with the temporary lambda.
  StartCoroutine([](AdsVideoController* self, bool complete) -> ink::Routine {
    co_await ink::EndOfFrame();
    // Taken out and cleared before the call: the callback may make a new request whose completion
    // must survive, and a second result in the same frame finds nothing to call. It is the
    // completion stored at the end of the frame, not at the time of the event.
    Completion cb = std::move(self->m_OnCompleteShowAd);
    self->m_OnCompleteShowAd = nullptr;
    if (cb) cb(complete);
  }(this, isComplete));
}

void AdsVideoController::RewardedVideoAdRewardedEvent(const std::string& placement) {
  InvokeEventAd(true);
  const ink::Platform* p = world().service<ink::Platform>();
  Toast(StringTable::text(kGiftToast, p && p->systemLanguage() == "vi" ? Language::Vietnamese : Language::English));
  // The receiver is called at once, ahead of the completion, which waits for the end of the frame.
  // Other placements get just the completion and the toast.
  if (placement == "win_x2") {
    if (auto* r = world().findObjectOfType<X2RewardReceiver>()) r->X2RewardSuccessful();
  } else if (placement == "shop_gold" || placement == "gold_weapon" || placement == "gold_item") {
    if (auto* r = world().findObjectOfType<GoldVideoReceiver>()) r->WatchVideoGoldSuccess();
  } else if (placement == "main_gift" || placement == "back_gift") {
    if (auto* r = world().findObjectOfType<GiftVideoReceiver>()) r->WatchvideoGiftSuccess();
  }
}

void AdsVideoController::RewardedVideoAdShowFailedEvent(const std::string&) { Toast(Tr(kNoAdsToast)); }

// The first three failures in a row (n = 0, 1, 2) each start a new load; the fourth (n = 3) resets
// the count and stops, so a lasting failure does not retry forever.
void AdsVideoController::InterstitialAdLoadFailedEvent(const std::string&) {
  int n = m_LoadInterstitialCount;
  m_LoadInterstitialCount = n + 1;
  if (n <= 2) {
    if (ink::AdvertService* s = service()) s->LoadInterstitial();
  } else {
    m_LoadInterstitialCount = 0;  // the next show request starts a new load
  }
}

void AdsVideoController::InterstitialAdClosedEvent() {
  m_LoadInterstitialCount = 0;
  if (ink::AdvertService* s = service()) s->LoadInterstitial();
  InvokeEventAd(true);
}

void AdsVideoController::ImpressionSuccessEvent(const ink::ImpressionData* d) {
  if (!d) return;
  const char* event = d->adUnit == "rewarded_video" ? "ad_impression_rewarded"
                      : d->adUnit == "interstitial" ? "ad_impression_interstitial"
                      : d->adUnit == "banner"       ? "ad_impression_banner"
                                                    : nullptr;
  // Ad units other than the three above are not reported.
  if (!event) return;
  ink::AdvertService* s = service();
  std::string value;
  // A missing revenue is sent as empty text, not as zero. Ten significant digits keep small
  // amounts: 0.0012345678 stays whole, where six fixed decimals would give 0.001235.
  if (d->revenue) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.10g", *d->revenue);
    value = buf;
  }
  ink::AnalyticsParams params = {{"ad_platform", s ? s->PlatformName() : std::string()},
                                 {"ad_source", d->adNetwork},
                                 {"ad_unit_name", d->adUnit},
                                 {"ad_format", d->instanceName},
                                 {"currency", "USD"},
                                 {"value", value}};
  if (ink::AnalyticsService* a = world().service<ink::AnalyticsService>()) a->LogEvent(event, params);
}

}  // namespace game
