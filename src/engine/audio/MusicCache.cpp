#include "engine/audio/MusicCache.h"

#include <unistd.h>

#include <array>
#include <bit>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/audio/ClipNames.h"

namespace ink {
namespace {

static_assert(std::endian::native == std::endian::little, "cache samples are stored as host int16");

constexpr char kMagic[8] = {'I', 'N', 'K', 'M', 'U', 'S', 'I', 'C'};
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

void put(unsigned char* at, uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) at[i] = static_cast<unsigned char>(v >> (8 * i));
}
uint64_t get(const unsigned char* at, int bytes) {
  uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | at[i];
  return v;
}

}  // namespace

MusicCache::MusicCache(std::string folder, uint32_t rendererVersion)
    : folder_(std::move(folder)), rendererVersion_(rendererVersion) {}

std::string MusicCache::pathFor(std::string_view track) const {
  return folder_ + "/" + clipFileStem(track) + ".pcm";
}

uint64_t MusicCache::sourceHash(std::string_view track, std::string_view trackJson) const {
  uint64_t h = kFnvOffset;
  h = fnvU64(h, kFormatVersion);
  h = fnvU64(h, rendererVersion_);
  h = fnvU64(h, kAudioSampleRate);
  h = fnvU64(h, kAudioChannels);
  h = fnvU64(h, track.size());
  h = fnv(h, track.data(), track.size());
  h = fnvU64(h, trackJson.size());
  return fnv(h, trackJson.data(), trackJson.size());
}

uint64_t MusicCache::checksum(const int16_t* samples, size_t count) {
  // Word at a time: a track is megabytes, and this runs on every cached load.
  uint64_t h = kFnvOffset;
  size_t i = 0;
  for (; i + 4 <= count; i += 4) {
    uint64_t word;
    std::memcpy(&word, samples + i, sizeof word);
    h = (h ^ word) * kFnvPrime;
    h ^= h >> 29;
  }
  for (; i < count; ++i) h = (h ^ static_cast<uint16_t>(samples[i])) * kFnvPrime;
  return fnvU64(h, count);
}

std::optional<Pcm16Buffer> MusicCache::load(std::string_view track, uint64_t hash) const {
  if (!enabled()) return std::nullopt;
  std::ifstream in(pathFor(track), std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  const std::streamoff length = in.tellg();
  if (length < static_cast<std::streamoff>(kHeaderBytes)) return std::nullopt;
  std::array<unsigned char, kHeaderBytes> h{};
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(h.data()), kHeaderBytes)) return std::nullopt;
  if (std::memcmp(h.data(), kMagic, sizeof kMagic) != 0) return std::nullopt;
  if (get(&h[8], 4) != kFormatVersion || get(&h[12], 4) != kAudioSampleRate ||
      get(&h[16], 4) != kAudioChannels || get(&h[20], 4) != 0) {
    return std::nullopt;
  }
  const uint64_t frames = get(&h[24], 8);
  if (get(&h[32], 8) != hash) return std::nullopt;
  // The frame count is believed only within the cap and only when the file is exactly that long.
  if (frames == 0 || frames > kMaxFrames) return std::nullopt;
  const uint64_t sampleCount = frames * kAudioChannels;
  if (static_cast<uint64_t>(length) != kHeaderBytes + sampleCount * sizeof(int16_t)) return std::nullopt;
  Pcm16Buffer pcm;
  pcm.sampleRate = kAudioSampleRate;
  pcm.samples.resize(sampleCount);
  if (!in.read(reinterpret_cast<char*>(pcm.samples.data()),
               static_cast<std::streamsize>(sampleCount * sizeof(int16_t)))) {
    return std::nullopt;
  }
  if (checksum(pcm.samples.data(), pcm.samples.size()) != get(&h[40], 8)) return std::nullopt;
  return pcm;
}

bool MusicCache::store(std::string_view track, uint64_t hash, const Pcm16Buffer& pcm) const {
  if (!enabled() || pcm.sampleRate != kAudioSampleRate || pcm.samples.empty() ||
      pcm.samples.size() % kAudioChannels != 0 || pcm.frames() > kMaxFrames) {
    return false;
  }
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  std::array<unsigned char, kHeaderBytes> h{};
  std::memcpy(h.data(), kMagic, sizeof kMagic);
  put(&h[8], kFormatVersion, 4);
  put(&h[12], kAudioSampleRate, 4);
  put(&h[16], kAudioChannels, 4);
  put(&h[24], pcm.frames(), 8);
  put(&h[32], hash, 8);
  put(&h[40], checksum(pcm.samples.data(), pcm.samples.size()), 8);

  const std::string path = pathFor(track);
  // Per process, so two copies of the game starting together do not write into one temp file.
  const std::string temp = path + ".tmp" + std::to_string(::getpid());
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(h.data()), kHeaderBytes);
    out.write(reinterpret_cast<const char*>(pcm.samples.data()),
              static_cast<std::streamsize>(pcm.samples.size() * sizeof(int16_t)));
    out.close();
    if (!out) {
      std::filesystem::remove(temp, ec);
      return false;
    }
  }
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

PcmBuffer fromPcm16(const Pcm16Buffer& in) {
  PcmBuffer out;
  out.sampleRate = in.sampleRate;
  out.samples.resize(in.samples.size());
  for (size_t i = 0; i < in.samples.size(); ++i) out.samples[i] = static_cast<float>(in.samples[i]) / 32767.0f;
  return out;
}

}  // namespace ink
