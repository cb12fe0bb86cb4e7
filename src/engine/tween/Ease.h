#pragma once

namespace ink {

// Easing curves over normalised time. Every curve maps 0 to 0 and 1 to 1 exactly; back,
// elastic and bounce overshoot or bounce in between.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// Eased progress for t in [0, 1]; t outside is clamped.
float evaluateEase(Ease ease, float t);

// Readable name ("OutBack"), for logs and data files.
const char* easeName(Ease ease);

}  // namespace ink
