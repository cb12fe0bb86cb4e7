#pragma once
#include <cmath>
#include <filesystem>
#include <string>

#include "engine/math/Color.h"

namespace ink::test {

inline std::string renderFixtures() {
  return (std::filesystem::path(__FILE__).parent_path() / "fixtures").string();
}

inline float colorDistance(Color a, Color b) {
  return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) +
         std::fabs(a.a - b.a);
}

// Output directory for images the tests write (inside the build tree's working directory).
inline std::string renderOutput(const std::string& file) {
  std::filesystem::create_directories("render_out");
  return (std::filesystem::path("render_out") / file).string();
}

}  // namespace ink::test
