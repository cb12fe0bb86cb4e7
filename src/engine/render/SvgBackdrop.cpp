/*
 * Splits an SVG whose first drawn element is a plain rectangle over the whole canvas into that
 * backdrop and the remaining document. The tag, number, colour and stop readers accept a narrow
 * grammar, and text outside it yields no backdrop rather than an approximate one. The find step
 * fills in size, gradient geometry and stops, then bakes the stops into a 256-entry colour ramp,
 * so the stops must be complete by then. A Sampler prepares per-column values for one output size
 * and then gives, row by row, indices into that ramp rather than colours.
 */
#include "engine/render/SvgBackdrop.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace ink {

namespace {

using BackdropAttrs = std::vector<std::pair<std::string_view, std::string_view>>;

// One element's start tag: its name, attributes, whether it closes itself, and where it ends.
struct BackdropTag {
  // The name and the attribute values are views into the parsed text, which must outlive the tag.
  std::string_view name;
  BackdropAttrs attrs;
  bool selfClosing = false;
  size_t end = 0;  // just past '>'

  std::optional<std::string_view> get(std::string_view key) const {
    for (const auto& [k, v] : attrs)
      if (k == key) return v;
    return std::nullopt;
  }
  // True when every attribute is one of `allowed`.
  bool only(std::initializer_list<std::string_view> allowed) const {
    // Callers use this to refuse an element with an attribute they do not interpret, such as a
    // transform, since it could change what is drawn.
    return std::all_of(attrs.begin(), attrs.end(), [&](const auto& a) {
      return std::find(allowed.begin(), allowed.end(), a.first) != allowed.end();
    });
  }
};

bool isBackdropSpace(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }

size_t skipBackdropSpace(std::string_view s, size_t p) {
  while (p < s.size() && isBackdropSpace(s[p])) ++p;
  return p;
}

// The start tag at `pos` (which holds '<'); nothing for a closing tag, a comment or bad text.
std::optional<BackdropTag> readBackdropTag(std::string_view s, size_t pos) {
  if (pos >= s.size() || s[pos] != '<') return std::nullopt;
  BackdropTag t;
  size_t p = pos + 1, start = p;
  while (p < s.size() && (std::isalnum(static_cast<unsigned char>(s[p])) || s[p] == ':' || s[p] == '-')) ++p;
  // An empty name is how "</svg>" and "<!--" are turned away: neither '/' nor '!' counts as a name
  // character.
  if (p == start) return std::nullopt;
  t.name = s.substr(start, p - start);
  for (;;) {
    p = skipBackdropSpace(s, p);
    if (p >= s.size()) return std::nullopt;
    if (s[p] == '>' || (s[p] == '/' && p + 1 < s.size() && s[p + 1] == '>')) {
      t.selfClosing = s[p] == '/';
      t.end = p + (t.selfClosing ? 2 : 1);
      return t;
    }
    start = p;
    while (p < s.size() && !isBackdropSpace(s[p]) && s[p] != '=' && s[p] != '>') ++p;
    const std::string_view key = s.substr(start, p - start);
    p = skipBackdropSpace(s, p);
    if (key.empty() || p >= s.size() || s[p] != '=') return std::nullopt;
    p = skipBackdropSpace(s, p + 1);
    if (p >= s.size() || (s[p] != '"' && s[p] != '\'')) return std::nullopt;
    // The value runs to the same kind of quote that opened it, so a '>' or the other quote inside
    // it does not end the tag. Entities are kept undecoded.
    const size_t close = s.find(s[p], p + 1);
    if (close == std::string_view::npos) return std::nullopt;
    t.attrs.emplace_back(key, s.substr(p + 1, close - p - 1));
    p = close + 1;
  }
}

// A plain number, or a percentage as a fraction with `percent`; nothing for anything else.
std::optional<float> backdropNumber(std::string_view v, bool percent) {
  // strtof needs a terminated string, which a view into the document is not.
  const std::string text(v);
  char* end = nullptr;
  const float x = std::strtof(text.c_str(), &end);
  // An empty string stops here as well, so callers can pass "" for a missing attribute that has no
  // default.
  if (end == text.c_str() || !std::isfinite(x)) return std::nullopt;
  std::string_view unit(end);
  if (unit.empty()) return x;
  if (percent && unit == "%") return x / 100.0f;
  return std::nullopt;
}

std::optional<std::array<uint8_t, 3>> backdropColour(std::string_view v) {
  if (v.size() != 4 && v.size() != 7) return std::nullopt;
  if (v[0] != '#') return std::nullopt;
  std::array<int, 6> d{};
  for (size_t i = 1; i < v.size(); ++i) {
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(v[i])));
    if (c >= '0' && c <= '9')
      d[i - 1] = c - '0';
    else if (c >= 'a' && c <= 'f')
      d[i - 1] = c - 'a' + 10;
    else
      return std::nullopt;
  }
  // Times 17 doubles a hex digit: 8 becomes 136, the same as 88 in the long form.
  if (v.size() == 4) return std::array<uint8_t, 3>{uint8_t(d[0] * 17), uint8_t(d[1] * 17), uint8_t(d[2] * 17)};
  return std::array<uint8_t, 3>{uint8_t(d[0] * 16 + d[1]), uint8_t(d[2] * 16 + d[3]), uint8_t(d[4] * 16 + d[5])};
}

