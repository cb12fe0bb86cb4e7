/*
 * Checks the easing curves in three ways: exact end points for every curve, known values inside
 * selected curves, and the symmetry that ties the members of a family together. The loops turn
 * plain integers into Ease values, so they depend on the order of the enum: the first value stands
 * alone and the families follow in threes as in, out and in-out.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

using namespace ink;

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
  for (int i = 0; i < kEaseCount; ++i) {
    Ease e = static_cast<Ease>(i);
    // Exact equality, not a tolerance: a tween must finish on its target, and time outside 0 to 1
    // is held at the nearer end.
    EXPECT_EQ(evaluateEase(e, 0.0f), 0.0f) << easeName(e);
    EXPECT_EQ(evaluateEase(e, 1.0f), 1.0f) << easeName(e);
    EXPECT_EQ(evaluateEase(e, -0.5f), 0.0f) << easeName(e);
    EXPECT_EQ(evaluateEase(e, 1.5f), 1.0f) << easeName(e);
  }
}

TEST(Ease, KnownMidpoints) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // InOutQuad at 0.25 is 2 x 0.25 squared = 0.125. Back and elastic rows lie outside 0 to 1
  // because those curves overshoot. OutBounce at 1/2.75 is the join between its first two arcs,
  // where it touches 1.
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.25f},           {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},           {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InCubic, 0.5f, 0.125f},          {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InQuart, 0.5f, 0.0625f},         {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::InOutQuint, 0.75f, 0.984375f},   {Ease::InSine, 0.5f, 0.29289322f},
      {Ease::OutSine, 0.5f, 0.70710678f},     {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},        {Ease::InCirc, 0.5f, 0.13397460f},
      {Ease::OutCirc, 0.5f, 0.86602540f},     {Ease::InOutCirc, 0.25f, 0.0669873f},
      {Ease::InBack, 0.5f, -0.0876975f},      {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::InOutBack, 0.25f, -0.0996818f},  {Ease::InElastic, 0.5f, -0.015625f},
      {Ease::OutElastic, 0.5f, 1.015625f},    {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::OutBounce, 1.0f / 2.75f, 1.0f},  {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::InOutBounce, 0.25f, 0.1171875f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(evaluateEase(c.ease, c.t), c.expected, 2e-5f) << easeName(c.ease) << " at " << c.t;
}

// In, out and in-out of a family are one curve: out mirrors in, in-out is in then out at half
// speed (back and elastic use a stronger overshoot and a longer period in their in-out form).
TEST(Ease, FamiliesAreMirrorImages) {
  for (int family = 0; family < 10; ++family) {
    // Family 0 is values 1, 2 and 3; family 9 is 28, 29 and 30. A new curve placed among them
    // would shift every later triple.
    Ease in = static_cast<Ease>(1 + family * 3);
    Ease out = static_cast<Ease>(2 + family * 3);
    Ease inOut = static_cast<Ease>(3 + family * 3);
    EXPECT_NEAR(evaluateEase(inOut, 0.5f), 0.5f, 1e-5f) << easeName(inOut);
    for (float t = 0.05f; t < 1.0f; t += 0.1f) {
      EXPECT_NEAR(evaluateEase(out, t), 1.0f - evaluateEase(in, 1.0f - t), 1e-4f) << easeName(out) << " " << t;
      // Values 22 to 27 skip only the half-speed check; their mirror check has already run.
      if (family == 7 || family == 8) continue;
      float half = t * 0.5f;
      // For a quadratic at t = 0.5, in-out at 0.25 gives 0.125, half of the 0.25 that the in curve
      // gives.
      EXPECT_NEAR(evaluateEase(inOut, half), evaluateEase(in, t) * 0.5f, 1e-4f) << easeName(inOut) << " " << t;
    }
  }
}
