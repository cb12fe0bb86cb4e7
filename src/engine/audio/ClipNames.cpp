/*
 * Converts names to file stems and back, byte by byte. The decoder accepts only what the encoder
 * writes, so each name has exactly one stem.
 */
#include "engine/audio/ClipNames.h"

namespace ink {
namespace {

bool keepsAsIs(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// Lowercase hex digits are refused, since the encoder writes uppercase.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string clipFileStem(std::string_view name) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (char c : name) {
    if (keepsAsIs(c)) {
      out += c;
    } else {
      // Without the unsigned cast a byte above 127 could be negative and index outside kHex. A
      // space, 0x20, becomes "%20".
      const auto b = static_cast<unsigned char>(c);
      out += '%';
      out += kHex[b >> 4];
      out += kHex[b & 15];
    }
  }
  return out;
}

std::optional<std::string> clipNameFromStem(std::string_view stem) {
  std::string out;
  for (size_t i = 0; i < stem.size(); ++i) {
    const char c = stem[i];
    if (keepsAsIs(c)) {
      out += c;
      continue;
    }
    // Both digits must exist: "a%2" fails because 1 + 2 reaches its size of 3.
    if (c != '%' || i + 2 >= stem.size()) return std::nullopt;
    const int hi = hexValue(stem[i + 1]), lo = hexValue(stem[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    const char decoded = static_cast<char>(hi * 16 + lo);
    if (keepsAsIs(decoded)) return std::nullopt;  // not what clipFileStem would write
    out += decoded;
    i += 2;
  }
  return out;
}

}  // namespace ink
