/*
 * Sends log lines to a replaceable sink, or to stderr while none is set.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace ink {
namespace {
std::function<void(std::string_view)>& sink() {
  static std::function<void(std::string_view)> s;
  return s;
}
}  // namespace

void logLine(std::string_view line) {
  if (sink()) {
    sink()(line);
    return;
  }
  // The length is passed as precision because a string_view need not end in a null character.
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

std::function<void(std::string_view)> setLogSink(std::function<void(std::string_view)> s) {
  auto old = sink();
  sink() = std::move(s);
  return old;
}

}  // namespace ink
