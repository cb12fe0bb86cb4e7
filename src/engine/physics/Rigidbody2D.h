#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vec2.h"

namespace ink {

class PhysicsWorld;
struct PhysicsBody;

enum class BodyType { Dynamic, Kinematic, Static };

// Settings of a rigid body, kept while it has no Box2D body (inactive object, before Awake).
struct RigidbodySettings {
  BodyType type = BodyType::Dynamic;
  float mass = 1.0f;             // kilograms; default 1, whatever the collider sizes
  float gravityScale = 1.0f;     // multiple of the world's gravity; default 1
  float linearDrag = 0.0f;       // Box2D linear damping, 1/s; default 0
  float angularDrag = 0.05f;     // Box2D angular damping, 1/s; default 0.05
  bool freezeRotation = false;   // default false
  Vec2 velocity;                 // world units / s; default (0, 0)
  float angularVelocity = 0.0f;  // degrees / s, counter-clockwise; default 0
};

// A 2D rigid body on its object. Dynamic bodies are moved by the physics step and write
// their world position and rotation back to the object; kinematic and static ones follow
// the object's transform (kinematic ones also move by their velocity). Moving the object
// from game code teleports the body.
class Rigidbody2D : public Component {
 public:
  // The game's force numbers are forces held for one 50 Hz physics step.
  static constexpr float kForceSeconds = 0.02f;

  Rigidbody2D() = default;
  explicit Rigidbody2D(BodyType type) { settings_.type = type; }
  ~Rigidbody2D() override;

  BodyType bodyType() const { return settings_.type; }
  void setBodyType(BodyType type);
  bool isKinematic() const { return settings_.type == BodyType::Kinematic; }
  void setKinematic(bool kinematic) { setBodyType(kinematic ? BodyType::Kinematic : BodyType::Dynamic); }

  Vec2 velocity() const;
  void setVelocity(Vec2 v);
  float angularVelocity() const;  // degrees / s
  void setAngularVelocity(float degreesPerSecond);
  float gravityScale() const { return settings_.gravityScale; }
  void setGravityScale(float scale);
  bool freezeRotation() const { return settings_.freezeRotation; }
  void setFreezeRotation(bool freeze);
  float mass() const { return settings_.mass; }
  void setMass(float kg);
  float linearDrag() const { return settings_.linearDrag; }
  void setLinearDrag(float drag);

  // Adds the impulse force × 0.02 s at the centre of mass: velocity changes by F × 0.02 / mass.
  void AddForce(Vec2 force) { AddImpulse(force * kForceSeconds); }
  void AddImpulse(Vec2 impulse);
  // The body's own position (world units), which may run ahead of the object between steps.
  Vec2 position() const;

  // Takes the body away at the end of the step; from now on the component does nothing
  // and its object's colliders become static.
  void remove();
  bool removed() const { return removed_; }

  const RigidbodySettings& settings() const { return settings_; }
  void OnEnable() override;
  void OnDisable() override;
  // A pooled body starts its next life at rest.
  void OnDespawn() override;
  const char* typeName() const override { return "Rigidbody2D"; }

 private:
  friend class PhysicsWorld;
  bool acting() const { return !removed_; }
  RigidbodySettings settings_;
  PhysicsWorld* physics_ = nullptr;
  PhysicsBody* body_ = nullptr;
  bool removed_ = false;
};

}  // namespace ink
