#include "engine/audio/SoundBank.h"

#include "engine/audio/ClipNames.h"
#include "engine/audio/Synth.h"
#include "engine/audio/SynthJson.h"

namespace ink {

SoundBank SoundBank::load(const std::string& dir, std::span<const std::string_view> names) {
  SoundBank bank;
  for (std::string_view name : names) {
    const SoundRecipe recipe = loadRecipe(dir, std::string(name));
    bank.clips_.emplace(std::string(name), Synth::render(recipe));
  }
  return bank;
}

SoundBank SoundBank::loadGameClips() {
  return load(std::string(INKBLADE_ASSET_DIR) + "/sounds", kGameClipNames);
}

const PcmBuffer* SoundBank::find(std::string_view name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : &it->second;
}

}  // namespace ink
