/*
 * Fetches a map of numbers on a worker thread and keeps it apart from the values in use. Fetch()
 * leaves its result in state_, under the mutex, and GetNumber() does not see it until Activate()
 * copies it to active_. Callbacks go through the queue, so they run when it is drained. The queue
 * is held by reference and must outlive the client.
 */
#include "engine/services/RemoteSettingsClient.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace ink {

const char* ToString(DependencyStatus s) {
  switch (s) {
    case DependencyStatus::Available: return "available";
    case DependencyStatus::UnavailableNotConfigured: return "unavailable (no remote settings address configured)";
    case DependencyStatus::UnavailableOther: return "unavailable";
  }
  return "unknown";
}

const char* ToString(FetchStatus s) {
  switch (s) {
    case FetchStatus::NotFetched: return "not fetched";
    case FetchStatus::Pending: return "pending";
    case FetchStatus::Success: return "success";
    case FetchStatus::Failure: return "failure";
  }
  return "unknown";
}

RemoteSettingsClient::RemoteSettingsClient(std::string address, MainThreadQueue& queue, FetchOptions options)
    : address_(std::move(address)), queue_(queue), options_(options) {}

RemoteSettingsClient::~RemoteSettingsClient() {
  // Destroying a thread that is still joinable would end the program.
  if (worker_.joinable()) worker_.join();
}

void RemoteSettingsClient::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
  // Only looks at whether an address is set; the server is not contacted.
  DependencyStatus s = address_.empty() ? DependencyStatus::UnavailableNotConfigured : DependencyStatus::Available;
  queue_.post([done = std::move(done), s] {
    if (done) done(s);
  });
}

void RemoteSettingsClient::SetDefaults(std::map<std::string, double> defaults, std::function<void()> done) {
  // Replaces the whole earlier set at once, before done runs.
  defaults_ = std::move(defaults);
  queue_.post([done = std::move(done)] {
    if (done) done();
  });
}

bool RemoteSettingsClient::ParseValues(const std::string& body, std::map<std::string, double>& out,
                                       std::string& error) {
  // Parsing without exceptions reports bad text as a discarded value, which matters because this
  // runs on the worker thread.
  auto doc = nlohmann::json::parse(body, nullptr, false);
  if (doc.is_discarded()) {
    error = "the answer is not JSON";
    return false;
  }
  if (!doc.is_object()) {
    error = "the answer is not a JSON object";
    return false;
  }
  // Cleared only after both checks, so a refused answer leaves out as it was.
  out.clear();
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    // For {"a": 1, "b": "x", "c": true} only a is kept.
    if (it.value().is_number() && std::isfinite(it.value().get<double>())) out[it.key()] = it.value().get<double>();
  }
  return true;
}

void RemoteSettingsClient::Fetch(double, std::function<void()> done) {
  // Every fetch asks the server: nothing is cached between runs.
  if (worker_.joinable()) worker_.join();
  if (address_.empty()) {
    {
      std::lock_guard<std::mutex> lock(state_->mutex);
      state_->status = FetchStatus::Failure;
    }
    queue_.post([done = std::move(done)] {
      if (done) done();
    });
    return;
  }
  {
    std::lock_guard<std::mutex> lock(state_->mutex);
    // Set before the worker starts, so it cannot overwrite the worker's result.
    state_->status = FetchStatus::Pending;
  }
  worker_ = std::thread([state = state_, address = address_, options = options_, &queue = queue_,
                         done = std::move(done)]() mutable {
    FetchResult r = FetchUrl(address, options);
    std::map<std::string, double> values;
    std::string error = r.error;
    bool ok = r.ok && ParseValues(r.body, values, error);
    {
      // Status and values change under one lock, so Activate() cannot see Success together with
      // the values of an older fetch.
      std::lock_guard<std::mutex> lock(state->mutex);
      state->status = ok ? FetchStatus::Success : FetchStatus::Failure;
      if (ok) state->fetched = std::move(values);
    }
    queue.post([done = std::move(done), ok, error] {
      if (!ok) logLine("remote settings: fetch failed: " + error);
      if (done) done();
    });
  });
}

FetchStatus RemoteSettingsClient::LastFetchStatus() const {
  std::lock_guard<std::mutex> lock(state_->mutex);
  return state_->status;
}

void RemoteSettingsClient::Activate(std::function<void(bool)> done) {
  bool changed = false;
  {
    std::lock_guard<std::mutex> lock(state_->mutex);
    // While a fetch is pending or after one has failed, the active values stay and done gets
    // false.
    if (state_->status == FetchStatus::Success) {
      changed = active_ != state_->fetched;
      // Copied, not moved, so a second Activate() compares equal and reports no change. The whole
      // map is replaced: a key the server has dropped falls back to its default.
      active_ = state_->fetched;
    }
  }
  queue_.post([done = std::move(done), changed] {
    if (done) done(changed);
  });
}

double RemoteSettingsClient::GetNumber(const std::string& key) const {
  // Presence decides, not the value: an active 0 wins over a default of 5.
  if (auto it = active_.find(key); it != active_.end()) return it->second;
  if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
  return 0.0;
}

}  // namespace ink
