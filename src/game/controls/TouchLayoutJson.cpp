/*
 * Converts a touch layout to a JSON object keyed by button name and back. Reading starts from the
 * defaults and replaces a button's place only once its whole entry has passed, while rejected
 * names gather in one string for the caller.
 */
#include "game/controls/TouchLayoutJson.h"

#include <cmath>

namespace game {

using nlohmann::json;

namespace {

void note(std::string& repaired, const std::string& what) { repaired += (repaired.empty() ? "" : ", ") + what; }

// Two numbers, each within `limit` (NaN and infinities are not JSON numbers, but a number too
// large for a float is refused here).
bool readPair(const json& j, float limit, ink::Vec2& out) {
  // Shape is settled before the elements are read, as `get` throws on a wrong type.
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
  const double x = j[0].get<double>(), y = j[1].get<double>();
  // Compared as doubles, so 1e300 is refused before the narrowing to float.
  if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > limit || std::fabs(y) > limit) return false;
  out = {static_cast<float>(x), static_cast<float>(y)};
  return true;
}

// Fills a local copy first: `out` stays untouched when any part fails.
bool readPlace(const json& entry, TouchPlace& out) {
  if (!entry.is_object()) return false;
  auto anchor = entry.find("anchor"), offset = entry.find("offset"), size = entry.find("size");
  if (anchor == entry.end() || offset == entry.end() || size == entry.end()) return false;
  TouchPlace p;
  if (!readPair(*anchor, 1, p.anchor) || !readPair(*offset, kLayoutMaxOffset, p.offset)) return false;
  // The limit of 1 still lets 0.5 or -1 through; only exact corners pass here.
  for (float a : {p.anchor.x, p.anchor.y})
    if (a != 0 && a != 1) return false;
  if (!size->is_number()) return false;
  const double s = size->get<double>();
  if (!std::isfinite(s) || s <= 0 || s > kLayoutMaxSize) return false;
  p.size = static_cast<float>(s);
  out = p;
  return true;
}

}  // namespace

void readTouchLayout(const json& member, TouchLayout& layout, std::string& repaired) {
  layout = TouchLayout();
  if (!member.is_object()) return note(repaired, "layout (not an object)");
  for (auto it = member.begin(); it != member.end(); ++it) {
    const int i = touchButtonIndex(it.key());
    TouchPlace p;
    if (i < 0)
      note(repaired, "layout " + it.key() + " (unknown)");
    else if (!readPlace(*it, p))
      note(repaired, "layout " + it.key());
    else
      layout.setPlace(i, p);
  }
}

json touchLayoutJson(const TouchLayout& layout) {
  json out = json::object();
  for (int i = 0; i < layout.count(); ++i) {
    const TouchPlace& p = layout.place(i);
    // One index serves both table and layout, whose places are built in table order. The library
    // makes an object of pairs that start with a string, while the number pairs stay arrays, as
    // `readPair` expects.
    out[touchButtonDefs()[i].name] = {
        {"anchor", {p.anchor.x, p.anchor.y}}, {"offset", {p.offset.x, p.offset.y}}, {"size", p.size}};
  }
  return out;
}

}  // namespace game
