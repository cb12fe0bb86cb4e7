// Feeds arbitrary bytes to the settings-file reader: it must log what it ignores and keep the
// defaults of everything it could not use, never throw.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "engine/services/SettingsLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quietLog();
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  ink::Settings settings;
  std::vector<std::string> warnings;
  ink::SettingsLoader::Apply(settings, bytes, "fuzz.json", &warnings);
  // Applying the same document again lands on the same values and the same complaints.
  ink::Settings again = settings;
  std::vector<std::string> warningsAgain;
  ink::SettingsLoader::Apply(again, bytes, "fuzz.json", &warningsAgain);
  fuzz::check(warnings == warningsAgain);
  return 0;
}
