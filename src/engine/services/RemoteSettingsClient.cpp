/*
 * Fetches numbers on a worker thread and hands them to the main thread at a step that land()
 * picks. Fetch() keeps the continuation in pendingDone_ and starts the worker, which writes its
 * outcome into a mutex-guarded State; land() copies it out, and finish() sets the status, tells
 * the observer and posts the continuation. The worker touches just State and its own copies of the
 * address and options, so the other members need no lock. Fetched values stay apart from those
 * GetNumber() reads until Activate() copies them over.
 */
#include "engine/services/RemoteSettingsClient.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace ink {

const char* ToString(DependencyStatus s) {
  switch (s) {
    case DependencyStatus::Available:
      return "available";
    case DependencyStatus::UnavailableNotConfigured:
      return "unavailable (no remote settings address configured)";
    case DependencyStatus::UnavailableOther:
      return "unavailable";
  }
  return "unknown";
}

const char* ToString(FetchStatus s) {
  switch (s) {
    case FetchStatus::NotFetched:
      return "not fetched";
    case FetchStatus::Pending:
      return "pending";
    case FetchStatus::Success:
      return "success";
    case FetchStatus::Failure:
      return "failure";
  }
  return "unknown";
}

RemoteSettingsClient::RemoteSettingsClient(std::string address, MainThreadQueue& queue, FetchOptions options,
                                           RemoteLanding landing)
    : address_(std::move(address)), queue_(queue), options_(options), landing_(std::move(landing)) {}

RemoteSettingsClient::~RemoteSettingsClient() {
  // Cancelled, the worker gives up within a poll (files) or libcurl's next progress call, so
  // the join is short even for a server that never answers; a detached worker could still be
  // inside libcurl while the process exits.
  if (state_) state_->cancel = true;
  if (worker_.joinable()) worker_.join();
}

void RemoteSettingsClient::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
  DependencyStatus s = address_.empty() ? DependencyStatus::UnavailableNotConfigured : DependencyStatus::Available;
  // A replay of a session whose fetch landed knows the outcome without an address.
  if (landing_.mode == RemoteLanding::Mode::Recorded && landing_.recordedLanded) s = DependencyStatus::Available;
  queue_.post([done = std::move(done), s] {
    if (done) done(s);
  });
}

void RemoteSettingsClient::SetDefaults(std::map<std::string, double> defaults, std::function<void()> done) {
  defaults_ = std::move(defaults);
  queue_.post([done = std::move(done)] {
    if (done) done();
  });
}

bool RemoteSettingsClient::ParseValues(const std::string& body, std::map<std::string, double>& out,
                                       std::string& error) {
  // With exceptions turned off, bad JSON comes back as a discarded value instead of throwing.
  auto doc = nlohmann::json::parse(body, nullptr, false);
  if (doc.is_discarded()) {
    error = "the answer is not JSON";
    return false;
  }
  if (!doc.is_object()) {
    error = "the answer is not a JSON object";
    return false;
  }
  // Cleared only once the answer is known to be an object, so a rejected one leaves `out` as it
  // was. {"a":1.5,"b":"x"} then yields just a = 1.5.
  out.clear();
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    if (it.value().is_number() && std::isfinite(it.value().get<double>())) out[it.key()] = it.value().get<double>();
  }
  return true;
}

void RemoteSettingsClient::Fetch(double, std::function<void()> done) {
  // Every fetch asks the server: nothing is cached between runs. A fetch still in flight is
  // given up (its answer would land on a step nobody chose).
  if (state_) state_->cancel = true;
  // startWorker() assigns to worker_, and assigning over a joinable std::thread terminates the
  // process, so the old thread is joined first.
  if (worker_.joinable()) worker_.join();
  state_.reset();
  // pendingDone_ doubles as the mark of a fetch in flight, so a null `done` becomes an empty
  // lambda; left null, land() would ignore the fetch.
  pendingDone_ = done ? std::move(done) : [] {};
  fetchStep_ = step_;
  status_ = FetchStatus::Pending;
  if (landing_.mode == RemoteLanding::Mode::Recorded) return;
  if (address_.empty()) {
    finish(step_, false, {}, "no address");
    return;
  }
  fetchDeadline_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(options_.totalTimeoutMs);
  startWorker();
}

