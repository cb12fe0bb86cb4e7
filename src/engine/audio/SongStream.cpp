/*
 * Plays a song piece by piece without rendering the whole track. The constructor schedules one lap
 * and sizes the rings from the longest note. render() cuts a request into pieces, and for each one
 * renderPiece() adds the notes that start in it to the rings, takes the piece out, then runs echo,
 * room and gain. Position, rings and delay lines carry over between calls, so output depends on
 * all frames rendered before. measureSongLevels() runs such a stream to find the gain a song
 * needs.
 */
#include "engine/audio/SongStream.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <utility>

#include "engine/audio/Synth.h"

namespace ink {
namespace {

constexpr double kSettleSeconds = 4.0;  // echoes and the room die away 60 dB within this

// The longest voice decides, rounded up with two frames to spare. Ring and scratch sizes rest on
// this figure, so it must not fall below what renderVoice() writes.
size_t noteFrames(const Instrument& inst, const VoicePlay& play) {
  double seconds = 0.0;
  for (const VoiceDef& v : inst.voices) seconds = std::max(seconds, Synth::voiceSeconds(v, play.gate));
  return static_cast<size_t>(std::ceil(seconds * kAudioSampleRate)) + 2;
}

}  // namespace

// The parameter is moved from first, so the schedule and the loop length are read through song_,
// which is declared ahead of them.
SongStream::SongStream(std::shared_ptr<const Song> song, float gain)
    : song_(std::move(song)),
      gain_(gain),
      notes_(Sequencer::schedule(*song_)),
      loopFrames_(Sequencer::loopFrames(*song_)) {
  for (const ScheduledNote& n : notes_) {
    const Instrument& inst = song_->instruments.at(*n.instrument);
    longestNote_ = std::max(longestNote_, noteFrames(inst, n.play));
    hasEcho_ = hasEcho_ || inst.echo > 0.0f;
    hasRoom_ = hasRoom_ || inst.reverb > 0.0f;
  }
  // A note may start on the last frame of a piece and must still not wrap onto frames waiting to
  // be read. With a longest note of 10000 frames the ring has 12049, and a note starting at offset
  // 2047 ends at 12046.
  ringFrames_ = longestNote_ + kPieceFrames + 1;
  dry_.assign(ringFrames_ * kAudioChannels, 0.0f);
  if (hasEcho_) echoSend_.assign(dry_.size(), 0.0f);
  if (hasRoom_) roomSend_.assign(dry_.size(), 0.0f);
  if (hasEcho_ || hasRoom_) scratch_.assign(longestNote_ * kAudioChannels, 0.0f);
  if (hasEcho_) {
    // 0.75 beats at tempo 150 is 0.3 s. At least one frame is kept, because renderPiece() reads
    // the lines before writing them.
    const size_t delay = std::max<size_t>(
        1, static_cast<size_t>(std::llround(song_->echo.beats * 60.0 / song_->tempo * kAudioSampleRate)));
    lineL_.assign(delay, 0.0f);
    lineR_.assign(delay, 0.0f);
    // One-pole lowpass coefficient: the higher the cutoff, the smaller the pole and the less each
    // echo is darkened.
    echoPole_ = std::exp(-2.0f * std::numbers::pi_v<float> * song_->echo.lowpass / kAudioSampleRate);
  }
  if (hasRoom_) reverb_.emplace(song_->reverb.size, song_->reverb.damp);
}

// Counts capacity, so the figure grows with the first rendered piece, which allocates the piece
// buffers.
size_t SongStream::bytes() const {
  size_t floats = 0;
  for (const std::vector<float>* v :
       {&dry_, &echoSend_, &roomSend_, &scratch_, &piece_, &echoPiece_, &roomPiece_, &lineL_, &lineR_})
    floats += v->capacity();
  return floats * sizeof(float) + (reverb_ ? reverb_->bytes() : 0);
}

void SongStream::addNote(const ScheduledNote& note, uint64_t start) {
  const Instrument& inst = song_->instruments.at(*note.instrument);
  VoicePlay play = note.play;
  if (inst.echo <= 0.0f && inst.reverb <= 0.0f) {
    // Straight into the ring, wrapping round its end.
    play.startFrame = static_cast<size_t>(start % ringFrames_);
    for (const VoiceDef& v : inst.voices) Synth::renderVoice(v, play, dry_, true);
    return;
  }
  // Once into the scratch, then to the mix and the sends at their levels.
  const size_t frames = noteFrames(inst, play);
  // Fits the scratch because the constructor took the maximum of noteFrames() over these same
  // notes.
  std::span<float> scratch(scratch_.data(), frames * kAudioChannels);
  std::fill(scratch.begin(), scratch.end(), 0.0f);
  play.startFrame = 0;
  for (const VoiceDef& v : inst.voices) Synth::renderVoice(v, play, scratch, false);
  size_t at = static_cast<size_t>(start % ringFrames_);
  for (size_t i = 0; i < frames; ++i) {
    for (int c = 0; c < kAudioChannels; ++c) {
      const float s = scratch[i * kAudioChannels + c];
      const size_t k = at * kAudioChannels + c;
      dry_[k] += s;
      if (inst.echo > 0.0f) echoSend_[k] += s * inst.echo;
      if (inst.reverb > 0.0f) roomSend_[k] += s * inst.reverb;
    }
    if (++at == ringFrames_) at = 0;
  }
}

void SongStream::startNotes(uint64_t end) {
  // A loop of 0 frames would never get past `end`, and an empty list has no note to look at.
  if (loopFrames_ == 0 || notes_.empty()) return;
  for (;;) {
    const ScheduledNote& n = notes_[nextNote_];
    // Laps count from 0: with a loop of 1000 frames, a note at frame 200 starts at 2200 in lap 2.
    // The notes are sorted, so the first one at or past `end` finishes the search.
    const uint64_t start = nextLap_ * loopFrames_ + n.play.startFrame;
    if (start >= end) return;
    addNote(n, start);
    if (++nextNote_ == notes_.size()) {
      nextNote_ = 0;
      ++nextLap_;
    }
  }
}

void SongStream::renderPiece(float* out, size_t frames) {
  const size_t samples = frames * kAudioChannels;
  // Has to come before the ring is read, or notes starting inside this piece would miss it.
  // `frames` may be at most kPieceFrames, which render() sees to.
  startNotes(pos_ + frames);
  piece_.resize(samples);
  if (hasEcho_) echoPiece_.resize(samples);
  if (hasRoom_) roomPiece_.resize(samples);
  size_t at = static_cast<size_t>(pos_ % ringFrames_);
  for (size_t i = 0; i < frames; ++i) {
    for (int c = 0; c < kAudioChannels; ++c) {
      const size_t k = at * kAudioChannels + c, j = i * kAudioChannels + c;
      // Reading also clears the slot, since notes are added to it and the next trip round the ring
      // must begin from zero.
      piece_[j] = std::exchange(dry_[k], 0.0f);
      if (hasEcho_) echoPiece_[j] = std::exchange(echoSend_[k], 0.0f);
      if (hasRoom_) roomPiece_[j] = std::exchange(roomSend_[k], 0.0f);
    }
    if (++at == ringFrames_) at = 0;
  }
  if (hasEcho_) {
    // Stereo ping-pong: the left line feeds the right, the right comes back darkened.
    const EchoDef& e = song_->echo;
    for (size_t i = 0; i < frames; ++i) {
      // Each cell is read before it is overwritten, so it holds what went in one delay ago. A hit
      // comes out left after one delay, right after two, and left again after three, lowpassed and
      // scaled by the feedback.
      const float l = lineL_[linePos_], r = lineR_[linePos_];
      echoLp_ = (1.0f - echoPole_) * r + echoPole_ * echoLp_;
      lineL_[linePos_] = 0.5f * (echoPiece_[i * 2] + echoPiece_[i * 2 + 1]) + e.feedback * echoLp_;
      lineR_[linePos_] = l;
      if (++linePos_ == lineL_.size()) linePos_ = 0;
      piece_[i * 2] += l * e.level;
      piece_[i * 2 + 1] += r * e.level;
      if (hasRoom_) {  // the echoes go into the room too, as they would in a real one
        roomPiece_[i * 2] += l * e.level * 0.5f;
        roomPiece_[i * 2 + 1] += r * e.level * 0.5f;
      }
    }
  }
  // Runs after the echo, which has added its share to roomPiece_.
  if (hasRoom_) reverb_->process(roomPiece_, piece_, song_->reverb.level, false);
  for (size_t j = 0; j < samples; ++j) out[j] = piece_[j] * gain_;
  pos_ += frames;
}

// A song with no length gives silence, but the position still moves on.
void SongStream::render(float* out, size_t frames) {
  while (frames > 0) {
    const size_t n = std::min(frames, kPieceFrames);
    if (loopFrames_ == 0) {
      std::fill(out, out + n * kAudioChannels, 0.0f);
      pos_ += n;
    } else {
      renderPiece(out, n);
    }
    out += n * kAudioChannels;
    frames -= n;
  }
}

void SongStream::render(int16_t* out, size_t frames) {
  float buf[kPieceFrames * kAudioChannels];
  while (frames > 0) {
    const size_t n = std::min(frames, kPieceFrames);
    render(buf, n);
    for (size_t j = 0; j < n * kAudioChannels; ++j) {
      // Clamping comes first, as a louder sample would not fit an int16. 1.0 gives 32767 and -1.0
      // gives -32767.
      out[j] = static_cast<int16_t>(std::lround(std::clamp(buf[j], -1.0f, 1.0f) * 32767.0f));
    }
    out += n * kAudioChannels;
    frames -= n;
  }
}

std::optional<SongLevels> measureSongLevels(std::shared_ptr<const Song> song, float ceilingDbfs,
                                            const std::atomic<bool>* cancel) {
  // Read before the song is moved into the stream, which leaves the pointer empty.
  const float target = song->loudness;
  SongStream stream(std::move(song));
  const size_t loop = stream.loopFrames();
  SongLevels out;
  // An empty song yields a result with gain 1, as nullopt is kept for cancelling.
  if (loop == 0) return out;
  // Past the first seconds the tails of the lap before are in, as they are in every later lap:
  // one whole lap from there is the loop as it is heard.
  const size_t settle =
      std::min(loop, stream.longestNoteFrames() + static_cast<size_t>(kSettleSeconds * kAudioSampleRate));
  LoudnessMeter meter;
  std::vector<float> buf(8192 * kAudioChannels);
  for (size_t done = 0; done < settle + loop;) {
    // Polled once per block of up to 8192 frames; relaxed order is enough because the flag guards
    // no other data.
    if (cancel && cancel->load(std::memory_order_relaxed)) return std::nullopt;
    const size_t n = std::min<size_t>(8192, settle + loop - done);
    stream.render(buf.data(), n);
    // Only the frames from the settle point on are measured.
    const size_t skip = done < settle ? std::min(n, settle - done) : 0;
    // With a settle point of 10000, the second block starts at 8192, skips 1808 frames and
    // measures from there. Over all blocks exactly one loop is metered.
    if (skip < n) meter.add(buf.data() + skip * kAudioChannels, n - skip);
    done += n;
  }
  out.levels = meter.levels();
  out.gain = dbToGain(levellingGainDb(out.levels, target, ceilingDbfs));
  return out;
}

}  // namespace ink
