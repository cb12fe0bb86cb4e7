#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/Rigidbody2D.h"

// Box2D times every step and every island of it for its b2Profile, which we never read: four
// wall-clock reads an island, about a sixth of a busy wave's step on a virtual machine's clock.
// These definitions take the place of the library's timer (the dynamic linker binds Box2D's own
// calls to the program's, as it does for a replaced operator new), so the profile reads zero.
// They live here because this file is always linked in. The simulation never reads a timer.
b2Timer::b2Timer() = default;
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const { return 0.0f; }

namespace ink {

using namespace physics_detail;

// Only records: game code never runs inside the Box2D step.
class PhysicsWorld::Listener : public b2ContactListener {
 public:
  explicit Listener(PhysicsWorld& p) : p_(p) {}
  void BeginContact(b2Contact* c) override { p_.record(c, true); }
  void EndContact(b2Contact* c) override { p_.record(c, false); }

 private:
  PhysicsWorld& p_;
};

PhysicsWorld::PhysicsWorld(World& world, PhysicsSettings settings) : world_(world), settings_(settings) {
  b2world_ = std::make_unique<b2World>(toB2(settings_.gravity));
  b2world_->SetAllowSleeping(settings_.allowSleeping);
  ragdolls_ = std::make_unique<RagdollWorld>(*b2world_, settings_.gravity, settings_.ragdolls);
  listener_ = std::make_unique<Listener>(*this);
  b2world_->SetContactListener(listener_.get());
  self_ = std::make_shared<PhysicsWorld*>(this);
  world_.setService<PhysicsWorld>(this);
  world_.setService<b2World>(b2world_.get());  // for engine systems that build bodies
  std::shared_ptr<PhysicsWorld*> self = self_;
  world_.addStepHook(StepPhase::BeforeUpdate, [self](World& w) {
    if (*self) (*self)->step(w.time().deltaTime);
  });
  world_.addStepHook(StepPhase::EndOfFrame, [self](World&) {
    if (*self) (*self)->applyRemovals();
  });
}

PhysicsWorld::~PhysicsWorld() {
  *self_ = nullptr;
  if (world_.service<PhysicsWorld>() == this) world_.setService<PhysicsWorld>(nullptr);
  if (world_.service<b2World>() == b2world_.get()) world_.setService<b2World>(nullptr);
  // Components may outlive us (the World goes after): cut their links first.
  for (auto& b : bodies_) {
    if (b->rigidbody) {
      b->rigidbody->physics_ = nullptr;
      b->rigidbody->body_ = nullptr;
    }
    for (Collider2D* c : b->colliders) {
      c->physics_ = nullptr;
      c->body_ = nullptr;
      c->fixture_ = nullptr;
    }
  }
  kinematicPairs_.clear();
  b2world_->SetContactListener(nullptr);
  ragdolls_.reset();
  b2world_.reset();
}

void PhysicsWorld::setGravity(Vec2 g) {
  settings_.gravity = g;
  b2world_->SetGravity(toB2(g));
  ragdolls_->setGravity(g);
}

void PhysicsWorld::setLayersCollide(const std::string& a, const std::string& b, bool collide) {
  int ia = layers_.define(a);
  int ib = layers_.define(b);
  // Both names are resolved before either row is written, so a full table leaves the matrix as it
  // was.
  if (ia < 0 || ib < 0) {
    logLine("Physics layer table is full");
    return;
  }
  layers_.setCollide(ia, ib, collide);
}

uint16_t PhysicsWorld::categoryBits(const std::string& layer) const {
  return static_cast<uint16_t>(PhysicsLayers::bit(layers_.index(layer)));
}

// An unknown name gives 0, a mask that matches no category. Rows hold 16 bits, so the cast loses
// nothing.
uint16_t PhysicsWorld::maskBits(const std::string& layer) const {
  int i = layers_.index(layer);
  return i < 0 ? 0 : static_cast<uint16_t>(layers_.collisionMask(i));
}

void PhysicsWorld::refreshLayer(GameObject& obj) {
  auto it = byObject_.find(obj.builtId());
  if (it != byObject_.end()) applyFilters(*it->second);
}

// Bodies are filed under the object's built handle, which outlasts its pooled lives.
b2Body* PhysicsWorld::bodyOf(ObjectId id) const {
  GameObject* obj = world_.get(id);
  auto it = obj ? byObject_.find(obj->builtId()) : byObject_.end();
  return it == byObject_.end() ? nullptr : it->second->body;
}

// Files the body under the built handle when the owner resolves, otherwise under the id as given.
// Registering the same body again replaces its owner.
void PhysicsWorld::registerBody(b2Body* body, ObjectId owner) {
  GameObject* obj = world_.get(owner);
  if (body) foreign_[body] = obj ? obj->builtId() : owner;
}

void PhysicsWorld::unregisterBody(b2Body* body) { foreign_.erase(body); }

// --- The step.

void PhysicsWorld::step(float seconds) {
  if (seconds <= 0.0f) return;
  pushTransforms();
  b2world_->Step(seconds, settings_.velocityIterations, settings_.positionIterations);
  ++stepCount_;
  applyDeferred();
  ragdolls_->step(seconds);
  pullTransforms();
  updateKinematicPairs();
  deliverContacts();
}

void PhysicsWorld::pushTransforms() {
  for (auto& up : bodies_) {
    PhysicsBody& b = *up;
    if (!b.body || !b.object || !b.body->IsEnabled()) continue;
    GameObject& o = *b.object;
    Vec2 scale = o.lossyScale();
    // Box2D shapes carry no scale of their own, so a change of scale means building the fixtures
    // again.
    if (scale != b.builtScale) {
      b.builtScale = scale;
      for (Collider2D* c : b.colliders) rebuildCollider(*c);
    }
    // Filters go stale in two ways: the object changed layer, or the layer table itself was
    // edited.
    if (o.layer() != b.layer || b.layerRevision != layers_.revision()) applyFilters(b);
    Vec2 p = o.position().xy();
    float r = o.rotation();
    // Exact comparison with the last synced pose. If the previous pull left the object at (3, 2)
    // and a script sets x to 5, the body jumps to (5, 2) and keeps its velocity.
    if (p != b.syncedPosition || r != b.syncedRotation) {
      // Moved by game code (or a static collider following its object): teleport.
      b.syncedPosition = p;
      b.syncedRotation = r;
      b.body->SetTransform(toB2(p), r * kDegToRad);
      // SetTransform does not wake a sleeping body, and pullTransforms skips sleeping ones.
      if (b.body->GetType() != b2_staticBody) b.body->SetAwake(true);
    }
  }
}

void PhysicsWorld::pullTransforms() {
  for (auto& up : bodies_) {
    PhysicsBody& b = *up;
    if (!b.body || !b.object || !b.body->IsEnabled() || b.body->GetType() == b2_staticBody) continue;
    if (!b.body->IsAwake()) continue;
    GameObject& o = *b.object;
    b2Vec2 p = b.body->GetPosition();
    // Physics knows only x and y, so the object's own depth is carried over.
    float z = o.position().z;
    o.setPosition({p.x, p.y, z});
    float deg = b.body->GetAngle() * kRadToDeg;
    if (deg != b.syncedRotation) o.setRotation(deg);
    // Read back from the object, not taken from the body: conversion through the object may round
    // the values, and the next push would mistake the difference for a move by game code.
    b.syncedPosition = o.position().xy();
    b.syncedRotation = o.rotation();
  }
}

// --- Contacts.

bool PhysicsWorld::identify(b2Fixture* f, ObjectId& id, uint64_t& serial) const {
  // Engine fixtures are looked up first, then hand-built bodies by their body. Serial 0 marks the
  // latter, which is why real serials start at 1. False means neither table knows the fixture.
  auto it = fixtures_.find(f);
  if (it != fixtures_.end()) {
    id = it->second.object;
    serial = it->second.serial;
    return true;
  }
  auto fb = foreign_.find(f->GetBody());
  if (fb == foreign_.end()) return false;
  id = fb->second;
  serial = 0;
  return true;
}

void PhysicsWorld::record(b2Contact* contact, bool begin) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  ContactEvent e;
  if (!identify(fa, e.a, e.colliderA) || !identify(fb, e.b, e.colliderB)) return;
  if (e.a == e.b) return;  // parts of one object (ragdoll bones) do not report to it
  e.trigger = fa->IsSensor() || fb->IsSensor();
  e.enter = begin;
  events_.push_back(e);
}

