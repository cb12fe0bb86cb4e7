#pragma once
// Shared by the fuzz targets: a quiet log and a check that stops the run with a finding.
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"

namespace fuzz {

inline void quietLog() {
  static const bool quiet = [] {
    ink::setLogSink([](std::string_view) {});
    return true;
  }();
  (void)quiet;
}

// A broken promise of the code under test is a finding, like a crash.
inline void check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace fuzz
