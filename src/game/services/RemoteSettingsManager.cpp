/*
 * Fetches two numbers from the remote settings service through a chain of callbacks: dependency
 * check, defaults, fetch, activate, read back. Each stage starts the next from its callback and
 * records itself in state_; a failed check or fetch ends the chain at Stopped with the fields
 * unchanged. Since the object may be gone when a callback arrives, each one tests a shared alive
 * flag first.
 */
#include "game/services/RemoteSettingsManager.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/services/RemoteSettingsService.h"
#include "game/state/SingletonClaim.h"

namespace game {

RemoteSettingsManager::~RemoteSettingsManager() {
  *alive_ = false;
  // Cleared only if it points here, so a destroyed duplicate does not unseat the real holder.
  if (singleton == this) singleton = nullptr;
}

void RemoteSettingsManager::Awake() { ClaimSingleton(singleton, *this); }

void RemoteSettingsManager::OnDestroy() {
  *alive_ = false;
  if (singleton == this) singleton = nullptr;
}

void RemoteSettingsManager::Start() {
  // A duplicate that lost the claim in Awake must not start a second fetch.
  if (singleton != this) return;
  ink::RemoteSettingsService* s = world().service<ink::RemoteSettingsService>();
  if (!s) {
    ink::logLine("remote settings: dependencies unavailable (no service)");
    state_ = State::Stopped;
    return;
  }
  // Callbacks hold the flag weakly: an expired pointer means the object was freed, a false value
  // that it was destroyed but still exists. Either way they return before touching a member.
  std::weak_ptr<bool> alive = alive_;
  s->CheckAndFixDependencies([this, s, alive](ink::DependencyStatus status) {
    if (alive.expired() || !*alive.lock()) return;
    state_ = State::DependencyChecked;
    if (status != ink::DependencyStatus::Available) {
      ink::logLine(std::string("remote settings: dependencies ") + ink::ToString(status));
      state_ = State::Stopped;
      return;
    }
    std::map<std::string, double> defaults = {
        {key_ab_interstitial_ad, static_cast<double>(ab_interstitial_ad_)},
        {key_ab_interstitial_ad_19_01, static_cast<double>(ab_interstitial_ad_19_01_)}};
    s->SetDefaults(std::move(defaults), [this, alive] {
      if (alive.expired() || !*alive.lock()) return;
      state_ = State::DefaultsSet;
      FetchDataAsync();
    });
  });
}

void RemoteSettingsManager::FetchDataAsync() {
  ink::RemoteSettingsService* s = world().service<ink::RemoteSettingsService>();
  if (!s) return;
  state_ = State::Fetching;
  std::weak_ptr<bool> alive = alive_;
  s->Fetch(0.0, [this, alive] {
    if (alive.expired() || !*alive.lock()) return;
    FetchComplete();
  });
}

void RemoteSettingsManager::FetchComplete() {
  ink::RemoteSettingsService* s = world().service<ink::RemoteSettingsService>();
  if (!s || s->LastFetchStatus() != ink::FetchStatus::Success) {
    state_ = State::Stopped;
    return;
  }
  std::weak_ptr<bool> alive = alive_;
  s->Activate([this, s, alive](bool) {
    if (alive.expired() || !*alive.lock()) return;
    // Stored as integers by dropping the fraction: 2.9 becomes 2.
    auto toInt = [](double v) {
      // NaN and infinities become 0. Larger values are clamped before the cast, because converting
      // a double outside the int range is undefined: 3e9 gives 2147483647.
      if (!std::isfinite(v)) return 0;
      v = std::trunc(v);
      if (v > 2147483647.0) return 2147483647;
      // Written as a subtraction because 2147483648 alone does not fit an int.
      if (v < -2147483648.0) return static_cast<int>(-2147483647 - 1);
      return static_cast<int>(v);
    };
    ab_interstitial_ad_ = toInt(s->GetNumber(key_ab_interstitial_ad));
    ab_interstitial_ad_19_01_ = toInt(s->GetNumber(key_ab_interstitial_ad_19_01));
    state_ = State::Activated;
  });
}

}  // namespace game
