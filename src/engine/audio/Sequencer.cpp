/*
 * Turns a song into a stereo buffer. The section order is unrolled into notes sorted by start
 * frame, which are then grouped by instrument and rendered voice by voice, with echo and reverb
 * sends gathered in shared buses. The effects run once after the last instrument, echo before
 * reverb because echoes also feed the room, and levelling comes last. A cancel noticed on the way
 * returns an empty buffer.
 */
#include "engine/audio/Sequencer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/Loudness.h"
#include "engine/audio/Reverb.h"
#include "engine/audio/Synth.h"

namespace ink {
namespace {

size_t frameAt(double seconds) { return static_cast<size_t>(std::llround(seconds * kAudioSampleRate)); }

// Stereo ping-pong echo over the send bus. For a loop it runs twice round the buffer and keeps
// the second lap, whose delay lines already hold the echoes of the loop's own end.
void applyEcho(const Song& song, const std::vector<float>& send, std::vector<float>& mix, bool circular) {
  const size_t n = send.size() / kAudioChannels;
  const size_t delay = std::max<size_t>(1, frameAt(song.echo.beats * 60.0 / song.tempo));
  std::vector<float> lineL(delay, 0.0f), lineR(delay, 0.0f);
  // One-pole lowpass coefficient, nearer 1 for a lower cutoff: 2205 Hz gives exp(-0.314), about
  // 0.73.
  const float p = std::exp(-2.0f * std::numbers::pi_v<float> * song.echo.lowpass / kAudioSampleRate);
  float lp = 0.0f;
  size_t pos = 0;
  const int laps = circular ? 2 : 1;
  for (int lap = 0; lap < laps; ++lap) {
    const bool keep = lap == laps - 1;
    for (size_t i = 0; i < n; ++i) {
      // Both lines are read before they are overwritten. Input enters only the left line, the
      // right line takes what the left gives out, and the filtered right feeds back into the left.
      // A click is thus heard left after one delay, right after two and left again, scaled by the
      // feedback, after three.
      const float l = lineL[pos], r = lineR[pos];
      lp = (1.0f - p) * r + p * lp;
      const float in = 0.5f * (send[i * 2] + send[i * 2 + 1]);
      lineL[pos] = in + song.echo.feedback * lp;
      lineR[pos] = l;
      if (keep) {
        mix[i * 2] += l * song.echo.level;
        mix[i * 2 + 1] += r * song.echo.level;
      }
      if (++pos == delay) pos = 0;
    }
  }
}

}  // namespace

// A section lasts as long as its longest known pattern, so 16 and 32 steps give 32. Unknown names
// add nothing, and a section with no known pattern has length 0.
int Sequencer::sectionSteps(const Song& song, const SongSection& section) {
  int steps = 0;
  for (const std::string& name : section.patterns) {
    auto it = song.patterns.find(name);
    if (it != song.patterns.end()) steps = std::max(steps, it->second.steps);
  }
  return steps;
}

int Sequencer::totalSteps(const Song& song) {
  int steps = 0;
  // A repeat below 1 counts as one, as it does in schedule, so the loop length and the notes
  // agree.
  for (const SongSection& s : song.order) steps += sectionSteps(song, s) * std::max(s.repeat, 1);
  return steps;
}

std::vector<ScheduledNote> Sequencer::schedule(const Song& song, int passes) {
  const double stepSec = stepSeconds(song);
  const size_t loopFrames = frameAt(totalSteps(song) * stepSec);
  std::vector<ScheduledNote> notes;
  for (int pass = 0; pass < std::max(passes, 1); ++pass) {
    int sectionStart = 0;  // in steps from the start of the pass
    uint32_t salt = 0;     // per note, the same in every pass so passes sound alike
    for (const SongSection& section : song.order) {
      const int len = sectionSteps(song, section);
      for (int rep = 0; rep < std::max(section.repeat, 1); ++rep, sectionStart += len) {
        for (const std::string& patName : section.patterns) {
          auto pit = song.patterns.find(patName);
          // A step count of zero or less would keep the offset loop below from advancing.
          if (pit == song.patterns.end() || pit->second.steps <= 0) continue;
          const Pattern& pat = pit->second;
          for (int offset = 0; offset < len; offset += pat.steps) {
            for (const PatternTrack& track : pat.tracks) {
              auto iit = song.instruments.find(track.instrument);
              if (iit == song.instruments.end()) continue;
              const Instrument& inst = iit->second;
              for (const SongNote& note : track.notes) {
                ++salt;
                const int step = sectionStart + offset + note.step;
                double t = step * stepSec;
                // Swing delays odd steps, counted from the start of the pass: at 0.25 with steps
                // of 0.125 s, step 3 moves from 0.375 to 0.40625 s.
                if (step % 2 == 1) t += song.swing * stepSec;
                ScheduledNote n;
                // Points at the key inside the song, so the song must outlive the returned notes.
                n.instrument = &iit->first;
                // Passes start at whole multiples of the rounded loop length, the same length
                // render sizes its buffer by, so rounding does not build up from pass to pass.
                n.play.startFrame = static_cast<size_t>(pass) * loopFrames + frameAt(t);
                n.play.velocity = note.velocity * inst.gain;
                n.play.gate = static_cast<float>(note.length * stepSec * inst.gate);
                n.play.seedSalt = salt;
                if (!inst.fixedPitch) {
                  // A ratio to MIDI note 69: with no transpose, note 81 gives 2 and note 57 gives
                  // 0.5.
                  n.play.pitchScale = std::exp2((note.midi + section.transpose - 69) / 12.0f);
                }
                notes.push_back(n);
              }
            }
          }
        }
      }
    }
  }
  // Stable, so notes that start on the same frame keep the order in which the song lists them.
  std::stable_sort(notes.begin(), notes.end(), [](const ScheduledNote& a, const ScheduledNote& b) {
    return a.play.startFrame < b.play.startFrame;
  });
  return notes;
}

size_t Sequencer::loopFrames(const Song& song) { return frameAt(totalSteps(song) * stepSeconds(song)); }

PcmBuffer Sequencer::render(const Song& song, const SequencerOptions& options) {
  const int passes = std::max(options.passes, 1);
  const size_t loopFrames = Sequencer::loopFrames(song);

  // Every note of the song, grouped by instrument so echoed instruments need one bus at a time.
  std::map<std::string, std::vector<VoicePlay>> plays;
  for (const ScheduledNote& n : schedule(song, passes)) plays[*n.instrument].push_back(n.play);

  PcmBuffer out;
  out.resizeFrames(loopFrames * passes);
  std::vector<float> send, roomSend, bus;
  auto cancelled = [&] { return options.cancel && options.cancel->load(std::memory_order_relaxed); };
  for (const auto& [instName, notes] : plays) {
    if (cancelled()) return PcmBuffer{};
    const Instrument* inst = &song.instruments.at(instName);
    const bool echoed = inst->echo > 0.0f || inst->reverb > 0.0f;  // needs its own bus
    if (echoed) {
      // Cleared for each instrument, so the sends pick up this one's sound alone. A send bus stays
      // empty until some instrument uses it, which is how the code further down knows whether to
      // run that effect.
      bus.assign(out.samples.size(), 0.0f);
      if (inst->echo > 0.0f && send.empty()) send.assign(out.samples.size(), 0.0f);
      if (inst->reverb > 0.0f && roomSend.empty()) roomSend.assign(out.samples.size(), 0.0f);
    }
    std::vector<float>& target = echoed ? bus : out.samples;
    for (size_t k = 0; k < notes.size(); ++k) {
      // Checked at notes 0, 64, 128 and so on, so a cancel also takes hold partway through a long
      // instrument.
      if (k % 64 == 0 && cancelled()) return PcmBuffer{};
      for (const VoiceDef& v : inst->voices) Synth::renderVoice(v, notes[k], target, options.wrapTail);
    }
    if (echoed) {
      for (size_t i = 0; i < bus.size(); ++i) out.samples[i] += bus[i];
      if (inst->echo > 0.0f)
        for (size_t i = 0; i < bus.size(); ++i) send[i] += bus[i] * inst->echo;
      if (inst->reverb > 0.0f)
        for (size_t i = 0; i < bus.size(); ++i) roomSend[i] += bus[i] * inst->reverb;
    }
  }
  if (!send.empty()) {
    // The echoes go into the room too, as they would in a real one.
    if (!roomSend.empty()) {
      // The echoes get a buffer of their own because, once mixed into the output, they could not
      // be sent to the room without the dry sound.
      std::vector<float> echoes(out.samples.size(), 0.0f);
      applyEcho(song, send, echoes, options.wrapTail);
      for (size_t i = 0; i < echoes.size(); ++i) {
        out.samples[i] += echoes[i];
        roomSend[i] += echoes[i] * 0.5f;
      }
    } else {
      applyEcho(song, send, out.samples, options.wrapTail);
    }
  }
  if (!roomSend.empty()) {
    if (cancelled()) return PcmBuffer{};
    Reverb(song.reverb.size, song.reverb.damp).process(roomSend, out.samples, song.reverb.level, options.wrapTail);
  }
  // Runs after the effects so that echo and reverb count towards the level.
  if (options.level) levelTo(out, song.loudness, options.ceilingDbfs);
  return out;
}

}  // namespace ink
