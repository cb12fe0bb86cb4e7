/*
 * Renders songs offline and checks note timing, seamless looping, cancelling and the errors for
 * bad songs. The first tests parse one small ringing song afresh and steer the render through an
 * options value: levelling, tail wrap, number of passes and a cancel flag. Renders that are
 * compared sample by sample have levelling switched off, since a gain worked out for each render
 * would shift the samples. The music tests load the game's own tracks from the asset folder and
 * run once for each name in the catalogue.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>

#include "BuildPaths.h"
#include "engine/audio/ClipNames.h"
#include "engine/audio/Loudness.h"
#include "engine/audio/Sequencer.h"
#include "engine/audio/SongJson.h"
#include "game/audio/GameAudio.h"

namespace ink {
namespace {

// The shipped sounds and music are the game's: its catalogue names them.
using game::kGameClipNames;
using game::kMusicTracks;

using nlohmann::json;

const std::string kMusicDir = std::string(INKBLADE_ASSET_DIR) + "/music";

// Parses text in memory. The file name is only a label for errors, and the error test below
// expects exactly that label back.
Song songFrom(const char* text) { return parseSong(json::parse(text), "t", AudioJsonReader("t.json")); }

// A long ringing note over the loop end, an echoed pluck through the room and noise hits:
// everything that can spill over a loop point.
const char* kSpillSong = R"({
  "tempo": 120, "stepsPerBeat": 4, "swing": 0.2,
  "echo": { "beats": 0.5, "feedback": 0.5 },
  "reverb": { "size": 0.85, "damp": 0.2, "level": 1.0 },
  "instruments": {
    "pad": { "gate": 1, "reverb": 0.8, "voices": [ { "wave": "saw", "env": { "attack": 0.05, "sustain": 0.8, "release": 0.6 } } ] },
    "pluck": { "echo": 0.6, "reverb": 0.5, "voices": [ { "wave": "triangle", "env": { "decay": 0.3 } } ] },
    "hat": { "fixedPitch": true, "voices": [ { "wave": "noise", "env": { "decay": 0.05 } } ] }
  },
  "patterns": {
    "a": { "steps": 16, "tracks": [
      { "instrument": "pad", "notes": "A3 - - - | . . . . | C4 - - - | E4 - - -" },
      { "instrument": "pluck", "notes": "A4 . C5 . | E5 . . . | . . . . | . . G5 ." } ] },
    "h": { "steps": 4, "tracks": [ { "instrument": "hat", "notes": "x . X x:0.3" } ] }
  },
  "order": [ { "patterns": ["a", "h"], "repeat": 2 }, { "patterns": ["a"], "transpose": 3 } ]
})";

TEST(Sequencer, PlacesNotesOnTheGrid) {
  const Song song = songFrom(kSpillSong);
  // The first entry plays 16 steps twice and the second plays 16 once: 32 + 16 = 48. Pattern h
  // sounds alongside a, so its 4 steps add nothing to the length.
  EXPECT_EQ(Sequencer::totalSteps(song), 48);
  // At 120 beats a minute and 4 steps a beat, one step lasts 60 / 120 / 4 = 0.125 s, so the loop
  // is 6 s; swing does not change that.
  EXPECT_DOUBLE_EQ(Sequencer::loopSeconds(song), 48 * 0.125);
  const Pattern& a = song.patterns.at("a");
  // A dash holds the note before it, a dot rests and a bar line takes no step. So "A3 - - -" is
  // one note of length 4, and C4, MIDI note 60, lands on step 8 after four rests.
  ASSERT_EQ(a.tracks[0].notes.size(), 3u);
  EXPECT_EQ(a.tracks[0].notes[0].length, 4);
  EXPECT_EQ(a.tracks[0].notes[1].step, 8);
  EXPECT_EQ(a.tracks[0].notes[1].midi, 60);
  // Rests make no entry in the list: of "x . X x:0.3" the third note is the one on the last step,
  // with the velocity after its colon.
  EXPECT_EQ(song.patterns.at("h").tracks[0].notes[2].velocity, 0.3f);

  SequencerOptions raw;
  raw.level = false;
  raw.wrapTail = false;
  const PcmBuffer b = Sequencer::render(song, raw);
  // With the wrap off, the tail past the loop end is cut and not appended, so the length is still
  // exactly 6 s.
  EXPECT_EQ(b.frames(), static_cast<size_t>(6.0 * kAudioSampleRate));
  // The pad rests on steps 4..7 of the first bar except for its release and the echo.
  auto energy = [&](double t0, double t1) {
    // A plain sum of squares of the left channel, so it grows with the window. At 44100 frames a
    // second, 10 over 0.1 s means an RMS of about 0.05.
    double e = 0;
    for (size_t i = static_cast<size_t>(t0 * kAudioSampleRate); i < static_cast<size_t>(t1 * kAudioSampleRate); ++i)
      e += b.frame(i)[0] * b.frame(i)[0];
    return e;
  };
  EXPECT_GT(energy(0.0, 0.1), 10.0);
}

TEST(Sequencer, LoopPointIsSeamless) {
  const Song song = songFrom(kSpillSong);
  SequencerOptions loopOpt;
  loopOpt.level = false;
  const PcmBuffer loop = Sequencer::render(song, loopOpt);
  SequencerOptions three;
  three.level = false;
  three.wrapTail = false;
  // The second pass is the one to compare: it starts under the tail of the first, while the first
  // starts from silence.
  three.passes = 3;
  const PcmBuffer played = Sequencer::render(song, three);
  ASSERT_EQ(played.frames(), loop.frames() * 3);
  // The wrapped loop equals the middle pass of a continuous performance, sample for sample.
  float worst = 0.0f;
  for (size_t i = 0; i < loop.samples.size(); ++i) {
    // Skipping one loop's worth of interleaved samples lines the loop up with the second pass.
    worst = std::max(worst, std::fabs(loop.samples[i] - played.samples[loop.samples.size() + i]));
  }
  EXPECT_LT(worst, 2e-3f);

  // Without the wrap the tail is cut off and the start misses it: that would click.
  SequencerOptions cut = three;
  cut.passes = 1;
  const PcmBuffer cutLoop = Sequencer::render(song, cut);
  float diff = 0.0f;
  // 2000 interleaved samples are 1000 frames, about 23 ms. The pad's last note is held to the loop
  // end and has a release of 0.6 s, so its tail is still strong there.
  for (size_t i = 0; i < 2000; ++i) diff = std::max(diff, std::fabs(cutLoop.samples[i] - loop.samples[i]));
  EXPECT_GT(diff, 0.05f);
}

TEST(Sequencer, StopsWhenCancelled) {
  const Song song = songFrom(kSpillSong);
  std::atomic<bool> cancel{true};
  SequencerOptions options;
  // The options keep a pointer, not a copy: the flag must outlive the render, and clearing it lets
  // the same options render in full on the second call.
  options.cancel = &cancel;
  EXPECT_EQ(Sequencer::render(song, options).frames(), 0u);
  cancel = false;
  EXPECT_EQ(Sequencer::render(song, options).frames(), static_cast<size_t>(6.0 * kAudioSampleRate));
}

TEST(SongJson, ErrorsNameTheFieldOfTheSong) {
  struct Case {
    const char* text;
    const char* field;
    const char* says;
  };
  const std::string base = R"("instruments": {"i": {"voices": [{}]}}, )";
  // The blamed field is the one to mend. "A4 . ." fills 3 of 4 steps, "- A4" opens with a hold
  // that has no note to hold, and of patterns with 4 and 3 steps in one entry the second is named,
  // as 3 does not divide 4.
  const Case cases[] = {
      {R"({"instruments": {"i": {"voices": [{}]}}, "patterns": {"p": {"steps": 4, "tracks": [{"instrument": "i", "notes": "A4 . ."}]}}, "order": [{"patterns": ["p"]}]})",
       "patterns.p.tracks[0].notes", "covers 3 steps"},
      {R"({"instruments": {"i": {"voices": [{}]}}, "patterns": {"p": {"steps": 2, "tracks": [{"instrument": "i", "notes": "H4 ."}]}}, "order": [{"patterns": ["p"]}]})",
       "patterns.p.tracks[0].notes", "is no note"},
      {R"({"instruments": {"i": {"voices": [{}]}}, "patterns": {"p": {"steps": 2, "tracks": [{"instrument": "i", "notes": "- A4"}]}}, "order": [{"patterns": ["p"]}]})",
       "patterns.p.tracks[0].notes", "holds no note"},
      {R"({"instruments": {"i": {"voices": [{}]}}, "patterns": {"p": {"steps": 1, "tracks": [{"instrument": "j", "notes": "A4"}]}}, "order": [{"patterns": ["p"]}]})",
       "patterns.p.tracks[0].instrument", "no instrument"},
      {R"({"instruments": {"i": {"voices": [{"wave": 3}]}}, "patterns": {}, "order": []})",
       "instruments.i.voices[0].wave", "expected a string"},
      {R"({"instruments": {"i": {"voices": [{}]}}, "patterns": {"p": {"steps": 1, "tracks": []}}, "order": [{"patterns": ["q"]}]})",
       "order[0].patterns[0]", "no pattern"},
      {R"({"instruments": {"i": {"voices": [{}]}}, "patterns": {"p": {"steps": 3, "tracks": []}, "q": {"steps": 4, "tracks": []}}, "order": [{"patterns": ["q", "p"]}]})",
       "order[0].patterns[1]", "does not divide"},
      {R"({"tempo": 1000, "instruments": {}, "patterns": {}, "order": []})", "tempo", "outside"},
      {R"({"reverb": {"size": 1.5}, "instruments": {}, "patterns": {}, "order": []})", "reverb.size", "outside"},
      {R"({"instruments": {"i": {"reverb": "lots", "voices": [{}]}}, "patterns": {}, "order": []})",
       "instruments.i.reverb", "expected a number"},
      {R"({"instruments": {}, "patterns": {}})", "order", "missing"},
      {R"({"instruments": {"i": {"voices": [{}]}}, "patterns": {"p": {"steps": 1, "tracks": [{"instrument": "i", "notes": "A4:2"}]}}, "order": [{"patterns": ["p"]}]})",
       "patterns.p.tracks[0].notes", "bad velocity"},
  };
  for (const Case& c : cases) {
    try {
      songFrom(c.text);
      // Reached only if the bad song was accepted. The failure is not fatal, so the remaining
      // cases still run.
      ADD_FAILURE() << "accepted " << c.text;
    } catch (const AudioAssetError& e) {
      EXPECT_EQ(e.file(), "t.json");
      EXPECT_EQ(e.field(), c.field) << e.what();
      // Only a fragment of the message is compared, so its wording may change around it.
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
}

// Holds no state: each test loads and renders its own track, named by the parameter.
class GameMusic : public ::testing::TestWithParam<std::string_view> {};

TEST_P(GameMusic, LoopsForOneToTwoMinutesWithoutAClick) {
  const Song song = loadSong(kMusicDir, std::string(GetParam()));
  const double seconds = Sequencer::loopSeconds(song);
  EXPECT_GE(seconds, 60.0);
  EXPECT_LE(seconds, 120.0);
  const PcmBuffer b = Sequencer::render(song);
  // The render is a whole number of frames, so it may miss the computed length by a fraction of a
  // frame.
  EXPECT_NEAR(b.seconds(), seconds, 1e-3);
  const AudioLevels lv = measureLevels(b);
  std::printf("%-10s %6.2f s  peak %6.2f dBFS  loudness %6.2f\n", song.name.c_str(), b.seconds(), lv.peakDbfs,
              lv.loudness);
  EXPECT_LE(lv.peakDbfs, -1.0f);
  EXPECT_GT(lv.loudness, -30.0f);
  // Across the loop point the wave moves no more than it does just around it.
  const size_t n = b.frames();
  for (int c = 0; c < kAudioChannels; ++c) {
    // The index wraps at the loop length, so frame n is frame 0 again, as a looping player would
    // read it.
    auto at = [&](size_t i) { return b.samples[(i % n) * kAudioChannels + c]; };
    float nearby = 0.0f;
    // Covers 512 steps before the loop end and 512 from it on. The index is unsigned, so the track
    // must have at least 512 frames.
    for (size_t i = n - 512; i < n + 512; ++i) {
      // The step from the last frame to the first is left out; otherwise a click would raise the
      // very limit it is measured against.
      if (i != n - 1) nearby = std::max(nearby, std::fabs(at(i + 1) - at(i)));
    }
    // The small constant keeps the limit above zero where the music around the seam is silent.
    EXPECT_LE(std::fabs(at(0) - at(n - 1)), nearby * 1.5f + 1e-4f) << "channel " << c;
  }
}

// Names each test after its track. Googletest takes only letters, digits and underscores here and
// wants each name once, so track names must keep to that.
INSTANTIATE_TEST_SUITE_P(Tracks, GameMusic, ::testing::ValuesIn(kMusicTracks),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace ink