void RemoteSettingsClient::startWorker() {
  state_ = std::make_shared<State>();
  worker_ = std::thread([state = state_, address = address_, options = options_]() mutable {
    // The flag lives in State, which the captured shared_ptr keeps alive for as long as the worker
    // runs.
    options.cancel = &state->cancel;
    FetchResult r = FetchUrl(address, options);
    std::map<std::string, double> values;
    std::string error = r.error;
    bool ok = r.ok && ParseValues(r.body, values, error);
    // Locked only after the download and the parsing, so land() never waits on this mutex for the
    // network.
    std::lock_guard<std::mutex> lock(state->mutex);
    state->arrived = true;
    state->ok = ok;
    state->error = error;
    state->fetched = std::move(values);
    state->arrivedSignal.notify_all();
  });
}

// Wakes at least about every 20 ms to look at stopWaiting and the deadline. The deadline counts
// from Fetch(), so steps already played use up part of it.
bool RemoteSettingsClient::waitForArrival() {
  std::unique_lock<std::mutex> lock(state_->mutex);
  while (!state_->arrived) {
    if (landing_.stopWaiting && landing_.stopWaiting()) return false;
    if (std::chrono::steady_clock::now() >= fetchDeadline_) return false;
    state_->arrivedSignal.wait_for(lock, std::chrono::milliseconds(20));
  }
  return true;
}

void RemoteSettingsClient::land(uint64_t step) {
  step_ = step;
  if (!pendingDone_) return;
  if (landing_.mode == RemoteLanding::Mode::Recorded) {
    if (step >= landing_.recordedStep)
      finish(step, landing_.recordedOk, landing_.recordedValues, "failed when recorded");
    return;
  }
  if (!state_) return;
  if (landing_.mode == RemoteLanding::Mode::AfterSteps) {
    // With steps = 30, a fetch started on step 100 lands on the first call with step 130 or later.
    if (step < fetchStep_ + landing_.steps) return;
    if (!waitForArrival()) {
      state_->cancel = true;
      finish(step, false, {}, "no answer within " + std::to_string(options_.totalTimeoutMs / 1000) + " s");
      return;
    }
  }
  // Copied out under the lock so that finish(), which calls the observer and logs, runs without
  // holding it.
  bool arrived = false, ok = false;
  std::string error;
  std::map<std::string, double> values;
  {
    std::lock_guard<std::mutex> lock(state_->mutex);
    arrived = state_->arrived;
    ok = state_->ok;
    error = state_->error;
    values = state_->fetched;
  }
  if (!arrived) return;
  finish(step, ok, std::move(values), error);
}

void RemoteSettingsClient::finish(uint64_t step, bool ok, std::map<std::string, double> values,
                                  const std::string& error) {
  status_ = ok ? FetchStatus::Success : FetchStatus::Failure;
  // A failed fetch leaves the values of the last successful one in place.
  if (ok) fetched_ = values;
  if (observer_) observer_(step, ok, values);
  if (!ok) logLine("remote settings: fetch failed: " + error);
  queue_.post(std::move(pendingDone_));
  // A moved-from std::function is in an unspecified state; the explicit null is what makes
  // fetching() false.
  pendingDone_ = nullptr;
}

FetchStatus RemoteSettingsClient::LastFetchStatus() const { return status_; }

void RemoteSettingsClient::Activate(std::function<void(bool)> done) {
  bool changed = false;
  // After a failed fetch, or during one still pending, the active values stay and `done` gets
  // false.
  if (status_ == FetchStatus::Success) {
    changed = active_ != fetched_;
    active_ = fetched_;
  }
  queue_.post([done = std::move(done), changed] {
    if (done) done(changed);
  });
}

double RemoteSettingsClient::GetNumber(const std::string& key) const {
  if (auto it = active_.find(key); it != active_.end()) return it->second;
  if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
  return 0.0;
}

}  // namespace ink