// The opaque stops of the gradient element whose start tag ends at `pos`, up to its end tag.
std::optional<std::vector<SvgBackdrop::Stop>> backdropStops(std::string_view s, size_t pos, std::string_view closing) {
  std::vector<SvgBackdrop::Stop> stops;
  for (;;) {
    pos = skipBackdropSpace(s, pos);
    // Only white space may stand between stops. If the text runs out before the end tag, the tag
    // reader returns nothing and the loop ends in a refusal.
    if (s.substr(pos, closing.size()) == closing) break;
    auto tag = readBackdropTag(s, pos);
    if (!tag || tag->name != "stop" || !tag->selfClosing || !tag->only({"offset", "stop-color", "stop-opacity"}))
      return std::nullopt;
    auto offset = backdropNumber(tag->get("offset").value_or("0"), true);
    auto colour = backdropColour(tag->get("stop-color").value_or("#000"));
    auto opacity = backdropNumber(tag->get("stop-opacity").value_or("1"), true);
    // The ramp holds no alpha, so a translucent stop cannot be represented.
    if (!offset || !colour || !opacity || *opacity < 1.0f) return std::nullopt;
    // Offsets never go back (SVG clamps them to the one before).
    const float at = std::max(std::clamp(*offset, 0.0f, 1.0f), stops.empty() ? 0.0f : stops.back().offset);
    stops.push_back({at, (*colour)[0], (*colour)[1], (*colour)[2]});
    pos = tag->end;
  }
  if (stops.size() < 2) return std::nullopt;  // one stop or none: left to nanosvg
  return stops;
}

}  // namespace

std::optional<SvgBackdrop> SvgBackdrop::find(std::string_view doc) {
  // The root element first (an XML declaration before it is not handled: nanosvg takes those).
  const size_t rootAt = skipBackdropSpace(doc, 0);
  auto root = readBackdropTag(doc, rootAt);
  if (!root || root->name != "svg" || root->selfClosing) return std::nullopt;
  auto width = backdropNumber(root->get("width").value_or(""), false);
  auto height = backdropNumber(root->get("height").value_or(""), false);
  if (!width || !height || !root->only({"xmlns", "width", "height", "viewBox"})) return std::nullopt;
  // The view box must repeat the width and height texts exactly, so one document unit is one unit
  // of the stated size. With width 100 and height 50, "0 0 100 50" passes, but "0 0 100.0 50" does
  // not. Both values exist here because the check above has parsed them.
  if (auto box = root->get("viewBox"); box && *box != "0 0 " + std::string(root->get("width").value()) + " " +
                                                            std::string(root->get("height").value()))
    return std::nullopt;
  size_t pos = skipBackdropSpace(doc, root->end);
  std::string_view defs;
  if (doc.substr(pos, 6) == "<defs>") {
    const size_t close = doc.find("</defs>", pos);
    if (close == std::string_view::npos) return std::nullopt;
    defs = doc.substr(pos + 6, close - pos - 6);
    pos = skipBackdropSpace(doc, close + 7);
  }
  // The rectangle must come directly after the optional defs, so nothing that is drawn can lie
  // beneath it. Rounded corners, strokes and opacity are refused through their attributes.
  auto rect = readBackdropTag(doc, pos);
  if (!rect || rect->name != "rect" || !rect->selfClosing || !rect->only({"x", "y", "width", "height", "fill"}))
    return std::nullopt;
  auto coord = [&](std::string_view key) { return backdropNumber(rect->get(key).value_or("0"), false); };
  // A coordinate that cannot be parsed is an empty optional, which compares unequal to any number
  // and so is refused too; that includes a width of "100%".
  if (coord("x") != 0.0f || coord("y") != 0.0f || coord("width") != *width || coord("height") != *height)
    return std::nullopt;
  SvgBackdrop b;
  b.size_ = {*width, *height};
  const std::string_view fill = rect->get("fill").value_or("#000");
  if (auto solid = backdropColour(fill)) {
    // One stop is enough for a solid fill: makeRamp then gives every entry this colour.
    b.stops_.push_back({0.0f, (*solid)[0], (*solid)[1], (*solid)[2]});
  } else if (fill.starts_with("url(#") && fill.ends_with(")")) {
    // Drops the five characters of "url(#" and the final bracket: "url(#sky)" has 9 characters, so
    // 3 are taken from index 5.
    const std::string id(fill.substr(5, fill.size() - 6));
    if (!b.readGradient(defs, id)) return std::nullopt;
  } else {
    return std::nullopt;
  }
  b.makeRamp();
  b.rest_.reserve(doc.size());
  // Only the rectangle is cut out. The defs stay, as later shapes may refer to the same gradient.
  b.rest_.append(doc.substr(0, pos)).append(doc.substr(rect->end));
  return b;
}

