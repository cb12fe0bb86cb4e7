#pragma once
// Every sound-effect clip of the game, synthesised from its recipe file once at start-up.
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/audio/PcmBuffer.h"

namespace ink {

class SoundBank {
 public:
  // Loads <dir>/<stem>.json for each name and renders it; throws AudioAssetError.
  static SoundBank load(const std::string& dir, std::span<const std::string_view> names);
  // The game's 25 clips from assets/sounds.
  static SoundBank loadGameClips();

  const PcmBuffer* find(std::string_view name) const;
  const std::map<std::string, PcmBuffer, std::less<>>& clips() const { return clips_; }

 private:
  std::map<std::string, PcmBuffer, std::less<>> clips_;
};

}  // namespace ink
