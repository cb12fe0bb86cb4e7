#include <benchmark/benchmark.h>

#include "engine/audio/ClipNames.h"
#include "engine/audio/Sequencer.h"
#include "engine/audio/SongJson.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/Synth.h"
#include "engine/audio/SynthJson.h"

namespace ink {
namespace {

// Loading and synthesising all 25 game clips, as at start-up.
void BM_SynthesiseAllClips(benchmark::State& state) {
  for (auto _ : state) {
    SoundBank bank = SoundBank::loadGameClips();
    benchmark::DoNotOptimize(bank);
  }
}
BENCHMARK(BM_SynthesiseAllClips)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same on one thread, for a phone with few free cores.
void BM_SynthesiseAllClipsOneThread(benchmark::State& state) {
  const std::string dir = std::string(INKBLADE_ASSET_DIR) + "/sounds";
  for (auto _ : state) {
    for (std::string_view name : kGameClipNames) {
      PcmBuffer pcm = Synth::render(loadRecipe(dir, std::string(name)));
      benchmark::DoNotOptimize(pcm.samples.data());
    }
  }
}
BENCHMARK(BM_SynthesiseAllClipsOneThread)->Unit(benchmark::kMillisecond);

// Rendering one music track to its seamless loop.
void BM_RenderMusicTrack(benchmark::State& state) {
  const std::string name(kMusicTracks[static_cast<size_t>(state.range(0))]);
  const Song song = loadSong(std::string(INKBLADE_ASSET_DIR) + "/music", name);
  state.SetLabel(name);
  for (auto _ : state) {
    PcmBuffer pcm = Sequencer::render(song);
    benchmark::DoNotOptimize(pcm.samples.data());
  }
}
BENCHMARK(BM_RenderMusicTrack)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ink