// The first element with the wanted id decides the outcome. The geometry is stored before the
// stops are read, so after a false result the object is half filled and must be dropped, as find
// does.
bool SvgBackdrop::readGradient(std::string_view defs, const std::string& id) {
  for (size_t pos = defs.find('<'); pos != std::string_view::npos; pos = defs.find('<', pos + 1)) {
    auto tag = readBackdropTag(defs, pos);
    if (!tag || tag->get("id") != std::string_view(id)) continue;
    // Percentages only: nanosvg reads a plain number as the document's units, not a fraction.
    auto frac = [&](std::string_view key, std::string_view fallback) -> std::optional<float> {
      const std::string_view v = tag->get(key).value_or(fallback);
      if (!v.ends_with('%')) return std::nullopt;
      return backdropNumber(v, true);
    };
    if (tag->name == "linearGradient" && tag->only({"id", "x1", "y1", "x2", "y2"})) {
      auto x1 = frac("x1", "0%"), y1 = frac("y1", "0%"), x2 = frac("x2", "100%"), y2 = frac("y2", "0%");
      if (!x1 || !y1 || !x2 || !y2) return false;
      // Along one axis only: the same in the canvas's fractions as in its units.
      if (*x1 != *x2 && *y1 != *y2) return false;
      kind_ = Kind::Linear;
      x1_ = *x1, y1_ = *y1, x2_ = *x2, y2_ = *y2;
    } else if (tag->name == "radialGradient" && tag->only({"id", "cx", "cy", "r"})) {
      auto cx = frac("cx", "50%"), cy = frac("cy", "50%"), r = frac("r", "50%");
      if (!cx || !cy || !r || !(*r > 0.0f)) return false;
      kind_ = Kind::Radial;
      cx_ = *cx, cy_ = *cy, r_ = *r;
    } else {
      // Other attributes, for instance gradientUnits or gradientTransform, also lead here because
      // they would change the geometry.
      return false;
    }
    if (tag->selfClosing) return false;
    auto stops = backdropStops(defs, tag->end, "</" + std::string(tag->name) + ">");
    if (!stops) return false;
    stops_ = std::move(*stops);
    return true;
  }
  return false;
}

// Every entry gets written because the stop offsets never decrease. Black at 0 and white at 1 mix
// entries 0 to 254 and leave 255 to the last stop; entry 127 has t = 127 and becomes 126.
void SvgBackdrop::makeRamp() {
  // Each stop's span of the 256 entries starts at its offset times 255, rounded down; colours
  // mix in 256ths, rounded down.
  auto entry = [](float offset) { return std::clamp(static_cast<int>(offset * 255.0f), 0, 255); };
  auto put = [this](int i, const Stop& c) { ramp_[static_cast<size_t>(i)] = {c.r, c.g, c.b}; };
  const int first = entry(stops_.front().offset);
  for (int i = 0; i < first; ++i) put(i, stops_.front());
  int end = first;
  for (size_t k = 0; k + 1 < stops_.size(); ++k) {
    const Stop& a = stops_[k];
    const Stop& b = stops_[k + 1];
    const int from = entry(a.offset);
    end = entry(b.offset);
    // Two stops at one offset give a count of 0, so nothing is mixed or divided and the colour
    // changes abruptly. Red and blue both at 0.5 leave entries 0 to 126 red and 127 onwards blue.
    const int count = end - from;
    for (int j = 0; j < count; ++j) {
      const int t = static_cast<int>(static_cast<float>(j) / static_cast<float>(count) * 256.0f);
      auto mix = [t](uint8_t p, uint8_t q) { return static_cast<uint8_t>((p * (256 - t) + q * t) >> 8); };
      ramp_[static_cast<size_t>(from + j)] = {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)};
    }
  }
  for (int i = end; i < 256; ++i) put(i, stops_.back());
}

namespace {
// nanosvg's scale for a document drawn at a size: the smaller ratio, so it is never cut.
float backdropScale(const std::array<float, 2>& size, int width, int height) {
  return std::min(static_cast<float>(width) / size[0], static_cast<float>(height) / size[1]);
}
}  // namespace

