#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/Rigidbody2D.h"

namespace ink {

namespace {

// Below this Box2D's mass and contact code degenerates.
constexpr float kMinExtent = 0.005f;

b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }

b2BodyType toB2(BodyType t) {
  switch (t) {
    case BodyType::Dynamic: return b2_dynamicBody;
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Static: return b2_staticBody;
  }
  return b2_staticBody;
}

// Builds the Box2D shape of a collider at the given object scale into one of the two
// holders and returns it.
b2Shape* buildShape(const ColliderShape& s, Vec2 scale, b2PolygonShape& poly, b2CircleShape& circle) {
  b2Vec2 centre{s.offset.x * scale.x, s.offset.y * scale.y};
  if (s.kind == ColliderShape::Kind::Circle) {
    circle.m_p = centre;
    circle.m_radius = std::max(kMinExtent, s.radius * std::max(std::fabs(scale.x), std::fabs(scale.y)));
    return &circle;
  }
  float hx = std::max(kMinExtent, std::fabs(s.size.x * scale.x) * 0.5f);
  float hy = std::max(kMinExtent, std::fabs(s.size.y * scale.y) * 0.5f);
  poly.SetAsBox(hx, hy, centre, 0.0f);
  return &poly;
}

}  // namespace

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
  listener_ = std::make_unique<Listener>(*this);
  b2world_->SetContactListener(listener_.get());
  self_ = std::make_shared<PhysicsWorld*>(this);
  world_.setService<PhysicsWorld>(this);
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
  b2world_->SetContactListener(nullptr);
  b2world_.reset();
}

void PhysicsWorld::setGravity(Vec2 g) {
  settings_.gravity = g;
  b2world_->SetGravity(toB2(g));
}

void PhysicsWorld::setLayersCollide(const std::string& a, const std::string& b, bool collide) {
  int ia = layers_.define(a);
  int ib = layers_.define(b);
  if (ia < 0 || ib < 0) {
    logLine("Physics layer table is full");
    return;
  }
  layers_.setCollide(ia, ib, collide);
}

uint16_t PhysicsWorld::categoryBits(const std::string& layer) const {
  return static_cast<uint16_t>(PhysicsLayers::bit(layers_.index(layer)));
}

uint16_t PhysicsWorld::maskBits(const std::string& layer) const {
  int i = layers_.index(layer);
  return i < 0 ? 0 : static_cast<uint16_t>(layers_.collisionMask(i));
}

void PhysicsWorld::refreshLayer(GameObject& obj) {
  auto it = byObject_.find(obj.id());
  if (it != byObject_.end()) applyFilters(*it->second);
}

b2Body* PhysicsWorld::bodyOf(ObjectId id) const {
  auto it = byObject_.find(id);
  return it == byObject_.end() ? nullptr : it->second->body;
}

void PhysicsWorld::registerBody(b2Body* body, ObjectId owner) {
  if (body) foreign_[body] = owner;
}

void PhysicsWorld::unregisterBody(b2Body* body) { foreign_.erase(body); }

// --- Bodies.

PhysicsBody& PhysicsWorld::ensureBody(GameObject& obj) {
  auto it = byObject_.find(obj.id());
  if (it != byObject_.end()) return *it->second;
  auto pb = std::make_unique<PhysicsBody>();
  pb->id = obj.id();
  pb->object = &obj;
  Vec3 p = obj.position();
  pb->syncedPosition = p.xy();
  pb->syncedRotation = obj.rotation();
  pb->builtScale = obj.lossyScale();
  pb->layer = obj.layer();
  pb->layerRevision = layers_.revision();
  b2BodyDef def;
  def.type = b2_staticBody;
  def.position = toB2(pb->syncedPosition);
  def.angle = pb->syncedRotation * kDegToRad;
  def.angularDamping = 0.05f;
  pb->body = b2world_->CreateBody(&def);
  PhysicsBody& ref = *pb;
  byObject_[obj.id()] = &ref;
  bodies_.push_back(std::move(pb));
  return ref;
}

void PhysicsWorld::releaseIfEmpty(PhysicsBody& b) {
  if (b.rigidbody || !b.colliders.empty()) return;
  if (b.body) b2world_->DestroyBody(b.body);
  byObject_.erase(b.id);
  std::erase_if(bodies_, [&](const std::unique_ptr<PhysicsBody>& p) { return p.get() == &b; });
}

