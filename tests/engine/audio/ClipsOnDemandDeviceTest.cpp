#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipsOnDemandDevice.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/AssetFolder.h"
#include "engine/core/World.h"
#include "game/audio/GameAudio.h"

namespace ink {
namespace {

PcmBuffer framesOfSilence(size_t frames) {
  PcmBuffer pcm;
  pcm.resizeFrames(frames);
  return pcm;
}

// Every question about a clip has the made clips delivered first; music and time go through.
TEST(ClipsOnDemandDevice, EveryClipQuestionDeliversFirst) {
  SilentAudioDevice inner;
  int deliveries = 0;
  ClipsOnDemandDevice device(inner, [&] {
    if (deliveries++ == 0) inner.registerClip("hit", framesOfSilence(4410));
  });
  EXPECT_DOUBLE_EQ(device.clipLength("hit"), 0.1);
  EXPECT_TRUE(device.hasClip("hit"));
  EXPECT_NE(device.playOneShot("hit"), kNoSound);
  EXPECT_EQ(deliveries, 3);
  // A clip registered by the game after the workers' is its own, not replaced by theirs.
  device.registerClip("hit", framesOfSilence(441));
  EXPECT_DOUBLE_EQ(device.clipLength("hit"), 0.01);
  device.registerTrack("song", framesOfSilence(44100));
  EXPECT_TRUE(device.hasTrack("song"));
  EXPECT_EQ(deliveries, 5);
}

// However far the clip workers have got when the game first asks, it sees every clip at its
// full length: the same as a bank made before anything else ran.
TEST(ClipsOnDemandDevice, AnswersDoNotDependOnWhenTheClipsAreMade) {
  const std::string assets = findAssetFolder();
  const SoundBank reference = SoundBank::load(assets + "/sounds", game::kGameClipNames);
  ASSERT_TRUE(reference.failures().empty());
  for (bool waitForWorkers : {false, true}) {
    SCOPED_TRACE(waitForWorkers ? "asked after the workers finished" : "asked at once");
    auto audio = AudioSystem::create(true, "", assets, game::gameAudioCatalogue());
    World world;
    audio->attach(world);
    while (waitForWorkers && !audio->assets().clipsReady()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    world.step();
    for (std::string_view clip : game::kGameClipNames)
      EXPECT_DOUBLE_EQ(audio->device().clipLength(clip), reference.find(clip)->seconds()) << clip;
    world.shutdown();
  }
}

}  // namespace
}  // namespace ink
