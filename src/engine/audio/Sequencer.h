#pragma once
// Our own small sequencer: renders a Song to one loopable stereo buffer. Notes and echoes that
// ring past the end of the loop are wrapped round onto its start, so the loop point is exactly
// what a continuous performance would sound like there: no click, no gap.
#include <atomic>
#include <string>
#include <vector>

#include "engine/audio/PcmBuffer.h"
#include "engine/audio/SongTypes.h"
#include "engine/audio/Synth.h"

namespace ink {

struct SequencerOptions {
  int passes = 1;                             // how many times the song is rendered back to back
  bool wrapTail = true;                       // fold the ringing tail onto the start (a loop) or drop it
  bool level = true;                          // bring the result to the song's loudness under the ceiling
  float ceilingDbfs = -1.0f;                  // peak limit when levelling
  const std::atomic<bool>* cancel = nullptr;  // when it turns true the render stops, returning nothing
};

// One note of a song as the synth plays it: which instrument, and how.
struct ScheduledNote {
  const std::string* instrument = nullptr;  // key into Song::instruments
  VoicePlay play;                           // startFrame from the start of the first pass
};

class Sequencer {
 public:
  static int sectionSteps(const Song& song, const SongSection& section);
  static int totalSteps(const Song& song);
  static double stepSeconds(const Song& song) { return 60.0 / (song.tempo * song.stepsPerBeat); }
  static double loopSeconds(const Song& song) { return totalSteps(song) * stepSeconds(song); }

  static size_t loopFrames(const Song& song);
  // Every note of `passes` passes back to back, in order of their start.
  static std::vector<ScheduledNote> schedule(const Song& song, int passes = 1);

  static PcmBuffer render(const Song& song, const SequencerOptions& options = {});
};

}  // namespace ink
