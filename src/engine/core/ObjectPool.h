#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/ObjectId.h"
#include "engine/math/Vec2.h"

namespace ink {

class GameObject;
class Templates;
class World;

// Reuses instances of templates. Despawned objects are deactivated and kept for the next
// spawn of the same template; returns made during a step are applied at its end.
class ObjectPool {
 public:
  ObjectPool(World& world, Templates& templates);

  GameObject* spawn(const std::string& templateName, Vec3 position = {}, float rotation = 0.0f,
                    GameObject* parent = nullptr);
  void despawn(GameObject* obj);
  void despawnAll();
  // Builds `count` inactive instances ahead of time (pre-loading a stage's enemy types).
  void preload(const std::string& templateName, int count);

  bool isSpawned(ObjectId id) const;
  size_t idleCount(const std::string& templateName) const;
  // Applies queued returns. Hooked at the end of every step.
  void applyReturns();

 private:
  void returnNow(ObjectId id);

  World& world_;
  Templates& templates_;
  std::map<std::string, std::vector<ObjectId>> idle_;
  std::vector<ObjectId> spawned_;
  std::vector<ObjectId> pendingReturns_;
};

}  // namespace ink
