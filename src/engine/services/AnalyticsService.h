#pragma once
// Analytics: named events with string parameters, in the order given.
#include <string>
#include <utility>
#include <vector>

namespace ink {

using AnalyticsParams = std::vector<std::pair<std::string, std::string>>;

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  virtual void LogEvent(const std::string& name, const AnalyticsParams& params) = 0;
};

}  // namespace ink
