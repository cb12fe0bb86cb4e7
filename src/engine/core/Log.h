#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace ink {

// Plain log lines without levels, as the game writes them. Tests may capture them.
void logLine(std::string_view line);
// Replaces the sink (nullptr restores stderr). Returns the previous sink.
std::function<void(std::string_view)> setLogSink(std::function<void(std::string_view)> sink);

}  // namespace ink
