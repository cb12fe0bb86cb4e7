#include "engine/anim/Curve.h"

#include <cmath>
#include <utility>

namespace ink::anim {
namespace {

constexpr float kHalfPi = 1.57079632679f;
constexpr float kBack = 1.70158f;

constexpr std::pair<std::string_view, Ease> kEaseNames[] = {
    {"inQuad", Ease::InQuad},     {"outQuad", Ease::OutQuad},     {"inOutQuad", Ease::InOutQuad},
    {"inCubic", Ease::InCubic},   {"outCubic", Ease::OutCubic},   {"inOutCubic", Ease::InOutCubic},
    {"inQuart", Ease::InQuart},   {"outQuart", Ease::OutQuart},   {"inOutQuart", Ease::InOutQuart},
    {"inSine", Ease::InSine},     {"outSine", Ease::OutSine},     {"inOutSine", Ease::InOutSine},
    {"inExpo", Ease::InExpo},     {"outExpo", Ease::OutExpo},     {"inOutExpo", Ease::InOutExpo},
    {"inBack", Ease::InBack},     {"outBack", Ease::OutBack},     {"inOutBack", Ease::InOutBack},
};

float inPow(float t, int p) { return std::pow(t, static_cast<float>(p)); }
float outPow(float t, int p) { return 1.0f - std::pow(1.0f - t, static_cast<float>(p)); }
float inOutPow(float t, int p) {
  return t < 0.5f ? 0.5f * inPow(2 * t, p) : 0.5f + 0.5f * outPow(2 * t - 1, p);
}
float inExpo(float t) { return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10); }
float outExpo(float t) { return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t); }
float inBack(float t) { return t * t * ((kBack + 1) * t - kBack); }
float outBack(float t) { return 1 - inBack(1 - t); }

}  // namespace

std::optional<Ease> easeFromName(std::string_view name) {
  for (const auto& [n, e] : kEaseNames)
    if (n == name) return e;
  return std::nullopt;
}

float applyEase(Ease ease, float t) {
  switch (ease) {
    case Ease::InQuad: return inPow(t, 2);
    case Ease::OutQuad: return outPow(t, 2);
    case Ease::InOutQuad: return inOutPow(t, 2);
    case Ease::InCubic: return inPow(t, 3);
    case Ease::OutCubic: return outPow(t, 3);
    case Ease::InOutCubic: return inOutPow(t, 3);
    case Ease::InQuart: return inPow(t, 4);
    case Ease::OutQuart: return outPow(t, 4);
    case Ease::InOutQuart: return inOutPow(t, 4);
    case Ease::InSine: return 1 - std::cos(t * kHalfPi);
    case Ease::OutSine: return std::sin(t * kHalfPi);
    case Ease::InOutSine: return 0.5f * (1 - std::cos(t * 2 * kHalfPi));
    case Ease::InExpo: return inExpo(t);
    case Ease::OutExpo: return outExpo(t);
    case Ease::InOutExpo: return t < 0.5f ? 0.5f * inExpo(2 * t) : 0.5f + 0.5f * outExpo(2 * t - 1);
    case Ease::InBack: return inBack(t);
    case Ease::OutBack: return outBack(t);
    case Ease::InOutBack: return t < 0.5f ? 0.5f * inBack(2 * t) : 0.5f + 0.5f * outBack(2 * t - 1);
  }
  return t;
}

float bezierAt(const std::array<float, 4>& c, float x) {
  // Solve bx(s) = x for s by Newton steps with a bisection fallback, then return by(s).
  const float x1 = c[0], y1 = c[1], x2 = c[2], y2 = c[3];
  auto bx = [&](float s) { float u = 1 - s; return 3 * u * u * s * x1 + 3 * u * s * s * x2 + s * s * s; };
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
    case Kind::Linear: return t;
    case Kind::Stepped: return 0.0f;
    case Kind::Bezier: return bezierAt(bezier, t);
    case Kind::Ease: return applyEase(ease, t);
  }
  return t;
}

}  // namespace ink::anim
