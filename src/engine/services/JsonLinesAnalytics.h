#pragma once
// Appends each event as one JSON line to a file in the data folder:
//   {"event":"ad_impression_banner","time":"2026-12-23T03:45:00Z","params":{"ad_platform":"..."}}
// A line is written whole with one write and flushed, so a crash loses at most the last event
// and never interleaves two.
#include <functional>
#include <memory>
#include <string>

#include "engine/save/FileSystem.h"
#include "engine/services/AnalyticsService.h"

namespace ink {

class JsonLinesAnalytics final : public AnalyticsService {
 public:
  using ClockFn = std::function<std::string()>;  // ISO 8601 UTC time of the event

  explicit JsonLinesAnalytics(std::string path, std::shared_ptr<FileSystem> fs = MakePosixFileSystem());
  void LogEvent(const std::string& name, const AnalyticsParams& params) override;
  void setClock(ClockFn clock) { clock_ = std::move(clock); }
  const std::string& path() const { return path_; }
  static std::string FormatLine(const std::string& name, const AnalyticsParams& params, const std::string& time);

 private:
  std::string path_;
  std::shared_ptr<FileSystem> fs_;
  ClockFn clock_;
  bool warned_ = false;
};

}  // namespace ink
