#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/app/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/audio/GameAudio.h"

namespace ink {
namespace {

// The shipped sounds and music are the game's: its catalogue names them.
using game::kGameClipNames;
using game::kMusicTracks;

// Headless, the music only keeps time: every track arrives (title first) without measuring, and
// the data folder gets no cache.
TEST(AudioSystem, HeadlessRunHearsTheGameWithoutACache) {
  // Its own folder: ctest runs tests side by side.
  const auto dataDir =
      std::filesystem::temp_directory_path() / ("inkblade_audio_system_cache_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dataDir);
  {
    auto audio = AudioSystem::create(true, dataDir.string(), findAssetFolder(), game::gameAudioCatalogue());
    EXPECT_TRUE(audio->silent());
    for (std::string_view clip : kGameClipNames) EXPECT_GT(audio->device().clipLength(clip), 0.0) << clip;

    World world;
    audio->attach(world);
    ASSERT_EQ(world.service<AudioDevice>(), &audio->device());
    GameObject& obj = world.create("Audio");
    AudioSource& music = obj.AddComponent<AudioSource>();
    music.loop = true;
    music.clip = "gameplay1";
    music.Play();
    AudioSource& fx = obj.AddComponent<AudioSource>();
    fx.PlayOneShot("Blood");
    EXPECT_TRUE(fx.isPlaying());

    audio->assets().waitForMusic(audio->device());
    EXPECT_TRUE(audio->device().music().isPlaying());
    for (int i = 0; i < 60; ++i) world.step();  // one second: the music runs, the hit is over
    EXPECT_NEAR(audio->device().music().position(), 1.0, 0.02);
    EXPECT_FALSE(fx.isPlaying());
    for (std::string_view track : kMusicTracks) EXPECT_TRUE(audio->device().hasTrack(track)) << track;
    const auto& arrivals = audio->assets().arrivals();
    ASSERT_EQ(arrivals.size(), kMusicTracks.size());
    // The title comes first unless the track asked for above got ahead of it (it may: a
    // requested track jumps the queue if the worker has not started the title yet).
    EXPECT_TRUE(arrivals[0].track == "title" || arrivals[0].track == "gameplay1") << arrivals[0].track;
    for (const MusicArrival& a : arrivals) EXPECT_FALSE(a.fromCache) << a.track;
    world.shutdown();
  }
  EXPECT_FALSE(std::filesystem::exists(AudioSystem::musicCacheDir(dataDir.string())));
  std::filesystem::remove_all(dataDir);
}

// Headless, every track lands on the first step, whenever the worker finishes it: a run never
// depends on the machine's speed.
TEST(AudioSystem, HeadlessMusicLandsOnTheFirstStep) {
  auto audio = AudioSystem::create(true, "", findAssetFolder(), game::gameAudioCatalogue());
  World world;
  audio->attach(world);
  EXPECT_FALSE(audio->assets().allMusicDelivered());  // the worker has barely begun
  world.step();
  EXPECT_TRUE(audio->assets().allMusicDelivered());
  for (std::string_view track : kMusicTracks) EXPECT_TRUE(audio->device().hasTrack(track)) << track;
  world.shutdown();
}

// A headless engine without a data folder gets a temporary one, removed on quit even while the
// fights' music is still on its way.
TEST(AudioSystem, HeadlessEngineTakesItsTemporaryFolderAlong) {
  std::filesystem::path dataDir;
  {
    Engine engine;
    engine.useAudioCatalogue(game::gameAudioCatalogue());
    engine.loadAudio();
    dataDir = engine.platform.dataDir();
    AudioAssets& assets = engine.audio->assets();
    while (assets.arrivals().empty()) {
      engine.step();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(assets.arrivals()[0].track, "title");
    EXPECT_TRUE(std::filesystem::exists(dataDir));
  }
  EXPECT_FALSE(std::filesystem::exists(dataDir));
}

// The engine knows no clip of its own: what plays is the catalogue the game hands it, whether
// it comes before the audio is loaded or after.
TEST(AudioSystem, PlaysTheCatalogueItIsHandedBeforeOrAfterLoading) {
  const auto dir = std::filesystem::temp_directory_path() / ("inkblade_audio_catalogue_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "sounds");
  std::ofstream(dir / "sounds" / "knock.json") << R"({"voices": [{}]})";
  for (bool handedFirst : {true, false}) {
    SCOPED_TRACE(handedFirst ? "handed before loading" : "handed after loading");
    EngineConfig config;
    config.headless = true;
    config.assetDir = dir.string();
    Engine engine(config);
    if (handedFirst) engine.useAudioCatalogue({{"knock"}, {}});
    engine.loadAudio();
    if (!handedFirst) {
      EXPECT_EQ(engine.audio->device().clipLength("knock"), 0.0) << "nothing before the game names it";
      engine.useAudioCatalogue({{"knock"}, {}});
    }
    EXPECT_GT(engine.audio->device().clipLength("knock"), 0.0);
    EXPECT_EQ(engine.audio->device().clipLength("Blood"), 0.0) << "no game clip it was not handed";
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace ink