void PhysicsWorld::applyType(PhysicsBody& b) {
  if (!b.body) return;
  Rigidbody2D* rb = b.rigidbody;
  b2BodyType type = rb ? toB2(rb->settings_.type) : b2_staticBody;
  if (b.body->GetType() != type) b.body->SetType(type);
  if (rb) {
    const RigidbodySettings& s = rb->settings_;
    b.body->SetGravityScale(s.gravityScale);
    b.body->SetLinearDamping(s.linearDrag);
    b.body->SetAngularDamping(s.angularDrag);
    if (b.body->IsFixedRotation() != s.freezeRotation) b.body->SetFixedRotation(s.freezeRotation);
  }
  applyMass(b);
}

void PhysicsWorld::applyMass(PhysicsBody& b) {
  if (!b.body || b.body->GetType() != b2_dynamicBody || !b.rigidbody) return;
  b.body->ResetMassData();
  b2MassData md;
  b.body->GetMassData(&md);
  float mass = std::max(1e-4f, b.rigidbody->settings_.mass);
  // Keep the shapes' distribution but the body's own mass.
  md.I = md.mass > 0.0f ? md.I * mass / md.mass : 0.0f;
  md.mass = mass;
  b.body->SetMassData(&md);
}

void PhysicsWorld::applyFilters(PhysicsBody& b) {
  b.layer = b.object ? b.object->layer() : b.layer;
  b.layerRevision = layers_.revision();
  int layer = b.layer >= 0 && b.layer < PhysicsLayers::kCount ? b.layer : 0;
  b2Filter f;
  f.categoryBits = static_cast<uint16_t>(PhysicsLayers::bit(layer));
  f.maskBits = static_cast<uint16_t>(layers_.collisionMask(layer));
  for (Collider2D* c : b.colliders)
    if (c->fixture_) c->fixture_->SetFilterData(f);
}

// --- Rigidbody2D.

void PhysicsWorld::attachRigidbody(Rigidbody2D& rb) {
  if (rb.removed_) return;
  PhysicsBody& b = ensureBody(rb.gameObject());
  if (b.rigidbody && b.rigidbody != &rb) {
    logLine("A second Rigidbody2D on '" + rb.gameObject().name() + "' is ignored");
    return;
  }
  b.rigidbody = &rb;
  rb.body_ = &b;
  rb.physics_ = this;
  if (!b.body) return;
  GameObject& o = rb.gameObject();
  b.syncedPosition = o.position().xy();
  b.syncedRotation = o.rotation();
  b.body->SetTransform(toB2(b.syncedPosition), b.syncedRotation * kDegToRad);
  b.body->SetEnabled(true);
  applyType(b);
  b.body->SetLinearVelocity(toB2(rb.settings_.velocity));
  b.body->SetAngularVelocity(rb.settings_.angularVelocity * kDegToRad);
  b.body->SetAwake(true);
}

void PhysicsWorld::disableRigidbody(Rigidbody2D& rb) {
  PhysicsBody* b = rb.body_;
  if (!b || !b->body) return;
  b2Vec2 v = b->body->GetLinearVelocity();
  rb.settings_.velocity = {v.x, v.y};
  rb.settings_.angularVelocity = b->body->GetAngularVelocity() * kRadToDeg;
  b->body->SetEnabled(false);
}

void PhysicsWorld::detachRigidbody(Rigidbody2D& rb) {
  std::erase(removals_, &rb);
  PhysicsBody* b = rb.body_;
  rb.body_ = nullptr;
  rb.physics_ = nullptr;
  if (!b || b->rigidbody != &rb) return;
  b->rigidbody = nullptr;
  if (b->colliders.empty()) {
    releaseIfEmpty(*b);
    return;
  }
  // The colliders stay as static ones.
  applyType(*b);
  if (b->body && !b->body->IsEnabled()) b->body->SetEnabled(true);
}

void PhysicsWorld::applySettings(Rigidbody2D& rb) {
  if (rb.body_ && rb.body_->rigidbody == &rb) applyType(*rb.body_);
}

void PhysicsWorld::queueRemoval(Rigidbody2D& rb) {
  if (!world_.inStep()) {
    detachRigidbody(rb);
    return;
  }
  if (std::find(removals_.begin(), removals_.end(), &rb) == removals_.end()) removals_.push_back(&rb);
}

void PhysicsWorld::applyRemovals() {
  std::vector<Rigidbody2D*> list;
  list.swap(removals_);
  for (Rigidbody2D* rb : list) detachRigidbody(*rb);
}

// --- Colliders.

void PhysicsWorld::attachCollider(Collider2D& c) {
  PhysicsBody& b = ensureBody(c.gameObject());
  if (!c.body_) {
    b.colliders.push_back(&c);
    c.body_ = &b;
    c.physics_ = this;
  }
  createFixture(b, c);
}

void PhysicsWorld::disableCollider(Collider2D& c) {
  if (c.body_) destroyFixture(*c.body_, c);
}

