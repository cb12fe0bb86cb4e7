#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/Loudness.h"
#include "engine/audio/Sequencer.h"
#include "engine/audio/SongJson.h"
#include "engine/audio/SongStream.h"

namespace ink {
namespace {

// A 2 s loop whose pad rings over the loop end and whose pluck echoes through the room; the
// first lap's first quarter second is rest, so what sounds there later is the previous lap.
const char* kRingingSong = R"({
  "tempo": 120, "stepsPerBeat": 4, "loudness": -20,
  "echo": { "beats": 0.5, "feedback": 0.3 },
  "reverb": { "size": 0.8, "damp": 0.3, "level": 0.8 },
  "instruments": {
    "pad": { "gate": 1, "reverb": 0.6, "voices": [ { "wave": "saw", "env": { "attack": 0.05, "sustain": 0.8, "release": 0.5 } } ] },
    "pluck": { "echo": 0.6, "reverb": 0.4, "voices": [ { "wave": "triangle", "env": { "decay": 0.3 } } ] },
    "hat": { "fixedPitch": true, "voices": [ { "wave": "noise", "env": { "decay": 0.05 } } ] }
  },
  "patterns": {
    "a": { "steps": 16, "tracks": [
      { "instrument": "pad", "notes": ". . A3 - | - - - - | . . . . | . . E4 -" },
      { "instrument": "pluck", "notes": ". . C5 . | E5 . . . | . . . . | . . G5 ." },
      { "instrument": "hat", "notes": ". . x . | X . x . | x . X . | x . x ." } ] }
  },
  "order": [ { "patterns": ["a"] } ]
})";

std::shared_ptr<const Song> ringingSong() {
  return std::make_shared<const Song>(parseSong(nlohmann::json::parse(kRingingSong), "t", AudioJsonReader("t.json")));
}

template <class T>
std::vector<T> laps(SongStream& stream, int count) {
  std::vector<T> out(stream.loopFrames() * kAudioChannels * static_cast<size_t>(count));
  stream.render(out.data(), stream.loopFrames() * static_cast<size_t>(count));
  return out;
}

TEST(SongStream, PlaysTheSongAsOneContinuousPerformance) {
  const auto song = ringingSong();
  SongStream stream(song);
  ASSERT_EQ(stream.loopFrames(), static_cast<size_t>(2.0 * kAudioSampleRate));
  const std::vector<float> streamed = laps<float>(stream, 3);
  SequencerOptions whole;
  whole.level = false;
  whole.wrapTail = false;
  whole.passes = 3;
  const PcmBuffer rendered = Sequencer::render(*song, whole);
  ASSERT_EQ(rendered.samples.size(), streamed.size());
  float worst = 0.0f;
  for (size_t i = 0; i < streamed.size(); ++i) worst = std::max(worst, std::fabs(streamed[i] - rendered.samples[i]));
  EXPECT_LT(worst, 1e-4f);  // the same notes, echo and room; only the order of the sums differs

  // From the second lap on it is the seamless loop, tails folded round its start.
  SequencerOptions loop;
  loop.level = false;
  const PcmBuffer seamless = Sequencer::render(*song, loop);
  const size_t lap = seamless.samples.size();
  worst = 0.0f;
  for (size_t i = 0; i < lap; ++i) worst = std::max(worst, std::fabs(streamed[2 * lap + i] - seamless.samples[i]));
  EXPECT_LT(worst, 2e-3f);
}

TEST(SongStream, LoopWrapsSampleExact) {
  SongStream stream(ringingSong(), 0.5f);
  const size_t lap = stream.loopFrames() * kAudioChannels;
  // Five laps: the shifted comparison reads one frame past the fourth.
  const std::vector<int16_t> pcm = laps<int16_t>(stream, 5);
  // A later lap repeats the one before with its period exactly the loop's length: lined up at
  // that length they agree to the last bit but the room's float rounding (1 step of 32767),
  // one frame off either way they do not.
  auto worstAt = [&](size_t shiftSamples) {
    int worst = 0;
    for (size_t i = 0; i < lap; ++i)
      worst = std::max(worst, std::abs(pcm[2 * lap + i] - pcm[2 * lap + shiftSamples + i]));
    return worst;
  };
  EXPECT_LE(worstAt(lap), 1);
  EXPECT_GT(worstAt(lap - kAudioChannels), 100);
  EXPECT_GT(worstAt(lap + kAudioChannels), 100);
  // Across the wrap the ringing tail carries on: the rest at the top of a later lap still
  // sounds, while the very first start begins in silence.
  auto energy = [&](size_t from, size_t frames) {
    double e = 0.0;
    for (size_t i = from * kAudioChannels; i < (from + frames) * kAudioChannels; ++i) e += double(pcm[i]) * pcm[i];
    return e;
  };
  const size_t rest = kAudioSampleRate / 4;  // two steps at 120 bpm
  EXPECT_EQ(energy(0, rest - 64), 0.0);
  EXPECT_GT(energy(stream.loopFrames(), rest - 64), 1e3 * (rest - 64));
  // No step at the seam: neighbouring samples there differ no more than elsewhere in the lap.
  int seam = 0, largest = 0;
  for (size_t i = lap + 2; i < 2 * lap; i += 2) largest = std::max(largest, std::abs(pcm[i] - pcm[i - 2]));
  seam = std::abs(pcm[2 * lap] - pcm[2 * lap - 2]);
  EXPECT_LE(seam, largest);
}

TEST(SongStream, LevelsBringTheLoopToItsTargetUnderTheCeiling) {
  const auto song = ringingSong();
  const auto levels = measureSongLevels(song, -1.0f);
  ASSERT_TRUE(levels.has_value());
  SongStream stream(song, levels->gain);
  std::vector<float> warm = laps<float>(stream, 1);  // past the cold start
  const std::vector<float> lap = laps<float>(stream, 1);
  LoudnessMeter meter;
  meter.add(lap.data(), stream.loopFrames());
  const AudioLevels heard = meter.levels();
  EXPECT_LE(heard.peakDbfs, -1.0f + 0.05f);
  // Either the loudness target is met or the peak sits at the ceiling.
  EXPECT_TRUE(std::fabs(heard.loudness - song->loudness) < 0.3f || std::fabs(heard.peakDbfs + 1.01f) < 0.05f)
      << heard.loudness << " LUFS, peak " << heard.peakDbfs;

  std::atomic<bool> cancel{true};
  EXPECT_FALSE(measureSongLevels(song, -1.0f, &cancel).has_value());
}

}  // namespace
}  // namespace ink
