#pragma once
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"

// A world with its tween service, stepped at the fixed 60 steps per second.
class TweenFixture : public ::testing::Test {
 protected:
  ink::World world;
  ink::TweenSystem tweens{world};

  void steps(int n) {
    for (int i = 0; i < n; ++i) world.step();
  }
  // Whole steps covering `seconds` (1 s = 60 steps).
  void run(double seconds) { steps(static_cast<int>(std::lround(seconds * 60.0))); }
  ink::GameObject& object(ink::Vec3 at = {}) {
    ink::GameObject& o = world.create("obj");
    o.setPosition(at);
    return o;
  }
};
