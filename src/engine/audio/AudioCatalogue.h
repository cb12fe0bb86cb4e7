#pragma once
// The sound clips and music tracks a game ships, by name: the game hands its catalogue to the
// engine (Engine::useAudioCatalogue, from its install hook). Recipe files are
// assets/sounds/<stem>.json and assets/music/<stem>.json (ClipNames.h maps a name to its stem).
#include <string>
#include <string_view>
#include <vector>

namespace ink {

struct AudioCatalogue {
  std::vector<std::string> clips;
  std::vector<std::string> tracks;  // made in this order: the first scene's track first

  static std::vector<std::string_view> views(const std::vector<std::string>& names) {
    return {names.begin(), names.end()};
  }
};

}  // namespace ink
