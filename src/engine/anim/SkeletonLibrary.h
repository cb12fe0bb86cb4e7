#pragma once
#include <map>
#include <string>

#include "engine/anim/SkeletonData.h"

namespace ink::anim {

// Loads skeleton files once and shares them. Names are paths under the root without ".json"
// ("player/4", "enemy/12", "test/mini"). A file that fails to load is logged once and gives
// nullptr every time it is asked for.
class SkeletonLibrary {
 public:
  // `root`: the skeletons/ folder of the run's assets.
  explicit SkeletonLibrary(std::string root);

  SkeletonDataPtr get(const std::string& name);
  // The load error of `name`, or "" when it loaded (or was never asked for).
  std::string error(const std::string& name) const;
  std::string pathOf(const std::string& name) const { return root_ + "/" + name + ".json"; }

 private:
  std::string root_;
  std::map<std::string, SkeletonDataPtr> loaded_;
  std::map<std::string, std::string> errors_;
};

}  // namespace ink::anim