// Gives the share of the bottom pixel row that the scaled backdrop covers, or nothing if it leaves
// columns free on the right or does not reach that row. A 3 by 2 document at 100 by 67 pixels is
// 66.67 rows high; the part of 0.67 passes the sample centres 0.1, 0.3 and 0.5, which gives 0.6.
std::optional<float> SvgBackdrop::lastRowCoverage(int width, int height) const {
  if (width <= 0 || height <= 0) return std::nullopt;
  const float scale = backdropScale(size_, width, height);
  // The small slack absorbs float rounding when the width itself set the scale.
  if (size_[0] * scale < static_cast<float>(width) - 1e-3f) return std::nullopt;
  const float rows = size_[1] * scale;
  if (rows >= static_cast<float>(height)) return 1.0f;
  const float part = rows - static_cast<float>(height - 1);
  if (part <= 0.0f) return std::nullopt;
  // Five samples down each row, at the centres of its fifths.
  int samples = 0;
  for (int i = 0; i < 5; ++i) samples += (static_cast<float>(i) + 0.5f) / 5.0f < part;
  return static_cast<float>(samples) / 5.0f;
}

// Work that depends only on the column is done once here: ramp entries for a gradient along x,
// squared distances for a radial one. For a solid fill or a gradient along y both tables stay
// empty, and row relies on that. Sizes below 1 are raised to 1 for the scale, so it is not zero.
SvgBackdrop::Sampler::Sampler(const SvgBackdrop& b, int width, int height)
    : backdrop_(b), width_(std::max(0, width)), scale_(backdropScale(b.size_, std::max(1, width), std::max(1, height))) {
  const float step = 1.0f / scale_;
  // The length is signed, so a gradient from 100% to 0% runs backwards without a special case: the
  // offset becomes 1 and the slope negative.
  const float lengthX = (b.x2_ - b.x1_) * b.size_[0];
  if (b.kind_ == Kind::Linear && lengthX != 0.0f) {
    const float perX = 1.0f / lengthX, fromX = -b.x1_ * b.size_[0] / lengthX;
    fixed_.resize(static_cast<size_t>(width_));
    float docX = 0.0f;
    for (uint8_t& e : fixed_) {
      e = static_cast<uint8_t>(std::clamp(docX * perX + fromX, 0.0f, 1.0f) * 255.0f);
      // Columns are sampled at their left edge, by repeated addition. Multiplying the step by the
      // column instead can round differently and move a pixel to a neighbouring entry.
      docX += step;
    }
  } else if (b.kind_ == Kind::Radial) {
    // Circular in the document's units (how nanosvg reads a percentage radius).
    const float radius = b.r_ * std::sqrt((b.size_[0] * b.size_[0] + b.size_[1] * b.size_[1]) / 2.0f);
    // For a 700 by 100 document, r = 50% means a radius of 0.5 * 500 = 250 units.
    const float perUnit = 1.0f / radius, fromX = -b.cx_ * b.size_[0] / radius;
    across_.resize(static_cast<size_t>(width_));
    float docX = 0.0f;
    for (float& u2 : across_) {
      const float u = docX * perUnit + fromX;
      u2 = u * u;
      docX += step;
    }
  }
}

// Writes one ramp index per column, so the caller must provide room for the sampler's width.
void SvgBackdrop::Sampler::row(int y, uint8_t* entries) const {
  const SvgBackdrop& b = backdrop_;
  const size_t n = static_cast<size_t>(width_);
  if (!fixed_.empty()) {
    std::copy(fixed_.begin(), fixed_.end(), entries);
    return;
  }
  const float docY = static_cast<float>(y) / scale_;
  if (b.kind_ == Kind::Radial) {
    // Must stay the same formula as in the constructor: the column terms are already divided by
    // that radius, and a different one here would turn circles into ellipses.
    const float radius = b.r_ * std::sqrt((b.size_[0] * b.size_[0] + b.size_[1] * b.size_[1]) / 2.0f);
    const float v = docY * (1.0f / radius) + -b.cy_ * b.size_[1] / radius, v2 = v * v;
    for (size_t x = 0; x < n; ++x)
      entries[x] = static_cast<uint8_t>(std::min(std::sqrt(across_[x] + v2), 1.0f) * 255.0f);
    return;
  }
  // Solid, or linear along y: one entry for the row.
  const float lengthY = (b.y2_ - b.y1_) * b.size_[1];
  const float t = b.kind_ == Kind::Linear && lengthY != 0.0f ? docY * (1.0f / lengthY) + -b.y1_ * b.size_[1] / lengthY : 0.0f;
  // With y1 at 0%, y2 at 100%, a height of 100 units and a scale of 2, row 50 lies at unit 25: t
  // is 0.25 and the entry 63.
  std::fill(entries, entries + n, static_cast<uint8_t>(std::clamp(t, 0.0f, 1.0f) * 255.0f));
}

}  // namespace ink
