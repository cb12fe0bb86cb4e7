#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/Animation.h"

namespace ink::anim {
namespace {

// Keys with a repeated time (a jump) and an eased segment, so every branch of the search shows.
std::vector<ValueKey> jumpyKeys() {
  std::vector<ValueKey> keys(5);
  const float times[] = {0.1f, 0.3f, 0.3f, 0.6f, 1.0f};
  for (int i = 0; i < 5; ++i) {
    keys[i].time = times[i];
    keys[i].v[0] = 10.0f * static_cast<float>(i + 1);
    keys[i].v[1] = -3.0f * static_cast<float>(i);
  }
  keys[3].curve.kind = Curve::Kind::Ease;
  keys[3].curve.ease = Ease::InOutSine;
  return keys;
}

// The resumed search must give exactly what a fresh search gives, whatever order the times come
// in: forward steps, a step over several keys, a loop's wrap back, before the first key, past the
// last, and landing on the repeated time.
TEST(AnimationSampling, ResumedKeySearchMatchesAFreshSearch) {
  const std::vector<ValueKey> keys = jumpyKeys();
  const std::vector<std::vector<float>> plays = {
      {0.0f, 0.05f, 0.12f, 0.2f, 0.29f, 0.3f, 0.31f, 0.45f, 0.6f, 0.8f, 1.0f, 1.2f},  // forward play
      {0.05f, 0.95f, 0.1f, 0.7f, 0.02f},                                              // big steps and wraps
      {0.3f, 0.3f, 0.29f, 0.3f, -1.0f, 2.0f, 0.61f},                                  // repeated time, out of range
  };
  for (size_t p = 0; p < plays.size(); ++p) {
    int hint = -1;
    for (float t : plays[p]) {
      float fresh[2] = {0, 0}, resumed[2] = {0, 0};
      sampleValue(keys, t, fresh);
      sampleValue(keys, t, resumed, hint);
      EXPECT_EQ(fresh[0], resumed[0]) << "play " << p << " at " << t;
      EXPECT_EQ(fresh[1], resumed[1]) << "play " << p << " at " << t;
      ASSERT_GE(hint, -1);
      ASSERT_LT(hint, static_cast<int>(keys.size()));
    }
  }
}

TEST(AnimationSampling, ResumedSearchRecoversFromAHintThatNoLongerFits) {
  const std::vector<ValueKey> keys = jumpyKeys();
  for (int stale : {-7, 3, 4, 99}) {
    int hint = stale;
    float fresh[2] = {0, 0}, resumed[2] = {0, 0};
    sampleValue(keys, 0.2f, fresh);
    sampleValue(keys, 0.2f, resumed, hint);
    EXPECT_EQ(fresh[0], resumed[0]) << "hint " << stale;
    EXPECT_EQ(hint, 0) << "hint " << stale;
  }
}

}  // namespace
}  // namespace ink::anim
