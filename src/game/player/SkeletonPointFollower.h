#pragma once
// Keeps its object on a named point of the skeleton animator of its parent, so
// that a muzzle
// ("pointAtk") moves with the weapon arm as the animation plays.
#include <string>

#include "engine/core/Component.h"

namespace game {

class SkeletonPointFollower : public ink::Component {
 public:
  explicit SkeletonPointFollower(std::string pointName = "pointAtk") : point(std::move(pointName)) {}
  std::string point;  // name of the skeleton point

  void LateUpdate() override;
  const char* typeName() const override { return "SkeletonPointFollower"; }
};

}  // namespace game
