/*
 * Stands between the game and an advert service so that what the service answered can be played
 * back later. With inner_ set, calls go through to that service, and its answers and events reach
 * note_ as well as the game; with inner_ null, the load and show calls do nothing and the outcomes
 * come from recorded_. The yes/no queries run through answer(), which pairs them by count, while
 * events are paired by step in raiseDue().
 */
#include "engine/replay/RecordedAdverts.h"

#include "engine/core/World.h"

namespace ink {

RecordedAdverts::RecordedAdverts(World& world, AdvertService& inner, std::function<void(const ReplayAdvert&)> note)
    : world_(world), inner_(&inner), note_(std::move(note)), platformName_(inner.PlatformName()) {
  auto frame = [this] { return world_.time().frameCount; };
  AdvertEvents& in = inner.events();
  // The destructor unsubscribes by position, so these five subscriptions must keep this order.
  // Each handler notes before it raises, so whatever the game's own handlers cause to be noted
  // comes later in the file.
  subscriptions_.push_back(in.rewarded.subscribe([this, frame](const std::string& placement) {
    note_({frame(), "rewarded", placement, true});
    events().rewarded.raise(placement);
  }));
  subscriptions_.push_back(in.rewardedShowFailed.subscribe([this, frame](const std::string& text) {
    note_({frame(), "rewardedShowFailed", text, true});
    events().rewardedShowFailed.raise(text);
  }));
  subscriptions_.push_back(in.interstitialLoadFailed.subscribe([this, frame](const std::string& text) {
    note_({frame(), "interstitialLoadFailed", text, true});
    events().interstitialLoadFailed.raise(text);
  }));
  subscriptions_.push_back(in.interstitialClosed.subscribe([this, frame] {
    note_({frame(), "interstitialClosed", "", true});
    events().interstitialClosed.raise();
  }));
  subscriptions_.push_back(in.impression.subscribe([this, frame](const ImpressionData* data) {
    // A null impression is kept as value false with empty text, which lets raiseDue() hand the
    // game a null again.
    note_({frame(), "impression", data ? data->adUnit : "", data != nullptr});
    events().impression.raise(data);
  }));
}

RecordedAdverts::RecordedAdverts(World& world, std::vector<ReplayAdvert> recorded, std::string platformName)
    : world_(world), recorded_(std::move(recorded)), platformName_(std::move(platformName)) {}

RecordedAdverts::~RecordedAdverts() {
  if (!inner_ || subscriptions_.size() != 5) return;
  AdvertEvents& in = inner_->events();
  in.rewarded.unsubscribe(subscriptions_[0]);
  in.rewardedShowFailed.unsubscribe(subscriptions_[1]);
  in.interstitialLoadFailed.unsubscribe(subscriptions_[2]);
  in.interstitialClosed.unsubscribe(subscriptions_[3]);
  in.impression.unsubscribe(subscriptions_[4]);
}

void RecordedAdverts::Init(const std::string& appKey) {
  if (inner_) inner_->Init(appKey);
}

void RecordedAdverts::LoadInterstitial() {
  if (inner_) inner_->LoadInterstitial();
}

// Recording: notes the answer when it changes, with the query's count. Replaying: the answer
// the same query got.
bool RecordedAdverts::answer(const char* event, bool live) const {
  // Counted in both modes, starting at 1, since the count is what matches a replayed query to its
  // recorded one. Though the method is const, one extra call shifts the later answers of that
  // kind.
  const uint64_t query = ++queries_[event];
  if (inner_) {
    auto last = lastAnswers_.find(event);
    if (last == lastAnswers_.end() || last->second != live) note_({world_.time().frameCount, event, "", live, query});
    lastAnswers_[event] = live;
    return live;
  }
  bool value = false;
  // The last matching entry in file order wins. With false noted at query 1 and true at query 40,
  // query 39 gets false and query 40 gets true; before the first entry the answer is false.
  for (const ReplayAdvert& a : recorded_)
    if (a.event == event && a.query <= query) value = a.value;
  return value;
}

bool RecordedAdverts::IsInterstitialReady() const {
  return answer("interstitialReady", inner_ && inner_->IsInterstitialReady());
}

bool RecordedAdverts::IsRewardedVideoAvailable() const {
  return answer("rewardedReady", inner_ && inner_->IsRewardedVideoAvailable());
}

// The game pauses under a full-screen advert: a replay pauses on the same steps.
bool RecordedAdverts::IsShowingFullScreen() const {
  return answer("fullScreen", inner_ && inner_->IsShowingFullScreen());
}

void RecordedAdverts::ShowInterstitial(const std::string& placement) {
  if (inner_) inner_->ShowInterstitial(placement);
}

void RecordedAdverts::ShowRewardedVideo(const std::string& placement) {
  if (inner_) inner_->ShowRewardedVideo(placement);
}

void RecordedAdverts::OnApplicationPause(bool paused) {
  if (inner_) inner_->OnApplicationPause(paused);
}

void RecordedAdverts::raiseDue() {
  // Entries must be in frame order, as the loop stops at the first one still ahead. Noted query
  // answers match no branch below and are just stepped over.
  while (next_ < recorded_.size() && recorded_[next_].frame <= world_.time().frameCount) {
    const ReplayAdvert& a = recorded_[next_++];
    if (a.event == "rewarded")
      events().rewarded.raise(a.text);
    else if (a.event == "rewardedShowFailed")
      events().rewardedShowFailed.raise(a.text);
    else if (a.event == "interstitialLoadFailed")
      events().interstitialLoadFailed.raise(a.text);
    else if (a.event == "interstitialClosed")
      events().interstitialClosed.raise();
    else if (a.event == "impression") {
      // Lives on the stack, so the pointer is good only while the event is being raised.
      ImpressionData data;
      data.adUnit = a.text;
      data.adNetwork = "replay";
      events().impression.raise(a.value ? &data : nullptr);
    }
  }
}

}  // namespace ink
