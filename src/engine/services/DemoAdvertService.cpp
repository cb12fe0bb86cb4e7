/*
 * Simulates adverts with timers: a load or an advert on screen counts down in update(), and its
 * outcome is queued through later() rather than raised at once. update() delivers the queue after
 * moving the timers, so listeners hear of a result there and not inside the call that caused it.
 * overlay_ holds the one advert that can be showing, and while it is set neither kind of advert
 * reports itself available.
 */
#include "engine/services/DemoAdvertService.h"

#include <algorithm>

namespace ink {

DemoAdvertService::DemoAdvertService(DemoAdvertSettings settings) : settings_(std::move(settings)) {}

void DemoAdvertService::Init(const std::string& appKey) {
  // The key only identifies the app to a real network; the demo needs one to be given.
  initialised_ = !appKey.empty();
}

void DemoAdvertService::LoadInterstitial() {
  // One load at a time, and none while a loaded advert is unused; ignored requests don't count in
  // loadsStarted_.
  if (loading_ || ready_) return;
  ++loadsStarted_;
  loading_ = true;
  loadLeft_ = static_cast<float>(settings_.loadDelaySeconds);
}

bool DemoAdvertService::IsInterstitialReady() const {
  return ready_ && overlay_.kind == AdvertOverlayState::Kind::None;
}

void DemoAdvertService::finishLoad(bool forcedFailure) {
  loading_ = false;
  bool fails = forcedFailure || !initialised_ || !settings_.interstitialAvailable || settings_.loadFailures > 0;
  // Each load that ends by itself uses up one planned failure: with loadFailures at 2, two loads
  // fail and the third may succeed. A forced failure leaves the count alone.
  if (!forcedFailure && settings_.loadFailures > 0) --settings_.loadFailures;
  if (fails) {
    later([this] { events().interstitialLoadFailed.raise("demo: no interstitial to fill"); });
  } else {
    ready_ = true;
  }
}

void DemoAdvertService::impressionFor(const char* adUnit) {
  if (!settings_.impressionData) {
    later([this] { events().impression.raise(nullptr); });
    return;
  }
  ImpressionData d{settings_.impressionNetwork, adUnit, std::string("demo_") + adUnit, settings_.impressionRevenue};
  // The lambda keeps its own copy of d, since the local is gone by delivery. The pointer is valid
  // only during the event, so a listener that needs the data later must copy it.
  later([this, d] { events().impression.raise(&d); });
}

void DemoAdvertService::ShowInterstitial(const std::string& placement) {
  if (!IsInterstitialReady()) return;
  // A loaded advert is spent by showing it; the next one needs a new LoadInterstitial().
  ready_ = false;
  overlay_ = {AdvertOverlayState::Kind::Interstitial, placement, static_cast<float>(settings_.interstitialSeconds),
              settings_.interstitialSeconds <= 0.0};
  impressionFor("interstitial");
}

bool DemoAdvertService::IsRewardedVideoAvailable() const {
  return initialised_ && settings_.rewardedAvailable && overlay_.kind == AdvertOverlayState::Kind::None;
}

void DemoAdvertService::ShowRewardedVideo(const std::string& placement) {
  // Also taken while another advert is showing; that one is left undisturbed.
  if (!IsRewardedVideoAvailable()) {
    later([this] { events().rewardedShowFailed.raise("demo: no rewarded video available"); });
    return;
  }
  if (settings_.showFailure) {
    later([this] { events().rewardedShowFailed.raise("demo: the video failed to start"); });
    return;
  }
  overlay_ = {AdvertOverlayState::Kind::Rewarded, placement, static_cast<float>(settings_.rewardedSeconds), false};
  impressionFor("rewarded_video");
}

void DemoAdvertService::OnApplicationPause(bool paused) { paused_ = paused; }

void DemoAdvertService::finish() {
  switch (overlay_.kind) {
    case AdvertOverlayState::Kind::None:
      return;
    case AdvertOverlayState::Kind::Interstitial:
      endOverlay();
      later([this] { events().interstitialClosed.raise(); });
      return;
    case AdvertOverlayState::Kind::Rewarded: {
      // Copied first because endOverlay() clears the placement the reward event needs.
      std::string placement = overlay_.placement;
      endOverlay();
      later([this, placement] { events().rewarded.raise(placement); });
      return;
    }
  }
}

void DemoAdvertService::close() {
  if (overlay_.kind == AdvertOverlayState::Kind::Interstitial) {
    finish();
    return;
  }
  endOverlay();  // a rewarded video closed early earns nothing
}

// An interstitial on screen just disappears, with no closed event. A load in flight fails as well,
// even while paused.
void DemoAdvertService::fail() {
  if (overlay_.kind == AdvertOverlayState::Kind::Rewarded) {
    endOverlay();
    later([this] { events().rewardedShowFailed.raise("demo: the video failed while playing"); });
  } else if (overlay_.kind == AdvertOverlayState::Kind::Interstitial) {
    endOverlay();
  }
  if (loading_) finishLoad(true);
}

void DemoAdvertService::update(float seconds) {
  if (loading_ && !paused_) {
    loadLeft_ -= seconds;
    if (loadLeft_ <= 0.0f) finishLoad(false);
  }
  if (overlay_.kind != AdvertOverlayState::Kind::None) {
    // Stops at zero, so 0.5 left minus 0.7 shows 0. An interstitial then stays up until it is
    // closed, while a rewarded video finishes and its reward goes out in this same update.
    overlay_.secondsLeft = std::max(0.0f, overlay_.secondsLeft - seconds);
    if (overlay_.secondsLeft <= 0.0f) {
      if (overlay_.kind == AdvertOverlayState::Kind::Interstitial)
        overlay_.canClose = true;
      else
        finish();
    }
  }
  // Handlers may call back into the service (a reload after a failure): those events wait
  // for the next update.
  std::vector<std::function<void()>> now;
  // Emptying due_ first also keeps the loop valid, since a handler that queues an event would
  // otherwise grow the vector being walked.
  now.swap(due_);
  for (auto& e : now) e();
}

}  // namespace ink
