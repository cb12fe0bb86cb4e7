#pragma once
// Remote settings: numbers by key, fetched from a server, that change game behaviour per
// player group. Every asynchronous step completes on the main thread.
#include <functional>
#include <map>
#include <string>

namespace ink {

enum class DependencyStatus { Available, UnavailableNotConfigured, UnavailableOther };
enum class FetchStatus { NotFetched, Pending, Success, Failure };

const char* ToString(DependencyStatus s);
const char* ToString(FetchStatus s);

class RemoteSettingsService {
 public:
  virtual ~RemoteSettingsService() = default;
  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
  virtual void SetDefaults(std::map<std::string, double> defaults, std::function<void()> done) = 0;
  // cacheSeconds 0 always asks the server.
  virtual void Fetch(double cacheSeconds, std::function<void()> done) = 0;
  virtual FetchStatus LastFetchStatus() const = 0;
  // Makes the last successful fetch the active values; `done(true)` when anything changed.
  virtual void Activate(std::function<void(bool)> done) = 0;
  // Active value, else default, else 0.
  virtual double GetNumber(const std::string& key) const = 0;
};

}  // namespace ink
