/*
 * Renders short sounds from known settings and measures the result: pitch by counting zero
 * crossings, level by RMS, length by frames. The helpers build a steady voice and wrap it in a
 * recipe with no room, and a test then changes the few fields it is about. Levels are compared
 * with the voice's own gain, which works because renderRaw does not level its output. The last two
 * tests turn to the loudness meter and to levelling.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/audio/Loudness.h"
#include "engine/audio/Synth.h"

namespace ink {
namespace {

// Rising zero crossings of the left channel between two times, per second.
double crossingRate(const PcmBuffer& b, double from, double to) {
  const size_t i0 = static_cast<size_t>(from * b.sampleRate), i1 = static_cast<size_t>(to * b.sampleRate);
  int n = 0;
  // Each cycle counts once, on its way up. A window of 0.8 s can be off by about one crossing, or
  // 1.25 Hz, well inside the 3 Hz allowed for the oscillators.
  for (size_t i = i0 + 1; i < i1; ++i) n += (b.frame(i - 1)[0] < 0.0f && b.frame(i)[0] >= 0.0f) ? 1 : 0;
  return n / (to - from);
}

// The window must hold at least one frame, as the sum is divided by the number of frames. A sine
// with a peak of 1 gives 1 / sqrt(2) = 0.707.
float rmsLeft(const PcmBuffer& b, double from, double to) {
  const size_t i0 = static_cast<size_t>(from * b.sampleRate), i1 = static_cast<size_t>(to * b.sampleRate);
  double sum = 0.0;
  for (size_t i = i0; i < i1; ++i) sum += b.frame(i)[0] * b.frame(i)[0];
  return static_cast<float>(std::sqrt(sum / (i1 - i0)));
}

// A sustain of 1 with very short edges keeps the level constant from a few milliseconds in until
// the gate closes, so windows inside that span see a steady tone.
VoiceDef held(Waveform w, float freq, float seconds) {
  VoiceDef v;
  v.wave = w;
  v.freq = freq;
  v.duration = seconds;
  v.env = {0.001f, 0.01f, 1.0f, 0.01f, 2.0f};
  return v;
}

SoundRecipe single(const VoiceDef& v) { return SoundRecipe{"t", -16.0f, {v}, std::nullopt}; }

TEST(Synth, OscillatorsPlayTheirPitch) {
  for (Waveform w : {Waveform::Sine, Waveform::Square, Waveform::Saw, Waveform::Triangle}) {
    const PcmBuffer b = Synth::renderRaw(single(held(w, 440.0f, 1.0f)));
    EXPECT_NEAR(crossingRate(b, 0.1, 0.9), 440.0, 3.0) << static_cast<int>(w);
  }
}

TEST(Synth, PitchSweepEndsAtItsTarget) {
  VoiceDef v = held(Waveform::Sine, 200.0f, 1.0f);
  v.freqEnd = 800.0f;
  v.sweepTime = 0.5f;
  const PcmBuffer b = Synth::renderRaw(single(v));
  // In 50 ms one crossing more or less moves the rate by 20 Hz, and the pitch is already rising,
  // hence the wide tolerance.
  EXPECT_NEAR(crossingRate(b, 0.0, 0.05), 205.0, 25.0);
  // The sweep is over after 0.5 s, so this window hears only the final pitch.
  EXPECT_NEAR(crossingRate(b, 0.6, 0.95), 800.0, 5.0);
}

TEST(Synth, EnvelopeShapesLevelAndLength) {
  VoiceDef v = held(Waveform::Sine, 1000.0f, 0.5f);
  v.env = {0.1f, 0.1f, 0.5f, 0.2f, 1.0f};
  const PcmBuffer b = Synth::renderRaw(single(v));
  // The gate of 0.5 s plus the release of 0.2 s; attack and decay fall within the gate.
  EXPECT_NEAR(b.seconds(), 0.7, 0.002);
  EXPECT_NEAR(Synth::voiceSeconds(v), 0.7, 1e-6);
  EXPECT_LT(rmsLeft(b, 0.0, 0.01), 0.1f);                            // still attacking
  EXPECT_NEAR(rmsLeft(b, 0.3, 0.5), 0.5f / std::sqrt(2.0f), 0.02f);  // sustain at half level
  EXPECT_LT(rmsLeft(b, 0.68, 0.7), 0.05f);                           // released

  VoiceDef hit = v;  // no sustain: the decay rings out past a short gate
  hit.env = {0.001f, 0.3f, 0.0f, 0.05f, 2.0f};
  hit.duration = 0.01f;
  // Attack 0.001 + decay 0.3 + release 0.05 = 0.351 s. Counted from the gate, it would be only
  // 0.06 s.
  EXPECT_NEAR(Synth::voiceSeconds(hit), 0.351, 1e-6);
}

TEST(Synth, FiltersPassAndBlockByBand) {
  struct Case {
    FilterKind kind;
    float cutoff, tone;
    bool passes;
  };
  // The one-pole filters fall off slowly, about 6 dB an octave, so their blocked tones lie some 33
  // times away from the cutoff, which leaves about 0.03 of the level.
  const Case cases[] = {
      {FilterKind::LowPass, 500, 100, true},
      {FilterKind::LowPass, 500, 8000, false},
      {FilterKind::OnePoleLowPass, 300, 50, true},
      {FilterKind::OnePoleLowPass, 300, 10000, false},
      {FilterKind::HighPass, 2000, 8000, true},
      {FilterKind::HighPass, 2000, 150, false},
      {FilterKind::OnePoleHighPass, 2000, 12000, true},
      {FilterKind::OnePoleHighPass, 2000, 60, false},
      {FilterKind::BandPass, 1000, 1000, true},
      {FilterKind::BandPass, 1000, 8000, false},
      {FilterKind::BandPass, 1000, 100, false},
  };
  for (const Case& c : cases) {
    VoiceDef v = held(Waveform::Sine, c.tone, 0.5f);
    v.filter = {c.kind, c.cutoff, 0.0f, 2.0f};
    // The factor turns the RMS of a sine into its peak, so 1 means unchanged. The window starts
    // after the filter has settled and ends before the gate closes at 0.5 s.
    const float level = rmsLeft(Synth::renderRaw(single(v)), 0.2, 0.45) * std::sqrt(2.0f);
    if (c.passes) {
      EXPECT_GT(level, 0.7f) << static_cast<int>(c.kind) << " " << c.tone;
    } else {
      EXPECT_LT(level, 0.2f) << static_cast<int>(c.kind) << " " << c.tone;
    }
  }
}

TEST(Synth, PanAndDriveShapeTheOutput) {
  VoiceDef v = held(Waveform::Sine, 500.0f, 0.3f);
  v.pan = -1.0f;
  const PcmBuffer left = Synth::renderRaw(single(v));
  float right = 0.0f;
  for (size_t i = 0; i < left.frames(); ++i) right = std::max(right, std::fabs(left.frame(i)[1]));
  EXPECT_LT(right, 1e-4f);

  v.pan = 0.0f;
  v.gain = 0.5f;
  v.drive = 10.0f;  // a driven sine approaches a square: RMS rises towards its peak
  const PcmBuffer driven = Synth::renderRaw(single(v));
  const float rms = rmsLeft(driven, 0.1, 0.25);
  // At a peak of 0.5 a pure sine has an RMS of 0.354 and a square 0.5; the limit of 0.425 lies
  // between them.
  EXPECT_GT(rms, 0.85f * 0.5f);
  EXPECT_LE(peakDbfs(driven), 20.0f * std::log10(0.5f) + 0.5f);  // DC blocker may overshoot a little
}

TEST(Synth, RepeatsAndOffsetsPlaceOnsets) {
  VoiceDef v;
  v.wave = Waveform::Noise;
  // Each hit is over after about 12 ms, so the gap before the next onset is silent.
  v.env = {0.0005f, 0.01f, 0.0f, 0.001f, 2.0f};
  v.start = 0.1f;
  v.repeat = 3;
  v.repeatEvery = 0.2f;
  const PcmBuffer b = Synth::renderRaw(single(v));
  // The start of 0.1 s plus 0, 1 and 2 times the spacing of 0.2 s.
  for (double onset : {0.1, 0.3, 0.5}) {
    EXPECT_LT(rmsLeft(b, onset - 0.05, onset - 0.01), 1e-3f) << onset;
    EXPECT_GT(rmsLeft(b, onset, onset + 0.005), 0.1f) << onset;
  }
}

TEST(Synth, VoicePastTheEndWrapsToTheStart) {
  VoiceDef v = held(Waveform::Sine, 300.0f, 0.2f);
  std::vector<float> loop(kAudioChannels * 4410, 0.0f);  // 0.1 s
  VoicePlay play;
  // Only 410 frames are left before the end, while the voice lasts over 8820, so it runs round the
  // loop more than once.
  play.startFrame = 4000;
  Synth::renderVoice(v, play, loop, true);
  float early = 0.0f;
  for (size_t i = 0; i < 2000; ++i) early = std::max(early, std::fabs(loop[i * 2]));
  EXPECT_GT(early, 0.5f);

  // The buffer is used again, so the first render must be wiped before checking for exact silence.
  std::fill(loop.begin(), loop.end(), 0.0f);
  Synth::renderVoice(v, play, loop, false);
  for (size_t i = 0; i < 2000; ++i) ASSERT_EQ(loop[i * 2], 0.0f);
}

TEST(Synth, RoomAddsADecayingTailAndTrimsIt) {
  VoiceDef v;
  v.wave = Waveform::Noise;
  v.env = {0.001f, 0.05f, 0.0f, 0.01f, 2.0f};
  SoundRecipe r = single(v);
  const PcmBuffer dry = Synth::renderRaw(r);
  r.room = ReverbDef{0.85f, 0.3f, 0.8f};
  const PcmBuffer wet = Synth::renderRaw(r);
  // The lower bound shows that the buffer grows to hold the tail, the upper one that the tail is
  // cut once it has faded.
  EXPECT_GT(wet.seconds(), dry.seconds() + 0.3);
  EXPECT_LT(wet.seconds(), dry.seconds() + 1.25);
  // After the dry sound has ended, the room still rings, quieter and quieter.
  const double end = dry.seconds();
  const float early = rmsLeft(wet, end, end + 0.1), late = rmsLeft(wet, wet.seconds() - 0.1, wet.seconds());
  EXPECT_GT(early, 0.01f);
  // A factor of 0.1 means the last 0.1 s is at least 20 dB below the start of the tail.
  EXPECT_LT(late, early * 0.1f);
}

TEST(Loudness, FullScaleSineInOneChannelMeasuresMinusThree) {
  PcmBuffer b;
  b.resizeFrames(kAudioSampleRate * 2);
  for (size_t i = 0; i < b.frames(); ++i) {
    b.frame(i)[0] = static_cast<float>(std::sin(2.0 * std::numbers::pi * 997.0 * i / kAudioSampleRate));
  }
  // The loudness standard ITU-R BS.1770 gives this value for a full-scale 997 Hz sine in one
  // channel.
  EXPECT_NEAR(loudnessOf(b), -3.01f, 0.1f);
  EXPECT_NEAR(peakDbfs(b), 0.0f, 0.01f);
  // Silence around the tone is gated out of the measure.
  PcmBuffer padded;
  padded.resizeFrames(b.frames() * 3);
  // The tone fills the middle third. Averaged over the whole length, it would read 10 * log10(3) =
  // 4.8 dB lower.
  std::copy(b.samples.begin(), b.samples.end(), padded.samples.begin() + b.samples.size());
  EXPECT_NEAR(loudnessOf(padded), -3.01f, 0.2f);
  // With no frames there is nothing to average, so the meter returns its floor value.
  EXPECT_EQ(loudnessOf(PcmBuffer{}), kSilenceDb);
}

TEST(Loudness, LevellingMeetsTargetOrCeiling) {
  VoiceDef v = held(Waveform::Sine, 1000.0f, 0.5f);
  PcmBuffer quiet = Synth::renderRaw(single(v));
  // Scales the buffer in place; the arguments are the loudness target and the peak ceiling.
  levelTo(quiet, -20.0f, -1.0f);
  EXPECT_NEAR(loudnessOf(quiet), -20.0f, 0.05f);

  v.wave = Waveform::Noise;  // a spiky click cannot reach a loud target under the ceiling
  v.env = {0.0005f, 0.003f, 0.0f, 0.001f, 2.0f};
  PcmBuffer click = Synth::renderRaw(single(v));
  levelTo(click, -6.0f, -1.0f);
  EXPECT_LE(peakDbfs(click), -1.0f);
  // The gain stops at the ceiling, not short of it: the peak ends within 0.1 dB below -1, while
  // the loudness stays more than 0.5 under its target of -6.
  EXPECT_GT(peakDbfs(click), -1.1f);
  EXPECT_LT(loudnessOf(click), -6.5f);
}

}  // namespace
}  // namespace ink
