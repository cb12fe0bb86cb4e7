#include "engine/anim/Curve.h"

#include <cmath>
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
  // The tween service owns the curves; skeleton keys use the same ones by name.
  switch (ease) {
    case Ease::InQuad:
      return ink::evaluateEase(ink::Ease::InQuad, t);
    case Ease::OutQuad:
      return ink::evaluateEase(ink::Ease::OutQuad, t);
    case Ease::InOutQuad:
      return ink::evaluateEase(ink::Ease::InOutQuad, t);
    case Ease::InCubic:
      return ink::evaluateEase(ink::Ease::InCubic, t);
    case Ease::OutCubic:
      return ink::evaluateEase(ink::Ease::OutCubic, t);
    case Ease::InOutCubic:
      return ink::evaluateEase(ink::Ease::InOutCubic, t);
    case Ease::InQuart:
      return ink::evaluateEase(ink::Ease::InQuart, t);
    case Ease::OutQuart:
      return ink::evaluateEase(ink::Ease::OutQuart, t);
    case Ease::InOutQuart:
      return ink::evaluateEase(ink::Ease::InOutQuart, t);
    case Ease::InSine:
      return ink::evaluateEase(ink::Ease::InSine, t);
    case Ease::OutSine:
      return ink::evaluateEase(ink::Ease::OutSine, t);
    case Ease::InOutSine:
      return ink::evaluateEase(ink::Ease::InOutSine, t);
    case Ease::InExpo:
      return ink::evaluateEase(ink::Ease::InExpo, t);
    case Ease::OutExpo:
      return ink::evaluateEase(ink::Ease::OutExpo, t);
    case Ease::InOutExpo:
      return ink::evaluateEase(ink::Ease::InOutExpo, t);
    case Ease::InBack:
      return ink::evaluateEase(ink::Ease::InBack, t);
    case Ease::OutBack:
      return ink::evaluateEase(ink::Ease::OutBack, t);
    case Ease::InOutBack:
      return ink::evaluateEase(ink::Ease::InOutBack, t);
  }
  return t;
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
    if (std::fabs(d) < 1e-6f) break;
    s -= err / d;
  }
  if (!(s >= 0 && s <= 1) || std::fabs(bx(s) - x) > 1e-4f) {
    float lo = 0, hi = 1;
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
      return 0.0f;
    case Kind::Bezier:
      return bezierAt(bezier, t);
    case Kind::Ease:
      return applyEase(ease, t);
  }
  return t;
}

}  // namespace ink::anim
