/*
 * Writes a clip from the sound assets to a temporary WAV file, reads it back and compares the two,
 * then checks that a malformed file is refused.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>

#include "BuildPaths.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/WavFile.h"

namespace ink {
namespace {

TEST(WavFile, ClipSurvivesTheRoundTrip) {
  const SoundBank bank =
      SoundBank::load(std::string(INKBLADE_ASSET_DIR) + "/sounds", std::array<std::string_view, 1>{"PlayerEatItem"});
  const PcmBuffer& clip = *bank.find("PlayerEatItem");
  const auto path =
      (std::filesystem::temp_directory_path() / ("inkblade_wav_test_" + std::to_string(::getpid()) + ".wav")).string();
  ASSERT_TRUE(writeWav(path, clip));
  // A 44-byte header plus two bytes per sample: 100 samples give 244 bytes.
  EXPECT_EQ(std::filesystem::file_size(path), 44 + clip.samples.size() * 2);
  const auto back = readWav(path);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->sampleRate, kAudioSampleRate);
  ASSERT_EQ(back->samples.size(), clip.samples.size());
  // Samples are stored in 16 bits, so values may shift by about one step, 1/32768.
  for (size_t i = 0; i < clip.samples.size(); ++i) ASSERT_NEAR(back->samples[i], clip.samples[i], 1.0f / 32000.0f);

  // The RIFF and WAVE tags are in place, but no valid chunk follows.
  std::ofstream(path, std::ios::binary) << "RIFF....WAVEjunk";
  EXPECT_FALSE(readWav(path).has_value());
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace ink
