/*
 * Builds one compact JSON object per event and appends it, opening and closing the file each time.
 * A failed append is not retried.
 */
#include "engine/services/JsonLinesAnalytics.h"

#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace ink {
namespace {

std::string IsoNow() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return buf;
}

}  // namespace

JsonLinesAnalytics::JsonLinesAnalytics(std::string path, std::shared_ptr<FileSystem> fs)
    : path_(std::move(path)), fs_(std::move(fs)), clock_(IsoNow) {}

std::string JsonLinesAnalytics::FormatLine(const std::string& name, const AnalyticsParams& params,
                                           const std::string& time) {
  // The ordered type keeps event, time and params in this sequence.
  nlohmann::ordered_json line;
  line["event"] = name;
  line["time"] = time;
  // Starts as an object so that an event without parameters writes {} and not null.
  nlohmann::ordered_json p = nlohmann::ordered_json::object();
  for (const auto& [k, v] : params) p[k] = v;
  line["params"] = std::move(p);
  // Indent -1 keeps the object on one line, and invalid UTF-8 is replaced where dump() would
  // otherwise throw.
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

void JsonLinesAnalytics::LogEvent(const std::string& name, const AnalyticsParams& params) {
  std::string line = FormatLine(name, params, clock_());
  auto file = fs_->openForAppend(path_);
  bool ok = file && file->write(line) && file->flush();
  // close() stands first so that it runs even after a failed write.
  if (file) ok = file->close() && ok;
  if (!ok && !warned_) {
    // One line per run is enough; analytics never disturbs play.
    warned_ = true;
    logLine("analytics: cannot append to " + path_ + "; events are dropped");
  }
}

}  // namespace ink
