#pragma once
// Every sound-effect clip of the game, synthesised from its recipe file once at start-up.
#include <atomic>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioAssetError.h"
#include "engine/audio/PcmBuffer.h"

namespace ink {

class SoundBank {
 public:
  // Loads <dir>/<stem>.json for each name and renders it. A missing or damaged recipe leaves
  // that clip out and is kept in failures() (file, field, what is wrong); the rest still load.
  // When `cancel` turns true no further clip is started (the bank is then not to be used).
  static SoundBank load(const std::string& dir, std::span<const std::string_view> names,
                        const std::atomic<bool>* cancel = nullptr);

  const PcmBuffer* find(std::string_view name) const;
  const std::map<std::string, PcmBuffer, std::less<>>& clips() const { return clips_; }
  // One entry per clip that could not be made, in the order of the names asked for.
  const std::vector<AudioAssetError>& failures() const { return failures_; }

 private:
  std::map<std::string, PcmBuffer, std::less<>> clips_;
  std::vector<AudioAssetError> failures_;
};

}  // namespace ink
