#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/ObjectId.h"
#include "engine/math/Vec2.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/RagdollWorld.h"
#include "engine/physics/RaycastHit2D.h"

class b2World;
class b2Body;
class b2Fixture;
class b2Contact;
struct b2Filter;

namespace ink {

class World;
class GameObject;
class Rigidbody2D;
class Collider2D;
class Component;
struct PhysicsBody;

// Tuning of the physics step.
struct PhysicsSettings {
  Vec2 gravity{0.0f, -9.81f};  // world units / s²; default (0, -9.81)
  int velocityIterations = 8;  // Box2D solver passes per step; default 8
  int positionIterations = 3;  // Box2D position passes per step; default 3
  bool allowSleeping = false;  // resting bodies stop simulating; default off so that a
                               // trigger moved onto a resting body still reports
  RagdollWorldSettings ragdolls;  // the ragdolls' own world
};

// The 2D physics of one World: a Box2D world, stepped in the BeforeUpdate phase of every
// logic step by the step's scaled time (no step while the time scale is 0). Contacts are
// only recorded inside Box2D and delivered after the step through World::dispatchContact,
// so handlers may freely create, disable and destroy. Trigger overlaps of kinematic bodies
// with static and kinematic colliders, which Box2D never pairs, are found here too.
// Installs itself (and its b2World) as the World's services; create it after the World and
// destroy it before.
class PhysicsWorld {
 public:
  explicit PhysicsWorld(World& world, PhysicsSettings settings = {});
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  World& world() const { return world_; }
  Vec2 gravity() const { return settings_.gravity; }
  void setGravity(Vec2 g);
  const PhysicsSettings& settings() const { return settings_; }

  // --- Layers.
  PhysicsLayers& layers() { return layers_; }
  const PhysicsLayers& layers() const { return layers_; }
  // Names not yet known are defined on the way.
  void setLayersCollide(const std::string& a, const std::string& b, bool collide);
  // Box2D category bit of a named layer (0 for unknown names) and the mask of its row.
  uint16_t categoryBits(const std::string& layer) const;
  uint16_t maskBits(const std::string& layer) const;
  // Re-reads one object's layer into its fixtures at once (otherwise done before each step).
  void refreshLayer(GameObject& obj);

  // --- Stepping. Called by the World's BeforeUpdate hook; public for tools and tests.
  void step(float seconds);
  uint64_t stepCount() const { return stepCount_; }

  // --- Queries. `mask` holds layer bits (PhysicsLayers::bit / mask); triggers are hit
  // unless `hitTriggers` is false.
  RaycastHit2D raycast(Vec2 origin, Vec2 direction, float distance, uint32_t mask = PhysicsLayers::kAll,
                       bool hitTriggers = true) const;
  // Every hit along the ray, nearest first.
  std::vector<RaycastHit2D> raycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t mask = PhysicsLayers::kAll,
                                       bool hitTriggers = true) const;
  std::vector<Collider2D*> overlapCircle(Vec2 centre, float radius, uint32_t mask = PhysicsLayers::kAll,
                                         bool hitTriggers = true) const;
  std::vector<Collider2D*> overlapBox(Vec2 centre, Vec2 size, float angleDegrees = 0.0f,
                                      uint32_t mask = PhysicsLayers::kAll, bool hitTriggers = true) const;
  std::vector<Collider2D*> overlapPoint(Vec2 point, uint32_t mask = PhysicsLayers::kAll, bool hitTriggers = true) const;

  // --- Engine-only access for systems that build bodies themselves.
  b2World& box2d() { return *b2world_; }
  const b2World& box2d() const { return *b2world_; }
  // Where ragdolls are built: a world of their own that holds a copy of this one's static solids
  // and is stepped right after it (RagdollWorld).
  b2World& ragdollWorld() { return ragdolls_->box2d(); }
  const b2World& ragdollWorld() const { return ragdolls_->box2d(); }
  // Lets contacts and ray hits on a hand-built body name that object; unregister before
  // destroying the body.
  void registerBody(b2Body* body, ObjectId owner);
  void unregisterBody(b2Body* body);
  // The body of an object's Rigidbody2D / colliders (null if none).
  b2Body* bodyOf(ObjectId id) const;
  size_t bodyCount() const { return bodies_.size(); }

