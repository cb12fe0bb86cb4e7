#pragma once
// What a start needs to know about each music track before it can play it, kept on disk so only
// the very first start measures it: the level of the song as it loops and the gain that brings
// it to its target. (The music itself is made as it plays and never stored.) One small file per
// track in <cache folder>/<file stem>.level:
//   little endian, 64 bytes: char[8] magic "INKLEVEL", u32 format version, u32 sample rate,
//   u32 channels, u32 reserved 0, u64 loop frames, u64 source hash (what the levels depend on),
//   f32 gain, f32 loudness, f32 peak dBFS, u32 reserved 0, u64 checksum of the 56 bytes before it.
// A file is used only when it is exactly that long, every field matches and the checksum
// agrees; anything else reads as a miss, and the track is measured and the file written again.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/PcmBuffer.h"
#include "engine/audio/SongStream.h"

namespace ink {

class MusicCache {
 public:
  // Bump whenever the synth, the effects, the sequencer, the levelling or the defaults of a
  // track's fields change what a track sounds like: every cached file then misses once.
  static constexpr uint32_t kRendererVersion = 2;
  static constexpr uint32_t kFormatVersion = 2;
  static constexpr size_t kFileBytes = 64;

  // `folder` "" turns the cache off: every load misses and nothing is written.
  explicit MusicCache(std::string folder, uint32_t rendererVersion = kRendererVersion);

  bool enabled() const { return !folder_.empty(); }
  const std::string& folder() const { return folder_; }
  std::string pathFor(std::string_view track) const;

  // The hash of everything the levels depend on: the track's JSON bytes (instruments and their
  // synth voices live in that file), its name, the output format and the renderer version.
  uint64_t sourceHash(std::string_view track, std::string_view trackJson) const;

  // The stored levels of `track` measured from sources with `hash` and a loop of `loopFrames`.
  std::optional<SongLevels> load(std::string_view track, uint64_t hash, uint64_t loopFrames) const;
  // Writes to a temporary file and renames it over the old one, so a reader never sees half a
  // file. Creates the folder. False when it cannot (a read-only folder is not fatal).
  bool store(std::string_view track, uint64_t hash, uint64_t loopFrames, const SongLevels& levels) const;
  // Removes what older versions of the game kept here (whole rendered tracks, tens of MB).
  void removeStaleFiles() const;

 private:
  std::string folder_;
  uint32_t rendererVersion_;
};

}  // namespace ink
