#pragma once
// A song played as it goes: notes are synthesised when their start comes up, into short rings
// a little longer than the longest note, and the echo and the room run over each piece as it
// leaves. The loop repeats every Sequencer::loopFrames frames exactly, and the notes, echoes and
// reverb that ring past the end carry on into the next lap as in a continuous performance, so
// from the second lap on this is the seamless loop Sequencer::render makes, a few seconds of
// buffers instead of the whole track.
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/Loudness.h"
#include "engine/audio/Reverb.h"
#include "engine/audio/Sequencer.h"
#include "engine/audio/SongTypes.h"

namespace ink {

class SongStream {
 public:
  // `gain` (linear) scales the output: the song's levelling.
  explicit SongStream(std::shared_ptr<const Song> song, float gain = 1.0f);

  size_t loopFrames() const { return loopFrames_; }
  // Frames made since the start.
  uint64_t position() const { return pos_; }
  // The next `frames` frames, interleaved stereo.
  void render(float* out, size_t frames);
  // The same rounded to int16 (clamped at full scale), as the sound card gets it.
  void render(int16_t* out, size_t frames);

  // Frames a note may ring past its start at most (the longest note of the song).
  size_t longestNoteFrames() const { return longestNote_; }
  // Bytes of the rings and delay lines.
  size_t bytes() const;

 private:
  static constexpr size_t kPieceFrames = 2048;  // made at a time
  void renderPiece(float* out, size_t frames);
  void startNotes(uint64_t end);
  void addNote(const ScheduledNote& note, uint64_t start);

  std::shared_ptr<const Song> song_;
  float gain_;
  std::vector<ScheduledNote> notes_;  // one lap, by start
  size_t loopFrames_ = 0;
  size_t longestNote_ = 0;
  size_t nextNote_ = 0;                           // the next note of notes_ to start...
  uint64_t nextLap_ = 0;                          // ...in this lap
  uint64_t pos_ = 0;                              // frames made
  size_t ringFrames_ = 0;                         // length of the rings, > longest note + a piece
  std::vector<float> dry_, echoSend_, roomSend_;  // rings, interleaved stereo, indexed by frame % ringFrames_
  std::vector<float> scratch_;                    // one note of an echoed or reverberated instrument
  std::vector<float> piece_, echoPiece_, roomPiece_;
  bool hasEcho_ = false, hasRoom_ = false;
  // Echo state: the ping-pong delay lines, their lowpass and the write position.
  std::vector<float> lineL_, lineR_;
  float echoLp_ = 0.0f, echoPole_ = 0.0f;
  size_t linePos_ = 0;
  std::optional<Reverb> reverb_;
};

// What levelling a song takes: its loudness and peak as it loops (measured over one lap once
// the start has settled) and the gain that brings it to its target under the ceiling.
struct SongLevels {
  AudioLevels levels;
  float gain = 1.0f;  // linear
};
// Empty when `cancel` turned true on the way.
std::optional<SongLevels> measureSongLevels(std::shared_ptr<const Song> song, float ceilingDbfs = -1.0f,
                                            const std::atomic<bool>* cancel = nullptr);

}  // namespace ink
