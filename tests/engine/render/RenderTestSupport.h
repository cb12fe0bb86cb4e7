#pragma once
#include <cmath>
#include <filesystem>
#include <string>

#include "BuildPaths.h"
#include "engine/math/Color.h"

namespace ink::test {

// From the checkout's own path, not __FILE__: the compiler cache makes that relative to the
// build folder, so the fixtures went missing when the tests ran from anywhere else.
inline std::string renderFixtures() {
  return (std::filesystem::path(INKBLADE_ASSET_DIR).parent_path() / "tests/engine/render/fixtures").string();
}

inline float colorDistance(Color a, Color b) {
  return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) + std::fabs(a.a - b.a);
}

// Images the tests write, to look at: under the system temp folder, never the source tree.
inline std::string renderOutput(const std::string& file) {
  auto dir = std::filesystem::temp_directory_path() / "inkblade" / "render";
  std::filesystem::create_directories(dir);
  return (dir / file).string();
}

}  // namespace ink::test
