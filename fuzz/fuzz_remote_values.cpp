// Feeds arbitrary bytes to the remote-settings body reader: a body it accepts gives finite
// numbers only, one it refuses says why and gives none.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "FuzzSupport.h"
#include "engine/services/RemoteSettingsClient.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quietLog();
  const std::string body(reinterpret_cast<const char*>(data), size);
  std::map<std::string, double> values;
  std::string error;
  const bool ok = ink::RemoteSettingsClient::ParseValues(body, values, error);
  if (ok) {
    for (const auto& [key, value] : values) fuzz::check(std::isfinite(value));
  } else {
    fuzz::check(!error.empty());
  }
  return 0;
}
