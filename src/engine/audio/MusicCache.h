#pragma once
// Rendered music kept on disk, so a second start loads each track in milliseconds instead of
// rendering it for a second. One file per track in <cache folder>/<file stem>.pcm:
//   header (little endian, 48 bytes)
//     char[8] magic "INKMUSIC", u32 format version, u32 sample rate, u32 channels, u32 reserved 0,
//     u64 frames, u64 source hash (what the render depends on), u64 checksum of the sample bytes
//   then frames * channels int16 samples, interleaved L R.
// A file is used only when every header field matches, its length is exactly header + samples
// and the checksum agrees; anything else reads as a miss and the track is rendered again.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/PcmBuffer.h"

namespace ink {

class MusicCache {
 public:
  // Bump whenever the synth, the effects, the sequencer, the levelling or the defaults of a
  // track's fields change what a track sounds like: every cached file then misses once and is
  // rendered afresh.
  static constexpr uint32_t kRendererVersion = 1;
  static constexpr uint32_t kFormatVersion = 1;
  static constexpr size_t kHeaderBytes = 48;
  static constexpr uint64_t kMaxFrames = uint64_t{kAudioSampleRate} * 60 * 10;  // ten minutes

  // `folder` "" turns the cache off: every load misses and nothing is written.
  explicit MusicCache(std::string folder, uint32_t rendererVersion = kRendererVersion);

  bool enabled() const { return !folder_.empty(); }
  const std::string& folder() const { return folder_; }
  std::string pathFor(std::string_view track) const;

  // The hash of everything a render depends on: the track's JSON bytes (instruments and their
  // synth voices live in that file), its name, the output format and the renderer version.
  uint64_t sourceHash(std::string_view track, std::string_view trackJson) const;

  // The cached render of `track` made from sources with `hash`, or nothing.
  std::optional<Pcm16Buffer> load(std::string_view track, uint64_t hash) const;
  // Writes to a temporary file and renames it over the old one, so a reader never sees half a
  // file. Creates the folder. False when it cannot (a read-only folder is not fatal).
  bool store(std::string_view track, uint64_t hash, const Pcm16Buffer& pcm) const;

  static uint64_t checksum(const int16_t* samples, size_t count);

 private:
  std::string folder_;
  uint32_t rendererVersion_;
};

// What the device gets from a cached or fresh render alike: the int16 values as floats, which
// convert back to exactly the same int16 samples.
PcmBuffer fromPcm16(const Pcm16Buffer& in);

}  // namespace ink
