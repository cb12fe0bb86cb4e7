#pragma once
// Rock shards shaken loose by a slam: clumps released just above the top of the view, spread
// evenly around this object (kept inside the view) and at staggered heights, so they come down
// in turn and each is gone once under the floor (ShardLanding).
#include <string>

#include "engine/core/Behaviour.h"
#include "game/companions/CompanionBuilders.h"

namespace game {

class ShardShower : public ink::Behaviour {
 public:
  std::string shards = kFallingShardsTemplate;  // template of one clump
  int clumps = 6;                               // clumps released at the first frame
  float spread = 4.5f;                          // units either side of this object
  float stagger = 2.0f;                         // units: clumps start up to this much higher than the lowest

  void Start() override;
  const char* typeName() const override { return "ShardShower"; }
};

}  // namespace game
