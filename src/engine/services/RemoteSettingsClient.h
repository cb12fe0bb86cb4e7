#pragma once
// Remote settings from one address (http://, https://, file:// or a path) that answers with a
// JSON object of key -> number. The fetch runs on a worker thread; its continuation and those
// of every other step are posted to the main-thread queue. No address means the service is
// unavailable.
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/services/MainThreadQueue.h"
#include "engine/services/RemoteSettingsService.h"
#include "engine/services/UrlFetcher.h"

namespace ink {

class RemoteSettingsClient final : public RemoteSettingsService {
 public:
  RemoteSettingsClient(std::string address, MainThreadQueue& queue, FetchOptions options = {});
  ~RemoteSettingsClient() override;  // waits for a fetch in flight (bounded by its time-outs)

  void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
  void SetDefaults(std::map<std::string, double> defaults, std::function<void()> done) override;
  void Fetch(double cacheSeconds, std::function<void()> done) override;
  FetchStatus LastFetchStatus() const override;
  void Activate(std::function<void(bool)> done) override;
  double GetNumber(const std::string& key) const override;

  // Parses a server answer; false for anything but a JSON object. Entries that are not
  // numbers are skipped.
  static bool ParseValues(const std::string& body, std::map<std::string, double>& out, std::string& error);

 private:
  // Shared with the worker so a late fetch never touches a destroyed client.
  struct State {
    std::mutex mutex;
    FetchStatus status = FetchStatus::NotFetched;
    std::map<std::string, double> fetched;
  };
  std::string address_;
  MainThreadQueue& queue_;
  FetchOptions options_;
  std::shared_ptr<State> state_ = std::make_shared<State>();
  std::map<std::string, double> defaults_;  // main thread
  std::map<std::string, double> active_;    // main thread
  std::thread worker_;
};

}  // namespace ink
