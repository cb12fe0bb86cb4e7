#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"

class b2Fixture;

namespace ink {

class PhysicsWorld;
struct PhysicsBody;

// The shape a collider asks the physics world to build, in the object's local units
// (before the object's scale).
struct ColliderShape {
  enum class Kind { Box, Circle };
  Kind kind = Kind::Box;
  Vec2 size{1.0f, 1.0f};  // box width and height, world units; default 1 x 1
  float radius = 0.5f;    // circle radius, world units; default 0.5
  Vec2 offset;            // centre relative to the object's origin, world units; default (0, 0)
};

// Base of the 2D colliders. On an object with a Rigidbody2D the collider moves with that
// body; without one it is static and follows its object's transform. A collider joins only
// its own object's body: put it on the object that carries the Rigidbody2D (one on a child
// object is a separate static collider that follows the child and reports to the child). A trigger reports
// OnTriggerEnter2D / Exit and never pushes; a solid one collides and reports
// OnCollisionEnter2D / Exit. Disabling the component (or deactivating its object) removes
// its contacts, with exit reports. A collider filters contacts by its object's layer, or by a
// layer of its own: one body can stand on the floor with a solid shape on "Enemy" and sense
// the fighter with a trigger on "EnemySensor", each pair of layers allowed or not on its own.
class Collider2D : public Component {
 public:
  ~Collider2D() override;

  bool isTrigger() const { return isTrigger_; }
  void setTrigger(bool trigger);
  Vec2 offset() const { return offset_; }
  void setOffset(Vec2 offset);
  float friction() const { return friction_; }
  void setFriction(float friction);
  float bounciness() const { return bounciness_; }
  void setBounciness(float bounciness);
  static constexpr int kObjectLayer = -1;
  // The layer this collider filters by: its own when set, else its object's.
  int layer() const;
  // A layer index of PhysicsLayers, or kObjectLayer to follow the object's layer again.
  void setLayer(int layer);
  bool hasOwnLayer() const { return ownLayer_ != kObjectLayer; }

  // True while the collider takes part in contacts (enabled, active, registered).
  bool hasFixture() const { return fixture_ != nullptr; }
  virtual ColliderShape shape() const = 0;

  void OnEnable() override;
  void OnDisable() override;

  // Engine-only: the Box2D fixture (null while disabled).
  b2Fixture* fixture() const { return fixture_; }
  uint64_t serial() const { return serial_; }

 protected:
  // Rebuilds the fixture's shape after a size or offset change.
  void shapeChanged();

 private:
  friend class PhysicsWorld;
  PhysicsWorld* physics_ = nullptr;
  PhysicsBody* body_ = nullptr;
  b2Fixture* fixture_ = nullptr;
  uint64_t serial_ = 0;
  bool isTrigger_ = false;
  Vec2 offset_;
  float friction_ = 0.4f;
  float bounciness_ = 0.0f;
  int ownLayer_ = kObjectLayer;  // layer index, or kObjectLayer; default: the object's
};

}  // namespace ink
