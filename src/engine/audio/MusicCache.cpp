/*
 * Stores a track's measured levels in a small fixed-size file, so they need not be measured again.
 * sourceHash() condenses what the levels depend on, and the caller passes that hash to both
 * store() and load(). load() treats a file that differs in size, header, hash or checksum like an
 * absent one, so a changed track simply misses. store() writes a temporary file and renames it
 * into place.
 */
#include "engine/audio/MusicCache.h"

#include <unistd.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/audio/ClipNames.h"

namespace ink {
namespace {

constexpr char kMagic[8] = {'I', 'N', 'K', 'L', 'E', 'V', 'E', 'L'};
constexpr size_t kChecked = MusicCache::kFileBytes - 8;  // bytes under the checksum
constexpr uint64_t kFnvOffset = 0xcbf29ce484222325ull;
constexpr uint64_t kFnvPrime = 0x100000001b3ull;

uint64_t fnv(uint64_t h, const void* data, size_t n) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * kFnvPrime;
  return h;
}
uint64_t fnvU64(uint64_t h, uint64_t v) {
  unsigned char b[8];
  for (int i = 0; i < 8; ++i) b[i] = static_cast<unsigned char>(v >> (8 * i));
  return fnv(h, b, 8);
}

// Writes the low byte first whatever the machine's own byte order: 0x0102 in 4 bytes becomes 02 01
// 00 00. get() reverses this.
void put(unsigned char* at, uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) at[i] = static_cast<unsigned char>(v >> (8 * i));
}
uint64_t get(const unsigned char* at, int bytes) {
  uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | at[i];
  return v;
}
void putFloat(unsigned char* at, float f) { put(at, std::bit_cast<uint32_t>(f), 4); }
float getFloat(const unsigned char* at) { return std::bit_cast<float>(static_cast<uint32_t>(get(at, 4))); }

}  // namespace

MusicCache::MusicCache(std::string folder, uint32_t rendererVersion)
    : folder_(std::move(folder)), rendererVersion_(rendererVersion) {}

// The stem encoding turns '/' and '.' into %XX, so a track name stays a single file name inside
// the folder.
std::string MusicCache::pathFor(std::string_view track) const { return folder_ + "/" + clipFileStem(track) + ".level"; }

uint64_t MusicCache::sourceHash(std::string_view track, std::string_view trackJson) const {
  uint64_t h = kFnvOffset;
  h = fnvU64(h, kFormatVersion);
  h = fnvU64(h, rendererVersion_);
  h = fnvU64(h, kAudioSampleRate);
  h = fnvU64(h, kAudioChannels);
  // Each length goes in before its text, so "ab" followed by "c" hashes differently from "a"
  // followed by "bc".
  h = fnvU64(h, track.size());
  h = fnv(h, track.data(), track.size());
  h = fnvU64(h, trackJson.size());
  return fnv(h, trackJson.data(), trackJson.size());
}

std::optional<SongLevels> MusicCache::load(std::string_view track, uint64_t hash, uint64_t loopFrames) const {
  if (!enabled()) return std::nullopt;
  // Opening at the end makes tellg() return the file size, so a truncated or overlong file is
  // rejected before it is read.
  std::ifstream in(pathFor(track), std::ios::binary | std::ios::ate);
  if (!in || in.tellg() != static_cast<std::streamoff>(kFileBytes)) return std::nullopt;
  std::array<unsigned char, kFileBytes> b{};
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(b.data()), kFileBytes)) return std::nullopt;
  // The offsets must match those in store(). The fields at 20 and 52 are unused and must be zero.
  if (std::memcmp(b.data(), kMagic, sizeof kMagic) != 0 || get(&b[8], 4) != kFormatVersion ||
      get(&b[12], 4) != kAudioSampleRate || get(&b[16], 4) != kAudioChannels || get(&b[20], 4) != 0 ||
      get(&b[24], 8) != loopFrames || get(&b[32], 8) != hash || get(&b[52], 4) != 0 ||
      get(&b[kChecked], 8) != fnv(kFnvOffset, b.data(), kChecked)) {
    return std::nullopt;
  }
  SongLevels lv;
  lv.gain = getFloat(&b[40]);
  lv.levels.loudness = getFloat(&b[44]);
  lv.levels.peakDbfs = getFloat(&b[48]);
  // A checksum only shows that the bytes are as written; the gain must also be a usable positive
  // factor.
  if (!std::isfinite(lv.gain) || lv.gain <= 0.0f) return std::nullopt;
  return lv;
}

bool MusicCache::store(std::string_view track, uint64_t hash, uint64_t loopFrames, const SongLevels& lv) const {
  if (!enabled() || !std::isfinite(lv.gain) || lv.gain <= 0.0f) return false;
  std::error_code ec;
  // An error here is not checked: if the folder is missing, opening the temporary file fails below
  // and store() returns false.
  std::filesystem::create_directories(folder_, ec);
  // Starting from zeros fills the unused fields that load() requires to be zero.
  std::array<unsigned char, kFileBytes> b{};
  std::memcpy(b.data(), kMagic, sizeof kMagic);
  put(&b[8], kFormatVersion, 4);
  put(&b[12], kAudioSampleRate, 4);
  put(&b[16], kAudioChannels, 4);
  put(&b[24], loopFrames, 8);
  put(&b[32], hash, 8);
  putFloat(&b[40], lv.gain);
  putFloat(&b[44], lv.levels.loudness);
  putFloat(&b[48], lv.levels.peakDbfs);
  // Must come after every other field, since it covers all the bytes before it.
  put(&b[kChecked], fnv(kFnvOffset, b.data(), kChecked), 8);

  const std::string path = pathFor(track);
  // Per process, so two copies of the game starting together do not write into one temp file.
  const std::string temp = path + ".tmp" + std::to_string(::getpid());
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(b.data()), kFileBytes);
    // Closing flushes the buffer, so a full disk shows up in the test that follows.
    out.close();
    if (!out) {
      std::filesystem::remove(temp, ec);
      return false;
    }
  }
  // The temporary file sits in the same folder, so the rename replaces the old file in one step
  // and a reader finds either the old or the complete new one.
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

void MusicCache::removeStaleFiles() const {
  if (!enabled()) return;
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(folder_, ec); !ec && it != std::filesystem::directory_iterator();
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // Matches only .pcm files and their temporaries; the .level files written here stay.
    if (name.ends_with(".pcm") || name.find(".pcm.tmp") != std::string::npos) {
      // A separate error code lets the loop go on when one file cannot be removed.
      std::error_code rm;
      std::filesystem::remove(it->path(), rm);
    }
  }
}

}  // namespace ink
