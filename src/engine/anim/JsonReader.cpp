/*
 * Reads single fields out of parsed JSON and turns any mismatch into a LoadError that begins with
 * the caller's path. The optional readers look a key up through member and treat a missing key and
 * an explicit null alike, returning the default, while a value of the wrong type throws. Nothing
 * is collected or retried: the first bad field ends the read.
 */
#include "engine/anim/JsonReader.h"

#include <cmath>

namespace ink::anim::json_read {

void fail(const std::string& where, const std::string& what) { throw LoadError(where + ": " + what); }

std::string inQuotes(std::string_view s) { return "\"" + std::string(s) + "\""; }

// The pointer leads into obj itself, so it is good only while obj lives and is not changed. Null
// means the key is absent; a key holding JSON null still gives a pointer.
const Json* member(const Json& obj, const char* key) {
  auto it = obj.find(key);
  return it == obj.end() ? nullptr : &*it;
}

float number(const Json& obj, const char* key, float def, const std::string& where) {
  const Json* v = member(obj, key);
  if (!v || v->is_null()) return def;
  if (!v->is_number()) fail(where, inQuotes(key) + " must be a number");
  float f = v->get<float>();
  // A number such as 1e39 is valid as a JSON double but too large for a float, so the check comes
  // after the narrowing.
  if (!std::isfinite(f)) fail(where, inQuotes(key) + " must be finite");
  return f;
}

std::string text(const Json& obj, const char* key, const std::string& def, const std::string& where) {
  const Json* v = member(obj, key);
  if (!v || v->is_null()) return def;
  if (!v->is_string()) fail(where, inQuotes(key) + " must be a string");
  return v->get<std::string>();
}

std::string requiredText(const Json& obj, const char* key, const std::string& where) {
  const Json* v = member(obj, key);
  if (!v) fail(where, "missing " + inQuotes(key));
  // Unlike in text, an explicit null is an error here, since it is not a string.
  if (!v->is_string() || v->get_ref<const std::string&>().empty())
    fail(where, inQuotes(key) + " must be a non-empty string");
  return v->get<std::string>();
}

Color parseColor(const Json& value, const std::string& where) {
  if (!value.is_string()) fail(where, "colour must be a hex string \"RRGGBB\" or \"RRGGBBAA\"");
  const std::string& s = value.get_ref<const std::string&>();
  if (s.size() != 6 && s.size() != 8) fail(where, "colour " + inQuotes(s) + " must have 6 or 8 hex digits");
  uint32_t v = 0;
  for (char ch : s) {
    int d;
    if (ch >= '0' && ch <= '9')
      d = ch - '0';
    else if (ch >= 'a' && ch <= 'f')
      d = ch - 'a' + 10;
    else if (ch >= 'A' && ch <= 'F')
      d = ch - 'A' + 10;
    else
      fail(where, "colour " + inQuotes(s) + " has a character that is not a hex digit");
    // Shifts the earlier digits up one hex place: "1A" gives 1, then 1 * 16 + 10 = 26. Eight
    // digits just fill the 32 bits, which is why the length is checked first.
    v = v * 16 + static_cast<uint32_t>(d);
  }
  // The digit count has to go along, because "00FF0000" and "FF0000" yield the same number.
  return Color::hex(v, s.size() == 8);
}

Color color(const Json& obj, const char* key, Color def, const std::string& where) {
  const Json* v = member(obj, key);
  if (!v || v->is_null()) return def;
  // The key joins the path here because parseColor sees only the value and could not name the
  // field.
  return parseColor(*v, where + " " + inQuotes(key));
}

Vec2 point(const Json& value, const std::string& where) {
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
    fail(where, "a point must be [x, y]");
  return {value[0].get<float>(), value[1].get<float>()};
}

// A missing or null curve is linear. A string is tried as "linear", then "stepped", then as an
// ease name; an array must hold exactly four numbers.
Curve curve(const Json& obj, const std::string& where) {
  Curve c;
  const Json* v = member(obj, "curve");
  if (!v || v->is_null()) return c;
  if (v->is_string()) {
    const std::string& s = v->get_ref<const std::string&>();
    if (s == "linear") return c;
    if (s == "stepped") {
      c.kind = Curve::Kind::Stepped;
      return c;
    }
    auto e = easeFromName(s);
    if (!e) fail(where, "unknown curve " + inQuotes(s));
    c.kind = Curve::Kind::Ease;
    c.ease = *e;
    return c;
  }
  if (v->is_array() && v->size() == 4) {
    for (size_t i = 0; i < 4; ++i) {
      if (!(*v)[i].is_number()) fail(where, "bezier curve values must be numbers");
      c.bezier[i] = (*v)[i].get<float>();
    }
    // With cx1 and cx2 in 0..1 time never runs backwards along the curve, which bezierAt relies on
    // to find a single answer. The y values stay free, so a curve may overshoot.
    if (c.bezier[0] < 0 || c.bezier[0] > 1 || c.bezier[2] < 0 || c.bezier[2] > 1)
      fail(where, "bezier curve x values (cx1, cx2) must lie in 0..1");
    c.kind = Curve::Kind::Bezier;
    return c;
  }
  // Reached by numbers, booleans, objects and arrays of another length. fail never returns, so no
  // value is needed after it.
  fail(where, "curve must be \"linear\", \"stepped\", an ease name or [cx1, cy1, cx2, cy2]");
}

void requireObject(const Json& v, const std::string& where) {
  if (!v.is_object()) fail(where, "must be an object");
}

void requireArray(const Json& v, const std::string& where) {
  if (!v.is_array()) fail(where, "must be an array");
}

}  // namespace ink::anim::json_read
