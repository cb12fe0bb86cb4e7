#pragma once
// A falling clump of shards meeting the floor: a puff of dust where the first shard goes in, and
// the clump's end once every shard is under the line (its RenderClip hides them there), so a
// drift that never stops leaves nothing behind.
#include <string>

#include "engine/core/Behaviour.h"
#include "game/art/ArtTemplates.h"

namespace game {

class ShardLanding : public ink::Behaviour {
 public:
  float floorY = kFloorY;        // world y of the line the shards go into
  float depth = 0.35f;           // units under the line a bone must be for its shard to be out of sight
  std::string dust = "fx/Dust";  // template puffed where the first shard lands; "" for none
  bool landed = false;           // the first shard has reached the line

  void LateUpdate() override;
  const char* typeName() const override { return "ShardLanding"; }
};

}  // namespace game