void PhysicsWorld::detachCollider(Collider2D& c) {
  PhysicsBody* b = c.body_;
  if (!b) return;
  destroyFixture(*b, c);
  std::erase(b->colliders, &c);
  c.body_ = nullptr;
  c.physics_ = nullptr;
  releaseIfEmpty(*b);
}

void PhysicsWorld::createFixture(PhysicsBody& b, Collider2D& c) {
  if (!b.body || c.fixture_) return;
  b2PolygonShape poly;
  b2CircleShape circle;
  b2FixtureDef fd;
  fd.shape = buildShape(c.shape(), b.builtScale, poly, circle);
  fd.isSensor = c.isTrigger_;
  fd.friction = c.friction_;
  fd.restitution = c.bounciness_;
  fd.density = 1.0f;
  int layer = b.layer >= 0 && b.layer < PhysicsLayers::kCount ? b.layer : 0;
  fd.filter.categoryBits = static_cast<uint16_t>(PhysicsLayers::bit(layer));
  fd.filter.maskBits = static_cast<uint16_t>(layers_.collisionMask(layer));
  fd.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  c.fixture_ = b.body->CreateFixture(&fd);
  c.serial_ = nextSerial_++;
  fixtures_[c.fixture_] = &c;
  colliders_[c.serial_] = &c;
  if (b.object && b.object->layer() != b.layer) applyFilters(b);
  applyMass(b);
}

void PhysicsWorld::destroyFixture(PhysicsBody& b, Collider2D& c) {
  if (!c.fixture_) return;
  // Still mapped while Box2D reports the ended contacts.
  if (b.body) b.body->DestroyFixture(c.fixture_);
  fixtures_.erase(c.fixture_);
  colliders_.erase(c.serial_);
  c.fixture_ = nullptr;
  applyMass(b);
}

void PhysicsWorld::rebuildCollider(Collider2D& c) {
  PhysicsBody* b = c.body_;
  if (!b || !c.fixture_ || !b->body) return;
  b2Fixture* f = c.fixture_;
  ColliderShape s = c.shape();
  b2Shape* shape = f->GetShape();
  b2PolygonShape poly;
  b2CircleShape circle;
  b2Shape* fresh = buildShape(s, b->builtScale, poly, circle);
  // Changed in place, so running contacts go on instead of ending and beginning again.
  if (shape->GetType() == fresh->GetType()) {
    if (fresh == &poly)
      *static_cast<b2PolygonShape*>(shape) = poly;
    else
      *static_cast<b2CircleShape*>(shape) = circle;
    f->SetSensor(c.isTrigger_);
    f->SetFriction(c.friction_);
    f->SetRestitution(c.bounciness_);
    b->body->SetTransform(b->body->GetPosition(), b->body->GetAngle());  // refreshes the broad-phase boxes
    applyMass(*b);
  } else {
    destroyFixture(*b, c);
    createFixture(*b, c);
  }
}

// --- The step.

void PhysicsWorld::step(float seconds) {
  if (seconds <= 0.0f) return;
  pushTransforms();
  b2world_->Step(seconds, settings_.velocityIterations, settings_.positionIterations);
  ++stepCount_;
  pullTransforms();
  deliverContacts();
}

void PhysicsWorld::pushTransforms() {
  for (auto& up : bodies_) {
    PhysicsBody& b = *up;
    if (!b.body || !b.object || !b.body->IsEnabled()) continue;
    GameObject& o = *b.object;
    Vec2 scale = o.lossyScale();
    if (scale != b.builtScale) {
      b.builtScale = scale;
      for (Collider2D* c : b.colliders) rebuildCollider(*c);
    }
    if (o.layer() != b.layer || b.layerRevision != layers_.revision()) applyFilters(b);
    Vec2 p = o.position().xy();
    float r = o.rotation();
    if (p != b.syncedPosition || r != b.syncedRotation) {
      // Moved by game code (or a static collider following its object): teleport.
      b.syncedPosition = p;
      b.syncedRotation = r;
      b.body->SetTransform(toB2(p), r * kDegToRad);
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
    float z = o.position().z;
    o.setPosition({p.x, p.y, z});
    float deg = b.body->GetAngle() * kRadToDeg;
    if (deg != b.syncedRotation) o.setRotation(deg);
    b.syncedPosition = o.position().xy();
    b.syncedRotation = o.rotation();
  }
}

// --- Contacts.

bool PhysicsWorld::identify(b2Fixture* f, ObjectId& id, uint64_t& serial) const {
  auto it = fixtures_.find(f);
  if (it != fixtures_.end()) {
    Collider2D* c = it->second;
    if (!c->body_) return false;
    id = c->body_->id;
    serial = c->serial_;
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
