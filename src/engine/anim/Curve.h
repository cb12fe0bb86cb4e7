#pragma once
#include <array>
#include <optional>
#include <string_view>

namespace ink::anim {

// Named eases a key may ask for by name in skeleton files.
enum class Ease {
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InSine,
  OutSine,
  InOutSine,
  InExpo,
  OutExpo,
  InOutExpo,
  InBack,
  OutBack,
  InOutBack,
};

std::optional<Ease> easeFromName(std::string_view name);
float applyEase(Ease ease, float t);

// Shape of the motion from one key to the next. Maps the time fraction 0..1 to a value fraction
// (Back eases overshoot outside 0..1).
struct Curve {
  enum class Kind { Linear, Stepped, Bezier, Ease };
  Kind kind = Kind::Linear;
  std::array<float, 4> bezier{0, 0, 1, 1};  // cx1, cy1, cx2, cy2 when Kind::Bezier
  Ease ease = Ease::InQuad;                 // when Kind::Ease

  float apply(float t) const;
};

// y of a CSS-style cubic bezier from (0,0) to (1,1) at time fraction x.
float bezierAt(const std::array<float, 4>& c, float x);

}  // namespace ink::anim
