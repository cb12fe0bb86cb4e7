#pragma once
#include <memory>
#include <unordered_map>

#include "engine/math/Vec2.h"

class b2World;
class b2Body;
class b2Fixture;

namespace ink {

// Tuning of the ragdolls' own Box2D world.
struct RagdollWorldSettings {
  int velocityIterations = 8;     // solver passes per step; default 8
  int positionIterations = 3;     // position passes per step; default 3
  bool continuousPhysics = false;  // limbs are thick against their fall per step and the ground is
                                   // deep, so no time-of-impact sub-steps; default off
};

// A Box2D world of its own for ragdolls. A ragdoll only ever meets the scenery (the fight's
// ground and walls), yet in the main world its twenty-odd bodies would share the broad phase,
// the solver passes and the continuous collision with the living fight. Here they settle and
// fall asleep like any Box2D bodies, and the living fight never sees them.
// Before each step the static solid fixtures of the main world (enabled, not sensors) are
// mirrored with their shape, transform, filter and surface, so a ragdoll lies on the same ground
// and is stopped by the same walls; mirrors follow when the originals move or go.
class RagdollWorld {
 public:
  RagdollWorld(const b2World& main, Vec2 gravity, RagdollWorldSettings settings = {});
  ~RagdollWorld();
  RagdollWorld(const RagdollWorld&) = delete;
  RagdollWorld& operator=(const RagdollWorld&) = delete;

  b2World& box2d() { return *world_; }
  const b2World& box2d() const { return *world_; }
  void setGravity(Vec2 g);
  // Mirrors the scenery and steps; does nothing while no ragdoll is in the world.
  void step(float seconds);
  int mirroredCount() const { return static_cast<int>(mirrors_.size()); }

 private:
  struct Mirror;
  void syncScenery();
  bool ownBodies() const;

  const b2World& main_;
  RagdollWorldSettings settings_;
  std::unique_ptr<b2World> world_;
  std::unordered_map<const b2Fixture*, std::unique_ptr<Mirror>> mirrors_;  // main fixture -> copy
  unsigned syncPass_ = 0;
};

}  // namespace ink
