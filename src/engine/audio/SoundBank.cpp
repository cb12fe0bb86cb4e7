/*
 * Renders the named clips on a few threads and keeps the results in one map keyed by clip name.
 * Each worker fills a list of its own and only the calling thread merges those lists, so the map
 * needs no lock.
 */
#include "engine/audio/SoundBank.h"

#include <algorithm>
#include <future>
#include <thread>
#include <utility>
#include <vector>

#include "engine/audio/ClipNames.h"
#include "engine/audio/Synth.h"
#include "engine/audio/SynthJson.h"
#include "engine/core/AssetFolder.h"

namespace ink {

SoundBank SoundBank::load(const std::string& dir, std::span<const std::string_view> names) {
  // Clips are independent, so a few workers share them (each takes every k-th name).
  const size_t workers = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 4);
  std::vector<std::future<std::vector<std::pair<std::string, PcmBuffer>>>> parts;
  for (size_t w = 0; w < workers; ++w) {
    // dir is captured by reference, which holds because futures from std::async wait for their
    // thread when destroyed, even if load leaves by an exception.
    parts.push_back(std::async(std::launch::async, [&dir, names, w, workers] {
      std::vector<std::pair<std::string, PcmBuffer>> done;
      for (size_t i = w; i < names.size(); i += workers) {
        const std::string name(names[i]);
        done.emplace_back(name, Synth::render(loadRecipe(dir, name)));
      }
      return done;
    }));
  }
  SoundBank bank;
  for (auto& part : parts) {
    // get() rethrows what its worker threw, so one bad recipe fails the whole load.
    for (auto& [name, pcm] : part.get()) bank.clips_.emplace(std::move(name), std::move(pcm));
  }
  return bank;
}

SoundBank SoundBank::loadGameClips() {
  return load(findAssetFolder() + "/sounds", kGameClipNames);
}

const PcmBuffer* SoundBank::find(std::string_view name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : &it->second;
}

}  // namespace ink
