/*
 * Checks parsed JSON and turns it into typed values, throwing AudioAssetError at the first problem
 * it meets. A caller parses the text, confirms the shape of each node with the object and array
 * checks, rejects unknown keys, then reads fields one by one into variables that already hold
 * their defaults. The field path is built up by the caller and passed along, so an error can name
 * the exact spot.
 */
#include "engine/audio/AudioJsonReader.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace ink {

using nlohmann::json;

// Returns the same reference it was given, so the check can wrap a lookup. Run it before the field
// readers: find on a non-object yields end(), which they would take for an absent field.
const json& AudioJsonReader::object(const json& j, const std::string& path) const {
  if (!j.is_object()) fail(path, "expected an object");
  return j;
}

const json& AudioJsonReader::array(const json& j, const std::string& path) const {
  if (!j.is_array()) fail(path, "expected an array");
  return j;
}

void AudioJsonReader::onlyKeys(const json& obj, const std::string& path,
                               std::initializer_list<std::string_view> allowed) const {
  // Needs an object, since other JSON types have no keys to iterate. An empty object passes.
  for (auto it = obj.begin(); it != obj.end(); ++it) {
    bool known = false;
    for (std::string_view a : allowed) known = known || a == it.key();
    if (!known) fail(join(path, it.key()), "unknown field");
  }
}

void AudioJsonReader::number(const json& obj, std::string_view key, const std::string& path, float& out, float min,
                             float max) const {
  auto it = obj.find(key);
  if (it == obj.end()) return;
  const std::string field = join(path, key);
  if (!it->is_number()) fail(field, "expected a number");
  const double v = it->get<double>();
  // Compared as a double, before narrowing: with max 1, 1.00000001 is refused although it would
  // round to 1 as a float. NaN needs its own test because both comparisons are false for it.
  if (!std::isfinite(v) || v < min || v > max) {
    std::ostringstream msg;
    msg << "value " << v << " outside " << min << ".." << max;
    fail(field, msg.str());
  }
  out = static_cast<float>(v);
}

void AudioJsonReader::integer(const json& obj, std::string_view key, const std::string& path, int& out, int min,
                              int max) const {
  auto it = obj.find(key);
  if (it == obj.end()) return;
  const std::string field = join(path, key);
  // The test is on the JSON type, so 3.0 is refused just like 3.5.
  if (!it->is_number_integer()) fail(field, "expected an integer");
  const long long v = it->get<long long>();
  // Checked while still wide; cast first, 4294967297 would typically become 1 and pass.
  if (v < min || v > max) {
    fail(field, "value " + std::to_string(v) + " outside " + std::to_string(min) + ".." + std::to_string(max));
  }
  out = static_cast<int>(v);
}

void AudioJsonReader::boolean(const json& obj, std::string_view key, const std::string& path, bool& out) const {
  auto it = obj.find(key);
  if (it == obj.end()) return;
  if (!it->is_boolean()) fail(join(path, key), "expected true or false");
  out = it->get<bool>();
}

void AudioJsonReader::string(const json& obj, std::string_view key, const std::string& path, std::string& out) const {
  auto it = obj.find(key);
  if (it == obj.end()) return;
  if (!it->is_string()) fail(join(path, key), "expected a string");
  out = it->get<std::string>();
}

json AudioJsonReader::parseFile(const std::string& fullPath, const std::string& shownName) {
  return parseText(readFile(fullPath, shownName), shownName);
}

std::string AudioJsonReader::readFile(const std::string& fullPath, const std::string& shownName) {
  // Binary mode keeps line endings as they are, so the byte offset in a syntax error matches the
  // file.
  std::ifstream in(fullPath, std::ios::binary);
  if (!in) throw AudioAssetError(shownName, "(file)", "cannot open " + fullPath);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

json AudioJsonReader::parseText(const std::string& text, const std::string& shownName) {
  // parse_error derives from json::exception, so it must be caught first or its byte offset would
  // be lost.
  try {
    return json::parse(text);
  } catch (const json::parse_error& e) {
    throw AudioAssetError(shownName, "(syntax)", "invalid JSON at byte " + std::to_string(e.byte) + ": " + e.what());
  } catch (const json::exception& e) {  // a number too large for a double
    throw AudioAssetError(shownName, "(syntax)", std::string("invalid JSON: ") + e.what());
  }
}

}  // namespace ink
