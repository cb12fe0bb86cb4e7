/*
 * Maps a key's time fraction to a value fraction. Curve::apply picks the branch by kind: linear
 * and stepped are answered on the spot, a named ease goes through a table to the tween service's
 * evaluateEase, and a bezier is solved numerically. No state is kept between calls, so a result
 * depends on the curve and t alone.
 */
#include "engine/anim/Curve.h"

#include <cmath>
#include <iterator>
#include <utility>

#include "engine/tween/Ease.h"

namespace ink::anim {
namespace {

constexpr std::pair<std::string_view, Ease> kEaseNames[] = {
    {"inQuad", Ease::InQuad},   {"outQuad", Ease::OutQuad},   {"inOutQuad", Ease::InOutQuad},
    {"inCubic", Ease::InCubic}, {"outCubic", Ease::OutCubic}, {"inOutCubic", Ease::InOutCubic},
    {"inQuart", Ease::InQuart}, {"outQuart", Ease::OutQuart}, {"inOutQuart", Ease::InOutQuart},
    {"inSine", Ease::InSine},   {"outSine", Ease::OutSine},   {"inOutSine", Ease::InOutSine},
    {"inExpo", Ease::InExpo},   {"outExpo", Ease::OutExpo},   {"inOutExpo", Ease::InOutExpo},
    {"inBack", Ease::InBack},   {"outBack", Ease::OutBack},   {"inOutBack", Ease::InOutBack},
};

}  // namespace

std::optional<Ease> easeFromName(std::string_view name) {
  for (const auto& [n, e] : kEaseNames)
    if (n == name) return e;
  return std::nullopt;
}

float applyEase(Ease ease, float t) {
  // The tween service owns the curves; skeleton keys use the same ones by name (a table, since
  // this runs for every eased key of every figure each frame).
  static constexpr ink::Ease kTweenEase[] = {
      ink::Ease::InQuad,     ink::Ease::OutQuad,   ink::Ease::InOutQuad, ink::Ease::InCubic,    ink::Ease::OutCubic,
      ink::Ease::InOutCubic, ink::Ease::InQuart,   ink::Ease::OutQuart,  ink::Ease::InOutQuart, ink::Ease::InSine,
      ink::Ease::OutSine,    ink::Ease::InOutSine, ink::Ease::InExpo,    ink::Ease::OutExpo,    ink::Ease::InOutExpo,
      ink::Ease::InBack,     ink::Ease::OutBack,   ink::Ease::InOutBack,
  };
  // Catches a table of the wrong length, but not a wrong order: entries are found by the enum's
  // numeric value, so both lists must change together.
  static_assert(std::size(kTweenEase) == static_cast<size_t>(Ease::InOutBack) + 1);
  const auto i = static_cast<size_t>(ease);
  // A value outside the enum falls back to linear motion instead of reading past the table.
  return i < std::size(kTweenEase) ? ink::evaluateEase(kTweenEase[i], t) : t;
}

float bezierAt(const std::array<float, 4>& c, float x) {
  // Solve bx(s) = x for s by Newton steps with a bisection fallback, then return by(s).
  const float x1 = c[0], y1 = c[1], x2 = c[2], y2 = c[3];
  auto bx = [&](float s) {
    float u = 1 - s;
    return 3 * u * u * s * x1 + 3 * u * s * s * x2 + s * s * s;
  };
  auto dbx = [&](float s) {
    float u = 1 - s;
    return 3 * u * u * x1 + 6 * u * s * (x2 - x1) + 3 * s * s * (1 - x2);
  };
  float s = x;
  for (int i = 0; i < 6; ++i) {
    float err = bx(s) - x;
    if (std::fabs(err) < 1e-5f) break;
    float d = dbx(s);
    // On a nearly flat stretch err / d would throw s far away, so the search is left to the
    // bisection below.
    if (std::fabs(d) < 1e-6f) break;
    s -= err / d;
  }
  // Written as a negation so that a NaN s also lands in the bisection.
  if (!(s >= 0 && s <= 1) || std::fabs(bx(s) - x) > 1e-4f) {
    float lo = 0, hi = 1;
    // Halving works because bx never falls while both x control values lie in 0..1. An x beyond
    // the ends settles at the nearer end, so 1.2 gives s near 1 and a result near 1.
    for (int i = 0; i < 30; ++i) {
      s = 0.5f * (lo + hi);
      (bx(s) < x ? lo : hi) = s;
    }
  }
  float u = 1 - s;
  return 3 * u * u * s * y1 + 3 * u * s * s * y2 + s * s * s;
}

float Curve::apply(float t) const {
  switch (kind) {
    case Kind::Linear:
      return t;
    case Kind::Stepped:
      // Holds the earlier key's value for the whole span, even at t = 1; the jump comes only when
      // the next key takes over.
      return 0.0f;
    case Kind::Bezier:
      return bezierAt(bezier, t);
    case Kind::Ease:
      return applyEase(ease, t);
  }
  return t;
}

}  // namespace ink::anim
