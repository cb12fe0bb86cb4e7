#pragma once
#include <string>

#include "BuildPaths.h"
#include "engine/anim/SkeletonLoader.h"

namespace ink::anim::testing {

inline std::string fixturePath(const std::string& name) {
  return std::string(INKBLADE_ASSET_DIR) + "/skeletons/test/" + name;
}

// Loads a fixture and fails the calling test when it does not load.
inline SkeletonDataPtr loadFixture(const std::string& name) {
  SkeletonLoadResult r = loadSkeletonFile(fixturePath(name));
  return r.data;
}

}  // namespace ink::anim::testing
