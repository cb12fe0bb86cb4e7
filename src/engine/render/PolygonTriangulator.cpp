/*
 * Turns a polygon outline into index triples. Convex outlines become a fan around vertex 0; others
 * lose one corner at a time from ring_, the indices still to be covered, until a triangle is left.
 * The sign of signedArea decides whether the ring is reversed, because the ear test expects
 * counter-clockwise order.
 */
#include "engine/render/PolygonTriangulator.h"

#include <algorithm>

namespace ink {

float PolygonTriangulator::signedArea(std::span<const Vec2> p) {
  float a = 0.0f;
  // Shoelace sum: the square (0,0), (1,0), (1,1), (0,1) adds 0 + 1 + 1 + 0, giving area 1; the
  // reverse order gives -1.
  for (size_t i = 0, n = p.size(); i < n; ++i) a += cross(p[i], p[(i + 1) % n]);
  return 0.5f * a;
}

bool PolygonTriangulator::isConvex(std::span<const Vec2> p) {
  size_t n = p.size();
  if (n < 4) return true;
  int sign = 0;
  for (size_t i = 0; i < n; ++i) {
    float c = cross(p[(i + 1) % n] - p[i], p[(i + 2) % n] - p[(i + 1) % n]);
    // Nearly straight corners and repeated points have no reliable turn direction, so they don't
    // vote.
    if (std::fabs(c) < 1e-6f) continue;
    int s = c > 0 ? 1 : -1;
    if (sign == 0)
      sign = s;
    else if (s != sign)
      return false;
  }
  return true;
}

namespace {

bool inTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  // Counter-clockwise triangle (positive area); points on the edges count as inside so that
  // a vertex touching the ear blocks it.
  return cross(b - a, p - a) >= 0.0f && cross(c - b, p - b) >= 0.0f && cross(a - c, p - c) >= 0.0f;
}

}  // namespace

bool PolygonTriangulator::triangulate(std::span<const Vec2> p, std::vector<int>& out) {
  int n = static_cast<int>(p.size());
  if (n < 3) return n == 0;
  if (isConvex(p)) {
    for (int i = 1; i + 1 < n; ++i) {
      out.push_back(0);
      out.push_back(i);
      out.push_back(i + 1);
    }
    return true;
  }
  ring_.resize(n);
  for (int i = 0; i < n; ++i) ring_[i] = i;
  if (signedArea(p) < 0.0f) std::reverse(ring_.begin(), ring_.end());

  bool clean = true;
  int guard = 0;
  size_t i = 0;
  while (ring_.size() > 3) {
    size_t m = ring_.size();
    int ia = ring_[(i + m - 1) % m], ib = ring_[i % m], ic = ring_[(i + 1) % m];
    Vec2 a = p[ia], b = p[ib], c = p[ic];
    bool ear = cross(b - a, c - b) > 1e-7f;
    if (ear) {
      for (size_t k = 0; k < m; ++k) {
        int v = ring_[k];
        if (v == ia || v == ib || v == ic) continue;
        // A vertex repeated at a corner's position would count as on the edge and block the ear,
        // so it is skipped by position as well as by index.
        if (p[v] == a || p[v] == b || p[v] == c) continue;
        if (inTriangle(p[v], a, b, c)) {
          ear = false;
          break;
        }
      }
    }
    // guard counts failed corners in a row; forcing a clip after a full pass guarantees that the
    // loop ends.
    if (ear || guard > static_cast<int>(m)) {
      if (!ear) clean = false;  // no ear in a whole pass: degenerate outline, clip anyway
      out.push_back(ia);
      out.push_back(ib);
      out.push_back(ic);
      ring_.erase(ring_.begin() + static_cast<long>(i % m));
      guard = 0;
      // After the erase, i already names the following corner, unless the last entry went.
      if (i >= ring_.size()) i = 0;
    } else {
      ++guard;
      i = (i + 1) % m;
    }
  }
  out.push_back(ring_[0]);
  out.push_back(ring_[1]);
  out.push_back(ring_[2]);
  return clean;
}

}  // namespace ink
