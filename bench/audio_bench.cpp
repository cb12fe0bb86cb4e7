#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "BuildPaths.h"
#include "StartToFirstFrame.h"
#include "engine/app/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipNames.h"
#include "engine/audio/Sequencer.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/audio/SongJson.h"
#include "engine/audio/SongStream.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/Synth.h"
#include "engine/audio/SynthJson.h"
#include "engine/core/AssetFolder.h"
#include "engine/render/OffscreenTarget.h"
#include "game/Game.h"
#include "game/audio/GameAudio.h"

namespace ink {
namespace {

// The shipped sounds and music are the game's: its catalogue names them.
using game::kGameClipNames;
using game::kMusicTracks;

// Loading and synthesising all 25 game clips, as at start-up.
void BM_SynthesiseAllClips(benchmark::State& state) {
  for (auto _ : state) {
    SoundBank bank = SoundBank::load(findAssetFolder() + "/sounds", kGameClipNames);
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

// Ten seconds of a track made as the speakers play it (int16 pieces of 2048 frames): the time
// divided by 10 s is the share of a core the music takes.
void BM_StreamMusicTenSeconds(benchmark::State& state) {
  const std::string name(kMusicTracks[static_cast<size_t>(state.range(0))]);
  auto song = std::make_shared<const Song>(loadSong(findAssetFolder() + "/music", name));
  state.SetLabel(name);
  std::vector<int16_t> piece(2048 * kAudioChannels);
  for (auto _ : state) {
    SongStream stream(song, 0.5f);
    for (size_t done = 0; done < size_t{10} * kAudioSampleRate; done += 2048) stream.render(piece.data(), 2048);
    benchmark::DoNotOptimize(piece.data());
  }
}
BENCHMARK(BM_StreamMusicTenSeconds)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ink

namespace ink {
namespace {

// A data folder of its own for the start-up measurements below, removed afterwards.
struct BenchDataDir {
  std::filesystem::path path = std::filesystem::temp_directory_path() / "inkblade_audio_bench_data";
  BenchDataDir() { std::filesystem::remove_all(path); }
  ~BenchDataDir() { std::filesystem::remove_all(path); }
};

// The game's start up to its first drawn frame, as in BM_ColdStartToFirstFrame, but with a
// data folder that lives across iterations. range(0) = 0: the music cache is emptied before
// every start (a first start); 1: it was filled beforehand (every later start).
void BM_StartToFirstFrameMusicCache(benchmark::State& state) {
  const bool warm = state.range(0) == 1;
  state.SetLabel(warm ? "second start (cache filled)" : "first start (cache empty)");
  BenchDataDir data;
  EngineConfig config;
  config.dataDir = data.path.string();
  if (warm) {
    Engine primer(config);
    primer.useAudioCatalogue(game::gameAudioCatalogue());
    primer.loadAudio();
    primer.audio->assets().waitForMusic(primer.audio->device());
  }
  GameHooks hooks = ::game::hooks();
  for (auto _ : state) {
    state.PauseTiming();
    if (!warm) std::filesystem::remove_all(AudioSystem::musicCacheDir(config.dataDir));
    state.ResumeTiming();
    auto game = bench::startToFirstFrame(hooks, config, true);
    bench::stopUntimed(state, game);
  }
}
BENCHMARK(BM_StartToFirstFrameMusicCache)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

std::unique_ptr<AudioSystem> levelledAudio(const std::string& dataDir) {
  return std::make_unique<AudioSystem>(
      std::make_unique<SilentAudioDevice>(),
      AudioAssets::of(game::gameAudioCatalogue(), findAssetFolder(), AudioSystem::musicCacheDir(dataDir), true));
}

// From creating the audio until the title theme is on the device (the first scene's music),
// and until all four tracks are; range(0) as above. The tracks are levelled as for the
// speakers (a silent device would not need it), on a silent device so no output is needed.
void BM_MusicReadyAfterStart(benchmark::State& state) {
  const bool warm = state.range(0) == 1;
  state.SetLabel(warm ? "second start (cache filled)" : "first start (cache empty)");
  BenchDataDir data;
  const std::string dataDir = data.path.string();
  if (warm) {
    auto primer = levelledAudio(dataDir);
    primer->assets().waitForMusic(primer->device());
  }
  double titleSum = 0.0, allSum = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!warm) std::filesystem::remove_all(AudioSystem::musicCacheDir(dataDir));
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    auto audio = levelledAudio(dataDir);
    double title = -1.0;
    while (!audio->assets().allMusicDelivered()) {
      audio->update(0.001);
      if (title < 0.0 && audio->device().hasTrack("title")) {
        title = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (title < 0.0) title = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    titleSum += title;
    allSum += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["title_ms"] = 1000.0 * titleSum / static_cast<double>(state.iterations());
  state.counters["all_ms"] = 1000.0 * allSum / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MusicReadyAfterStart)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
}  // namespace ink
