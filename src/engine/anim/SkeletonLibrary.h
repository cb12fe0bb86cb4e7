#pragma once
#include <map>
#include <set>
#include <string>

#include "engine/anim/SkeletonData.h"

namespace ink::anim {

// Loads skeleton files once and shares them. Names are paths under the root without ".json"
// ("player/4", "enemy/12", "test/mini"). A file that is missing or damaged is logged once
// (its path and what is wrong) and gives the stand-in every time it is asked for: one bone, no
// slots and no animations, so the figure is drawn as nothing and every caller keeps a real
// skeleton to pose instead of a null one.
class SkeletonLibrary {
 public:
  // `root`: the skeletons/ folder of the run's assets.
  explicit SkeletonLibrary(std::string root);

  // Never null: the file's data, or the stand-in when it failed to load.
  SkeletonDataPtr get(const std::string& name);
  // The shared stand-in for a skeleton that could not be loaded.
  static SkeletonDataPtr standIn();
  // Marks `name` as one the game cannot run without (the fighter's figure): when it fails to
  // load, its error is also the run's fatal error, which ends the run with status 2.
  void require(const std::string& name) { required_.insert(name); }
  // The first required skeleton's load error, "" while none failed.
  const std::string& fatalError() const { return fatal_; }
  // The load error of `name`, or "" when it loaded (or was never asked for).
  std::string error(const std::string& name) const;
  std::string pathOf(const std::string& name) const { return root_ + "/" + name + ".json"; }

 private:
  std::string root_;
  std::map<std::string, SkeletonDataPtr> loaded_;
  std::map<std::string, std::string> errors_;
  std::set<std::string> required_;
  std::string fatal_;
};

}  // namespace ink::anim