 private:
  friend class Rigidbody2D;
  friend class Collider2D;
  class Listener;
  struct FixtureInfo {
    Collider2D* collider = nullptr;  // null once the collider is gone and the fixture waits
    ObjectId object;
    uint64_t serial = 0;
  };
  struct ContactEvent {
    ObjectId a, b;
    uint64_t colliderA = 0, colliderB = 0;  // 0 for hand-built bodies
    bool trigger = false;
    bool enter = false;
  };

  struct KinematicPair {
    b2Fixture* a = nullptr;  // compared only, never followed once stored
    b2Fixture* b = nullptr;
    ContactEvent event;
  };

  // Called by the components.
  void attachRigidbody(Rigidbody2D& rb);
  void disableRigidbody(Rigidbody2D& rb);
  void detachRigidbody(Rigidbody2D& rb);
  void applySettings(Rigidbody2D& rb);
  void queueRemoval(Rigidbody2D& rb);
  void attachCollider(Collider2D& c);
  void disableCollider(Collider2D& c);
  void detachCollider(Collider2D& c);
  void rebuildCollider(Collider2D& c);

  PhysicsBody& ensureBody(GameObject& obj);
  void releaseIfEmpty(PhysicsBody& b);
  void createFixture(PhysicsBody& b, Collider2D& c);
  void destroyFixture(PhysicsBody& b, Collider2D& c);
  void applyType(PhysicsBody& b);
  void applyMass(PhysicsBody& b);
  void applyFilters(PhysicsBody& b);
  b2Filter filterOf(const PhysicsBody& b, const Collider2D& c) const;
  void pushTransforms();
  void pullTransforms();
  void deliverContacts();
  static void putInOrder(std::vector<ContactEvent>& events);
  void updateKinematicPairs();
  void endKinematicPairs(b2Fixture* f);
  void report(const KinematicPair& pair, bool begin);
  bool locked() const;
  void queueAttach(Component& c);
  void markDirty(PhysicsBody& b);
  void applyDeferred();
  void applyRemovals();
  void record(b2Contact* contact, bool begin);
  bool identify(b2Fixture* f, ObjectId& id, uint64_t& serial) const;
  bool accepts(b2Fixture* f, uint32_t mask, bool hitTriggers) const;
  GameObject* objectOf(b2Fixture* f) const;
  Collider2D* colliderOf(b2Fixture* f) const;

  World& world_;
  PhysicsSettings settings_;
  PhysicsLayers layers_;
  std::unique_ptr<b2World> b2world_;
  std::unique_ptr<RagdollWorld> ragdolls_;
  std::unique_ptr<Listener> listener_;
  std::shared_ptr<PhysicsWorld*> self_;               // hooks hold this; null once we are gone
  std::vector<std::unique_ptr<PhysicsBody>> bodies_;  // creation order
  std::unordered_map<ObjectId, PhysicsBody*> byObject_;
  std::unordered_map<const b2Fixture*, FixtureInfo> fixtures_;
  std::unordered_map<uint64_t, Collider2D*> colliders_;  // serial -> live collider
  std::unordered_map<const b2Body*, ObjectId> foreign_;
  std::vector<Rigidbody2D*> removals_;
  std::vector<ContactEvent> events_;
  // Trigger overlaps Box2D does not look for (a kinematic body against static or kinematic ones).
  std::vector<KinematicPair> kinematicPairs_;
  // Work put off while Box2D was inside its step.
  std::vector<Component*> pendingAttach_;
  std::vector<ObjectId> dirty_;
  std::vector<b2Fixture*> deadFixtures_;
  std::vector<b2Body*> deadBodies_;
  uint64_t nextSerial_ = 1;
  uint64_t stepCount_ = 0;
};

}  // namespace ink
