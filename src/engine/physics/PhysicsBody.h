#pragma once
#include <vector>

#include "engine/core/ObjectId.h"
#include "engine/math/Vec2.h"

class b2Body;

namespace ink {

class GameObject;
class Rigidbody2D;
class Collider2D;

// The physics world's record of one object's Box2D body: the object's Rigidbody2D (if any)
// and its colliders. Owned by PhysicsWorld; components only hold a pointer to it.
struct PhysicsBody {
  ObjectId id;
  GameObject* object = nullptr;
  b2Body* body = nullptr;
  Rigidbody2D* rigidbody = nullptr;    // null: the colliders are static
  std::vector<Collider2D*> colliders;  // every collider registered on the object
  Vec2 syncedPosition;                 // object world position when last synced with the body
  float syncedRotation = 0.0f;         // object world rotation (degrees) at the last sync
  Vec2 builtScale{1.0f, 1.0f};         // object scale the shapes were built with
  int layer = 0;                       // layer the filters were built for
  uint64_t layerRevision = 0;          // layer table revision the filters were built for
};

}  // namespace ink
