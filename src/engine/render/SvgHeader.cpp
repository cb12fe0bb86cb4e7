/*
 * Finds an SVG's natural size by scanning its text, with no XML parser. svgPixelSize locates the
 * root tag, cuts raw values out of it, converts them to pixels and drops sizes that overflowed.
 * Width and height win when both convert; otherwise the viewBox supplies the size, or just the
 * missing side. The file variant tries this on the first 8192 bytes before reading everything.
 */
#include "engine/render/SvgHeader.h"

#include <cmath>
#include <cstdlib>
#include <fstream>

namespace ink {

namespace {

// Value of attribute name inside the tag text, without quotes.
std::optional<std::string_view> attribute(std::string_view tag, std::string_view name) {
  size_t pos = 0;
  while ((pos = tag.find(name, pos)) != std::string_view::npos) {
    // Whitespace must precede the name, so a search for "width" does not stop inside
    // "stroke-width".
    bool startOk =
        pos > 0 && (tag[pos - 1] == ' ' || tag[pos - 1] == '\n' || tag[pos - 1] == '\t' || tag[pos - 1] == '\r');
    size_t p = pos + name.size();
    while (p < tag.size() && (tag[p] == ' ' || tag[p] == '\t' || tag[p] == '\n')) ++p;
    if (startOk && p < tag.size() && tag[p] == '=') {
      ++p;
      while (p < tag.size() && (tag[p] == ' ' || tag[p] == '\t' || tag[p] == '\n')) ++p;
      if (p < tag.size() && (tag[p] == '"' || tag[p] == '\'')) {
        char q = tag[p];
        size_t end = tag.find(q, p + 1);
        if (end == std::string_view::npos) return std::nullopt;
        return tag.substr(p + 1, end - p - 1);
      }
    }
    pos = p;
  }
  return std::nullopt;
}

// Length in SVG pixels; nothing for percentages or garbage.
std::optional<float> length(std::string_view v) {
  std::string s(v);
  char* end = nullptr;
  float x = std::strtof(s.c_str(), &end);
  // Written as !(x > 0) so that NaN is refused along with zero and negative numbers.
  if (end == s.c_str() || !(x > 0.0f) || !std::isfinite(x)) return std::nullopt;
  std::string_view unit(end);
  while (!unit.empty() && unit.front() == ' ') unit.remove_prefix(1);
  if (unit.empty() || unit == "px") return x;
  // CSS units at 96 pixels to the inch: "72pt" gives 96.
  if (unit == "pt") return x * 96.0f / 72.0f;
  if (unit == "pc") return x * 16.0f;
  if (unit == "in") return x * 96.0f;
  if (unit == "cm") return x * 96.0f / 2.54f;
  if (unit == "mm") return x * 96.0f / 25.4f;
  return std::nullopt;
}

// A size only when both sides are positive and finite (a run of digits overflows to infinity).
std::optional<Vec2> usable(Vec2 size) {
  if (size.x > 0 && size.y > 0 && std::isfinite(size.x) && std::isfinite(size.y)) return size;
  return std::nullopt;
}

}  // namespace

std::optional<Vec2> svgPixelSize(std::string_view doc) {
  // The first <svg element outside comments.
  size_t start = std::string_view::npos;
  for (size_t pos = doc.find('<'); pos != std::string_view::npos; pos = doc.find('<', pos + 1)) {
    if (doc.substr(pos, 4) == "<!--") {
      // pos is left on the closing "-->", and the loop's next search goes on from there; an
      // unclosed comment ends the scan with no size.
      pos = doc.find("-->", pos + 4);
      if (pos == std::string_view::npos) return std::nullopt;
      continue;
    }
    if (doc.substr(pos, 4) == "<svg" && pos + 4 < doc.size()) {
      char c = doc[pos + 4];
      // The name must end here, or a longer element name starting with "svg" would match.
      if (c == ' ' || c == '\n' || c == '\t' || c == '\r' || c == '>') {
        start = pos;
        break;
      }
    }
  }
  if (start == std::string_view::npos) return std::nullopt;
  size_t end = doc.find('>', start);
  if (end == std::string_view::npos) return std::nullopt;
  std::string_view tag = doc.substr(start, end - start);
  std::optional<float> w, h;
  if (auto a = attribute(tag, "width")) w = length(*a);
  if (auto a = attribute(tag, "height")) h = length(*a);
  if (w && h) return usable(Vec2{*w, *h});
  if (auto vb = attribute(tag, "viewBox")) {
    std::string s(*vb);
    // strtof skips whitespace but not commas, so "0,0,200,100" has to become "0 0 200 100" first.
    for (char& c : s)
      if (c == ',') c = ' ';
    float v[4];
    const char* p = s.c_str();
    for (float& x : v) {
      char* e = nullptr;
      x = std::strtof(p, &e);
      if (e == p) return std::nullopt;
      p = e;
    }
    // With a viewBox of 0 0 200 100, width="50" alone gives 50 x 25.
    if (v[2] > 0 && v[3] > 0) {
      // One given dimension keeps the viewBox aspect.
      if (w) return usable(Vec2{*w, *w * v[3] / v[2]});
      if (h) return usable(Vec2{*h * v[2] / v[3], *h});
      return usable(Vec2{v[2], v[3]});
    }
  }
  return std::nullopt;
}

std::optional<Vec2> svgFilePixelSize(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string head(8192, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<size_t>(in.gcount()));
  if (auto s = svgPixelSize(head)) return s;
  // Long preambles (comments, metadata): fall back to the whole file.
  in.clear();
  // The clear() above has to come first: a file shorter than the buffer leaves failbit set, and
  // seekg would then fail.
  in.seekg(0);
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return svgPixelSize(all);
}

}  // namespace ink
