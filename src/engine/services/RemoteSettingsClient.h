#pragma once
// Remote settings from one address (http://, https://, file:// or a path) that answers with a
// JSON object of key -> number. The fetch runs on a worker thread, but its result lands on a
// step the caller decides (land(), once per step, before the main-thread queue is drained):
// on arrival in a window, a fixed number of steps after the fetch started in a headless run
// (waiting there, at most until the fetch's time-out), or at a recorded step in a replay. So
// the same seed and files give the same game whatever the machine's load. No address means
// the service is unavailable.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/services/MainThreadQueue.h"
#include "engine/services/RemoteSettingsService.h"
#include "engine/services/UrlFetcher.h"

namespace ink {

// When a fetch's result is handed to the game.
struct RemoteLanding {
  enum class Mode {
    OnArrival,   // the first step after the answer came (a window: nothing waits)
    AfterSteps,  // exactly `steps` steps after the fetch started, waiting there for it (headless)
    Recorded,    // at `recordedStep` with the recorded outcome, without asking anyone (replays)
  };
  Mode mode = Mode::OnArrival;
  uint64_t steps = 30;  // AfterSteps: steps from the fetch's start (30 = 0.5 s)
  // AfterSteps: polled while waiting; true gives up at once (the player asked to quit).
  std::function<bool()> stopWaiting;
  // Recorded: the step it landed on, whether it succeeded and the values it brought.
  bool recordedLanded = false;  // false: it never landed in the recording
  uint64_t recordedStep = 0;
  bool recordedOk = false;
  std::map<std::string, double> recordedValues;
};

class RemoteSettingsClient final : public RemoteSettingsService {
 public:
  // Called when a fetch's result lands: the step, whether it succeeded, the values fetched.
  using LandedObserver = std::function<void(uint64_t step, bool ok, const std::map<std::string, double>& values)>;

  RemoteSettingsClient(std::string address, MainThreadQueue& queue, FetchOptions options = {},
                       RemoteLanding landing = {});
  // Cancels a fetch in flight and waits the moment the worker takes to notice, never for a
  // server that does not answer.
  ~RemoteSettingsClient() override;

  void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
  void SetDefaults(std::map<std::string, double> defaults, std::function<void()> done) override;
  void Fetch(double cacheSeconds, std::function<void()> done) override;
  FetchStatus LastFetchStatus() const override;
  void Activate(std::function<void(bool)> done) override;
  double GetNumber(const std::string& key) const override;

  // Main thread, once per step with the step's number, before the queue is drained: hands a
  // finished fetch to the game when the landing says so.
  void land(uint64_t step);
  void setLanding(RemoteLanding landing) { landing_ = std::move(landing); }
  void setLandedObserver(LandedObserver observer) { observer_ = std::move(observer); }
  bool fetching() const { return static_cast<bool>(pendingDone_); }
  // The values of the last successful fetch (a recording started mid-session notes them).
  const std::map<std::string, double>& fetchedValues() const { return fetched_; }

  // Parses a server answer; false for anything but a JSON object. Entries that are not
  // numbers are skipped.
  static bool ParseValues(const std::string& body, std::map<std::string, double>& out, std::string& error);

 private:
  // Shared with the worker thread.
  struct State {
    std::mutex mutex;
    std::condition_variable arrivedSignal;
    bool arrived = false;
    bool ok = false;
    std::string error;
    std::map<std::string, double> fetched;
    std::atomic<bool> cancel{false};
  };
  void startWorker();
  // Waits for the worker until the fetch's time-out; false when it did not answer.
  bool waitForArrival();
  void finish(uint64_t step, bool ok, std::map<std::string, double> values, const std::string& error);

  std::string address_;
  MainThreadQueue& queue_;
  FetchOptions options_;
  RemoteLanding landing_;
  LandedObserver observer_;
  std::shared_ptr<State> state_;
  FetchStatus status_ = FetchStatus::NotFetched;  // main thread
  std::function<void()> pendingDone_;             // the fetch's continuation until it lands
  uint64_t step_ = 0;                             // the last step land() saw
  uint64_t fetchStep_ = 0;                        // the step the fetch started on
  std::chrono::steady_clock::time_point fetchDeadline_;
  std::map<std::string, double> fetched_;   // main thread: the last successful fetch
  std::map<std::string, double> defaults_;  // main thread
  std::map<std::string, double> active_;    // main thread
  std::thread worker_;
};

}  // namespace ink