namespace {

// Who a side of a contact is, in an order that only our own bookkeeping decides: the collider's
// creation serial, then the object (hand-built bodies have serial 0).
auto contactSideKey(uint64_t serial, ObjectId id) { return std::tuple(serial, id.index, id.generation); }

}  // namespace

// Box2D reports contacts in its broad phase's order, and names the two fixtures of a pair by
// their proxy numbers: both change with every other body in the world (a ragdoll more or less,
// where a fixture landed in memory). Handlers draw random numbers and change the fight, so a
// step's events are put in an order of our own, each pair with its earlier-made collider first;
// the events of one pair keep their order.
void PhysicsWorld::putInOrder(std::vector<ContactEvent>& events) {
  for (ContactEvent& e : events) {
    if (contactSideKey(e.colliderB, e.b) < contactSideKey(e.colliderA, e.a)) {
      std::swap(e.a, e.b);
      std::swap(e.colliderA, e.colliderB);
    }
  }
  std::stable_sort(events.begin(), events.end(), [](const ContactEvent& x, const ContactEvent& y) {
    return std::tuple(contactSideKey(x.colliderA, x.a), contactSideKey(x.colliderB, x.b)) <
           std::tuple(contactSideKey(y.colliderA, y.a), contactSideKey(y.colliderB, y.b));
  });
}

void PhysicsWorld::deliverContacts() {
  auto live = [this](uint64_t serial) { return serial == 0 || colliders_.count(serial) != 0; };
  // Pairs whose enter was dropped (a collider switched off earlier in this delivery):
  // their exit is dropped too, so no one hears an exit without an enter.
  std::vector<std::pair<uint64_t, uint64_t>> dropped;
  auto wasDropped = [&](const ContactEvent& e) {
    for (auto& d : dropped)
      if ((d.first == e.colliderA && d.second == e.colliderB) || (d.first == e.colliderB && d.second == e.colliderA))
        return true;
    return false;
  };
  // Handlers may switch colliders off, which records more events: deliver those too.
  for (int round = 0; round < 8 && !events_.empty(); ++round) {
    std::vector<ContactEvent> batch;
    batch.swap(events_);
    putInOrder(batch);
    for (const ContactEvent& e : batch) {
      if (e.enter && !(live(e.colliderA) && live(e.colliderB))) {
        if (e.colliderA && e.colliderB) dropped.push_back({e.colliderA, e.colliderB});
        continue;
      }
      if (!e.enter && e.colliderA && e.colliderB && wasDropped(e)) continue;
      if (!world_.alive(e.a) || !world_.alive(e.b)) continue;
      world_.dispatchContact(e.a, e.b, e.trigger, e.enter);
      if (!world_.alive(e.a) || !world_.alive(e.b)) continue;
      world_.dispatchContact(e.b, e.a, e.trigger, e.enter);
    }
  }
}

}  // namespace ink
