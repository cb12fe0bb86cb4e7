#pragma once
// The speaker device's music source. A producer thread makes the playing track's samples a
// little ahead of the card (about a third of a second) into a small ring; the mixer's music
// hook takes them from there on the audio thread, looping, with a 5 ms ramp on mute so switching
// never clicks. Only the playing track has samples in memory, and only those few.
#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/MusicTrack.h"

namespace ink {

class SdlAudioDevice;

class SdlMusic final : public MusicSource {
 public:
  SdlMusic();
  ~SdlMusic() override;
  SdlMusic(const SdlMusic&) = delete;
  SdlMusic& operator=(const SdlMusic&) = delete;

  void play(std::string_view track) override;
  void stop() override;
  void setMuted(bool muted) override { muted_.store(muted); }
  bool isMuted() const override { return muted_.load(); }
  bool isPlaying() const override;
  std::string track() const override;
  double position() const override;
  size_t bytes() const override;

  static constexpr size_t kAheadFrames = 16384;  // made ahead of the card at most
  static constexpr size_t kPieceFrames = 2048;   // made at a time

 private:
  friend class SdlAudioDevice;
  void mix(int16_t* out, int frames);  // audio thread
  void trackArrived(const std::string& name, std::shared_ptr<const MusicTrack> track);
  bool hasTrack(std::string_view name) const;
  void restartLocked(std::shared_ptr<const MusicTrack> track);
  void produce();  // producer thread

  mutable std::mutex mutex_;  // guards everything below except muted_
  std::condition_variable wake_;
  std::map<std::string, std::shared_ptr<const MusicTrack>, std::less<>> tracks_;
  std::string track_;
  std::shared_ptr<const MusicTrack> current_;
  uint64_t generation_ = 0;           // counts restarts, so a piece made for the last one is dropped
  std::vector<int16_t> ahead_;        // ring of made frames, interleaved
  size_t readAt_ = 0, buffered_ = 0;  // in frames
  uint64_t played_ = 0;               // frames of the current track the card has taken
  float gain_ = 1.0f;                 // follows the mute switch over a few milliseconds, so muting never clicks
  std::atomic<bool> muted_{false};
  std::atomic<size_t> headBytes_{0};  // what the producer's playhead holds
  bool quit_ = false;
  std::thread producer_;
};

}  // namespace ink
