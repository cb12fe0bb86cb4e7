#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <string>
#include <thread>

#include "engine/audio/SdlAudioDevice.h"

namespace ink {
namespace {

PcmBuffer tone(double seconds, float amplitude) {
  PcmBuffer b;
  b.resizeFrames(static_cast<size_t>(seconds * kAudioSampleRate));
  for (size_t i = 0; i < b.frames(); ++i) {
    const float s = amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * 440.0 * i / kAudioSampleRate));
    b.frame(i)[0] = b.frame(i)[1] = s;
  }
  return b;
}

// The SDL "disk" driver writes what the mixer outputs to a file, paced like a real card.
class SdlDevice : public ::testing::Test {
 protected:
  void SetUp() override {
    // One file per process and test: ctest runs these tests side by side.
    out_ = std::filesystem::temp_directory_path() /
           ("inkblade_sdl_audio_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".raw");
    std::filesystem::remove(out_);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", out_.c_str(), 1);
    try {
      device_ = std::make_unique<SdlAudioDevice>(3);
    } catch (const std::exception& e) {
      GTEST_SKIP() << e.what();
    }
  }
  void TearDown() override {
    device_.reset();
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    std::filesystem::remove(out_);
  }
  // Waits (bounded) until the card has taken at least `frames` more frames.
  void waitFrames(size_t frames) {
    const auto start = std::filesystem::exists(out_) ? std::filesystem::file_size(out_) : 0;
    for (int i = 0; i < 400; ++i) {
      if (std::filesystem::exists(out_) && std::filesystem::file_size(out_) >= start + frames * 4) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  float peakOfLast(size_t frames) {
    std::ifstream in(out_, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    const size_t count = bytes.size() / 2;
    const auto* s = reinterpret_cast<const int16_t*>(bytes.data());
    int peak = 0;
    for (size_t i = count > frames * 2 ? count - frames * 2 : 0; i < count; ++i) peak = std::max(peak, std::abs(s[i]));
    return peak / 32767.0f;
  }
  std::filesystem::path out_;
  std::unique_ptr<SdlAudioDevice> device_;
};

TEST_F(SdlDevice, OnlyOneDeviceHoldsTheOutput) {
  EXPECT_THROW(SdlAudioDevice second, std::runtime_error);
  device_.reset();
  EXPECT_NO_THROW(SdlAudioDevice again);
}

TEST_F(SdlDevice, PlaysClipsOnChannelsAndDropsTheOldest) {
  device_->registerClip("beep", tone(2.0, 0.5f));
  EXPECT_NEAR(device_->clipLength("beep"), 2.0, 1e-6);
  EXPECT_EQ(device_->playOneShot("unknown"), kNoSound);
  const SoundHandle a = device_->playOneShot("beep");
  const SoundHandle b = device_->playOneShot("beep");
  const SoundHandle c = device_->playOneShot("beep");
  EXPECT_TRUE(device_->isPlaying(a));
  const SoundHandle d = device_->playOneShot("beep", 0.3f);
  EXPECT_FALSE(device_->isPlaying(a));
  EXPECT_TRUE(device_->isPlaying(b));
  EXPECT_TRUE(device_->isPlaying(c));
  EXPECT_TRUE(device_->isPlaying(d));
  device_->stop(b);
  EXPECT_FALSE(device_->isPlaying(b));
}

TEST_F(SdlDevice, MusicReachesTheOutputAndMutesAtOnce) {
  device_->registerTrack("theme", tone(1.0, 0.5f));
  device_->music().play("theme");
  EXPECT_TRUE(device_->music().isPlaying());
  waitFrames(8192);
  EXPECT_GT(peakOfLast(2048), 0.4f);
  device_->music().setMuted(true);
  const double mutedAt = device_->music().position();
  waitFrames(8192);  // a couple of buffers: the one in flight plus the next
  EXPECT_LT(peakOfLast(2048), 0.001f);
  EXPECT_TRUE(device_->music().isPlaying());
  // Muted, the loop runs on.
  EXPECT_GT(std::fmod(device_->music().position() - mutedAt + 1.0, 1.0), 0.1);
  device_->music().setMuted(false);
  waitFrames(8192);
  EXPECT_GT(peakOfLast(2048), 0.4f);
}

TEST_F(SdlDevice, MusicLoopWrapsSampleExact) {
  // Left counts 1..1000 and starts again, right is its negative: any frame lost, doubled or
  // faded at the wrap breaks the count.
  constexpr int kLoop = 1000;
  PcmBuffer count;
  count.resizeFrames(kLoop);
  for (int i = 0; i < kLoop; ++i) {
    count.frame(static_cast<size_t>(i))[0] = static_cast<float>(i + 1) / 32767.0f;
    count.frame(static_cast<size_t>(i))[1] = -static_cast<float>(i + 1) / 32767.0f;
  }
  device_->registerTrack("count", count);
  device_->music().play("count");
  waitFrames(16384);
  device_.reset();  // closes the output: the file is complete
  std::ifstream in(out_, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
  const auto* s = reinterpret_cast<const int16_t*>(bytes.data());
  const size_t frames = bytes.size() / 4;
  size_t first = 0;
  while (first < frames && s[first * 2] == 0) ++first;  // the card may start before the music
  ASSERT_GT(frames, first + 8 * kLoop);
  EXPECT_EQ(s[first * 2], 1);
  int breaks = 0;
  for (size_t i = first + 1; i < first + 8 * kLoop; ++i) {
    breaks += s[i * 2] != s[(i - 1) * 2] % kLoop + 1 || s[i * 2 + 1] != -s[i * 2];
  }
  EXPECT_EQ(breaks, 0);
}

}  // namespace
}  // namespace ink
