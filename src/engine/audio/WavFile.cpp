/*
 * Writes and reads one plain WAV layout: a 44-byte header followed by interleaved 16-bit stereo
 * samples. Numbers are built byte by byte in little-endian order, so the host's byte order does
 * not matter. readWav expects each field at the offset where writeWav puts it, so a header change
 * must be made in both.
 */
#include "engine/audio/WavFile.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace ink {
namespace {

void put16(std::vector<char>& out, uint16_t v) {
  out.push_back(static_cast<char>(v & 255));
  out.push_back(static_cast<char>(v >> 8));
}
void put32(std::vector<char>& out, uint32_t v) {
  put16(out, static_cast<uint16_t>(v & 0xFFFF));
  put16(out, static_cast<uint16_t>(v >> 16));
}
uint32_t get32(const std::vector<char>& in, size_t at) {
  uint32_t v = 0;
  // Starts at the highest byte; the cast to uint8_t stops a negative char from spreading its sign
  // over the other bits.
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(in[at + static_cast<size_t>(i)]);
  return v;
}
uint16_t get16(const std::vector<char>& in, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(in[at]) | (static_cast<uint8_t>(in[at + 1]) << 8));
}

}  // namespace

bool writeWav(const std::string& path, const PcmBuffer& pcm) {
  const Pcm16Buffer p16 = toPcm16(pcm);
  const uint32_t dataBytes = static_cast<uint32_t>(p16.samples.size() * sizeof(int16_t));
  std::vector<char> out;
  out.reserve(44 + dataBytes);
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the data.
  put32(out, 36 + dataBytes);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, kAudioChannels);
  put32(out, static_cast<uint32_t>(pcm.sampleRate));
  put32(out, static_cast<uint32_t>(pcm.sampleRate * kAudioChannels * 2));
  put16(out, kAudioChannels * 2);
  put16(out, 16);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  put32(out, dataBytes);
  for (int16_t s : p16.samples) put16(out, static_cast<uint16_t>(s));
  std::ofstream f(path, std::ios::binary);
  f.write(out.data(), static_cast<std::streamsize>(out.size()));
  return static_cast<bool>(f);
}

std::optional<PcmBuffer> readWav(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return std::nullopt;
  const std::vector<char> in((std::istreambuf_iterator<char>(f)), {});
  // The size test comes first so that every fixed offset after it is within the buffer.
  if (in.size() < 44 || std::memcmp(in.data(), "RIFF", 4) != 0 || std::memcmp(in.data() + 8, "WAVEfmt ", 8) != 0 ||
      get16(in, 20) != 1 || get16(in, 22) != kAudioChannels || get16(in, 34) != 16 ||
      std::memcmp(in.data() + 36, "data", 4) != 0) {
    return std::nullopt;
  }
  const size_t bytes = get32(in, 40);
  if (44 + bytes > in.size()) return std::nullopt;
  PcmBuffer pcm;
  pcm.sampleRate = static_cast<int>(get32(in, 24));
  pcm.samples.resize(bytes / 2);
  for (size_t i = 0; i < pcm.samples.size(); ++i) {
    // The int16_t cast restores the sign, so 0xFFFF reads as -1; 32767 maps to exactly 1.0.
    pcm.samples[i] = static_cast<int16_t>(get16(in, 44 + i * 2)) / 32767.0f;
  }
  return pcm;
}

}  // namespace ink
