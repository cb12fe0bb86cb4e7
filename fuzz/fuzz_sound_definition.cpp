// Feeds arbitrary bytes to the sound-recipe reader. A recipe it accepts is rendered when it
// is short (long ones are fine but would slow the search), and must give finite samples.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/audio/AudioAssetError.h"
#include "engine/audio/AudioJsonReader.h"
#include "engine/audio/Synth.h"
#include "engine/audio/SynthJson.h"

namespace {
constexpr double kLongestRendered = 0.25;  // seconds
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  ink::SoundRecipe recipe;
  try {
    const auto j = ink::AudioJsonReader::parseText(text, "fuzz.json");
    recipe = ink::parseRecipe(j, "fuzz", ink::AudioJsonReader("fuzz.json"));
  } catch (const ink::AudioAssetError&) {
    return 0;  // refused with the file and field named: what the game logs
  }
  if (ink::Synth::recipeSeconds(recipe) > kLongestRendered) return 0;
  ink::PcmBuffer pcm = ink::Synth::render(recipe);
  for (float s : pcm.samples) fuzz::check(std::isfinite(s));
  return 0;
}
