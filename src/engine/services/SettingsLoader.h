#pragma once
// Settings come in layers: built-in defaults, the shipped assets/settings.json, the user's
// settings.json in the data folder, then an explicit --settings FILE; each layer overrides
// only the keys it holds. Unknown keys and bad values are reported (with the key, never a
// secret's value) and the bad value leaves the layer below in force.
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/Settings.h"

namespace ink {

struct SettingsSources {
  std::string shippedPath;   // defaults shipped with the game; empty = none
  std::string userPath;      // the user's file; silently skipped when missing
  std::string explicitPath;  // given on the command line; empty = none
};

class SettingsLoader {
 public:
  // Every warning is also written as a log line.
  static Settings Load(const SettingsSources& sources, std::vector<std::string>* warnings = nullptr);
  // Applies one layer; `source` names it in the warnings.
  static void Apply(Settings& settings, std::string_view jsonText, const std::string& source,
                    std::vector<std::string>* warnings = nullptr);
  static std::string ShippedPath();  // settings.json of the asset folder found at run time
};

}  // namespace ink
