#include "engine/audio/SoundBank.h"

#include <algorithm>
#include <future>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "engine/audio/ClipNames.h"
#include "engine/audio/Synth.h"
#include "engine/audio/SynthJson.h"
#include "engine/core/AssetFolder.h"

namespace ink {

namespace {

// One clip's outcome: its samples, or why there are none.
struct ClipResult {
  std::string name;
  std::optional<PcmBuffer> pcm;
  std::optional<AudioAssetError> failure;
};

ClipResult makeClip(const std::string& dir, const std::string& name) {
  ClipResult r{name, std::nullopt, std::nullopt};
  try {
    r.pcm = Synth::render(loadRecipe(dir, name));
  } catch (const AudioAssetError& e) {
    r.failure = e;
  } catch (const std::exception& e) {
    // A value of the wrong JSON type deep in a recipe: the library names the field.
    r.failure = AudioAssetError(clipFileStem(name) + ".json", "(shape)", e.what());
  }
  return r;
}

}  // namespace

SoundBank SoundBank::load(const std::string& dir, std::span<const std::string_view> names,
                          const std::atomic<bool>* cancel) {
  // Clips are independent, so a few workers share them (each takes every k-th name).
  const size_t workers = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 4);
  std::vector<std::future<std::vector<ClipResult>>> parts;
  for (size_t w = 0; w < workers; ++w) {
    parts.push_back(std::async(std::launch::async, [&dir, names, w, workers, cancel] {
      std::vector<ClipResult> done;
      for (size_t i = w; i < names.size() && !(cancel && cancel->load()); i += workers)
        done.push_back(makeClip(dir, std::string(names[i])));
      return done;
    }));
  }
  std::vector<ClipResult> all(names.size());
  for (size_t w = 0; w < workers; ++w) {
    std::vector<ClipResult> part = parts[w].get();
    for (size_t k = 0; k < part.size(); ++k) all[w + k * workers] = std::move(part[k]);
  }
  SoundBank bank;
  for (ClipResult& r : all) {
    if (r.pcm) bank.clips_.emplace(std::move(r.name), std::move(*r.pcm));
    if (r.failure) bank.failures_.push_back(std::move(*r.failure));
  }
  return bank;
}

const PcmBuffer* SoundBank::find(std::string_view name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : &it->second;
}

}  // namespace ink
