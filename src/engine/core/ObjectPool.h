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

// Reuses instances of templates. A despawned object is as good as destroyed for everyone
// who held it; only the pool keeps it, inactive, for the next spawn of its template. Its
// life ends with the return (at the end of the step when asked for during one):
//   - OnDisable runs, and its routines and delayed calls end (as for any deactivation);
//   - its tweens are killed and its pending delayed destroys cancelled;
//   - every component's OnDespawn runs: bodies stop, effects restore their sprite's colour;
//   - its handles move on: ObjectRef / CompRef / ids taken in that life read as gone, and
//     spawn hands out a fresh one.
// What the template's builder wired between the object's own parts (and Awake or the first
// OnEnable took while it was built) stays valid through every life. Game behaviours reset
// their own state in OnEnable.
class ObjectPool {
 public:
  ObjectPool(World& world, Templates& templates);

  GameObject* spawn(const std::string& templateName, Vec3 position = {}, float rotation = 0.0f,
                    GameObject* parent = nullptr);
  // Ends the life of an object that came from spawn (children come back with it); other
  // objects are left alone.
  void despawn(GameObject* obj);
  void despawnAll();
  // Despawns an object from the pool and destroys any other: for code that handles both.
  void release(GameObject* obj);
  // Builds `count` inactive instances ahead of time (pre-loading a stage's enemy types).
  void preload(const std::string& templateName, int count);

  bool isSpawned(ObjectId id) const;
  size_t idleCount(const std::string& templateName) const;
  size_t idleTotal() const;                                // kept for reuse, every template
  size_t spawnedCount() const { return spawned_.size(); }  // out in the scene now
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
