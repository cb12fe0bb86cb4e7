/*
 * Plays clips and music on a device that makes no sound and checks what it reports as playing,
 * dropped, heard and played so far. Time moves only through tick, so a test can step to either
 * side of a clip's end without waiting. Each test gets a fresh device with two clips and one
 * track, all silent buffers, because only their lengths matter. One-shots compete for the
 * channels, while music runs beside them and takes none.
 */
#include <gtest/gtest.h>

#include "engine/audio/SilentAudioDevice.h"

namespace ink {
namespace {

// A fraction of a frame is cut off. The lengths used here come out whole, such as 0.1 s at 44100 =
// 4410 frames, which the exact length checks rely on.
PcmBuffer silence(double seconds) {
  PcmBuffer b;
  b.resizeFrames(static_cast<size_t>(seconds * kAudioSampleRate));
  return b;
}

class SilentDevice : public ::testing::Test {
 protected:
  // With three channels, a fourth one-shot already forces a drop.
  SilentDevice() : device(3) {
    device.registerClip("short", silence(0.1));
    device.registerClip("long", silence(1.0));
    device.registerTrack("theme", silence(2.0));
  }
  SilentAudioDevice device;
};

TEST_F(SilentDevice, KnowsClipLengths) {
  EXPECT_DOUBLE_EQ(device.clipLength("short"), 0.1);
  EXPECT_DOUBLE_EQ(device.clipLength("long"), 1.0);
  EXPECT_EQ(device.clipLength("nothing"), 0.0);
  // An unknown clip yields no handle and leaves no entry in the history.
  EXPECT_EQ(device.playOneShot("nothing"), kNoSound);
  EXPECT_TRUE(device.history().empty());
  EXPECT_EQ(device.channelCount(), 3);
}

TEST_F(SilentDevice, OneShotsOverlapAndEndAfterTheirLength) {
  const SoundHandle a = device.playOneShot("short", 0.5f);
  const SoundHandle b = device.playOneShot("short");
  ASSERT_NE(a, kNoSound);
  EXPECT_NE(a, b);
  EXPECT_TRUE(device.isPlaying(a));
  EXPECT_TRUE(device.isPlaying(b));
  ASSERT_EQ(device.playing().size(), 2u);
  // Sounds are listed in the order they started, so the first is the one played at half volume.
  EXPECT_EQ(device.playing()[0].volume, 0.5f);
  device.tick(0.06);
  EXPECT_TRUE(device.isPlaying(a));
  // The ticks add up to 0.11 s, just past the clip's 0.1 s.
  device.tick(0.05);
  EXPECT_FALSE(device.isPlaying(a));
  EXPECT_FALSE(device.isPlaying(b));
  EXPECT_EQ(device.history(), (std::vector<std::string>{"short", "short"}));
}

TEST_F(SilentDevice, HistoryKeepsTheLatestClipsOnly) {
  // A headless hour plays tens of thousands of clips: the books stay bounded, newest last.
  constexpr size_t kPlayed = 20 * SilentAudioDevice::kHistoryKept + 7;
  // The pattern of three gives each play a known name, so a list shifted by one entry shows up.
  for (size_t i = 0; i < kPlayed; ++i) device.playOneShot(i % 3 == 0 ? "long" : "short");
  const auto& h = device.history();
  ASSERT_GE(h.size(), SilentAudioDevice::kHistoryKept);
  // The upper bound leaves room to trim in batches instead of at each play.
  EXPECT_LT(h.size(), 2 * SilentAudioDevice::kHistoryKept);
  for (size_t k = 0; k < h.size(); ++k) {
    // With 12 played and 5 kept, entry 0 would be play 12 - 5 + 0 = 7.
    const size_t i = kPlayed - h.size() + k;  // the clip's place among all played
    ASSERT_EQ(h[k], i % 3 == 0 ? "long" : "short") << "entry " << k;
  }
}

TEST_F(SilentDevice, FullChannelsDropTheOldestOneShotNeverTheMusic) {
  device.music().play("theme");
  const SoundHandle first = device.playOneShot("long");
  // The ticks give the one-shots different ages, yet stay far below the 1 s that "long" lasts, so
  // none ends by itself.
  device.tick(0.1);
  const SoundHandle second = device.playOneShot("long");
  device.tick(0.1);
  const SoundHandle third = device.playOneShot("long");
  const SoundHandle fourth = device.playOneShot("short");
  EXPECT_FALSE(device.isPlaying(first));
  EXPECT_TRUE(device.isPlaying(second));
  EXPECT_TRUE(device.isPlaying(third));
  EXPECT_TRUE(device.isPlaying(fourth));
  // One drop for four one-shots on three channels shows that the music holds no channel; otherwise
  // the third would have caused a drop too.
  EXPECT_EQ(device.droppedCount(), 1);
  EXPECT_TRUE(device.music().isPlaying());
  // Age decides, not the time left: the second clip goes although it has 0.9 s to run and the
  // fourth only 0.1 s.
  const SoundHandle fifth = device.playOneShot("short");
  EXPECT_FALSE(device.isPlaying(second));  // next oldest goes next
  EXPECT_TRUE(device.isPlaying(fifth));
  // A stopped one-shot frees its channel, so nothing else is dropped for the next.
  device.stop(third);
  EXPECT_FALSE(device.isPlaying(third));
  device.playOneShot("short");
  EXPECT_EQ(device.droppedCount(), 2);
  EXPECT_TRUE(device.isPlaying(fourth));
}

TEST_F(SilentDevice, MusicLoopsAndMutesAtOnce) {
  MusicSource& music = device.music();
  EXPECT_FALSE(music.isPlaying());
  music.play("theme");
  EXPECT_TRUE(music.isPlaying());
  EXPECT_EQ(music.track(), "theme");
  device.tick(1.5);
  device.tick(1.0);
  // 1.5 + 1.0 = 2.5 s played, less one lap of 2 s.
  EXPECT_NEAR(music.position(), 0.5, 1e-9);  // wrapped round the 2 s loop
  music.setMuted(true);
  EXPECT_TRUE(music.isMuted());
  const double heard = device.silentMusic().audibleSeconds();
  device.tick(0.5);
  // Compared exactly, because a muted tick must add nothing at all to the heard time.
  EXPECT_EQ(device.silentMusic().audibleSeconds(), heard);  // not one tick more was heard
  EXPECT_TRUE(music.isPlaying());                           // but it runs on
  EXPECT_NEAR(music.position(), 1.0, 1e-9);
  // Effects are not affected by the music switch.
  EXPECT_TRUE(device.isPlaying(device.playOneShot("short")));
  music.setMuted(false);
  device.tick(0.25);
  EXPECT_NEAR(device.silentMusic().audibleSeconds(), heard + 0.25, 1e-9);
  music.stop();
  EXPECT_FALSE(music.isPlaying());
  EXPECT_EQ(music.track(), "");
}

TEST_F(SilentDevice, MusicAskedForBeforeItIsRenderedStartsOnArrival) {
  // The request is remembered by name although no such track is registered yet.
  device.music().play("later");
  EXPECT_EQ(device.music().track(), "later");
  EXPECT_FALSE(device.music().isPlaying());
  device.tick(1.0);
  EXPECT_FALSE(device.hasTrack("later"));
  device.registerTrack("later", silence(3.0));
  EXPECT_TRUE(device.music().isPlaying());
  // The second that passed while waiting does not count: the track starts from its beginning.
  EXPECT_EQ(device.music().position(), 0.0);
  // Arriving tracks that nobody asked for do not interrupt.
  device.registerTrack("other", silence(1.0));
  EXPECT_EQ(device.music().track(), "later");
}

}  // namespace
}  // namespace ink
