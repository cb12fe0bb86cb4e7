// Bodies and fixtures of PhysicsWorld: what the components ask for.
#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace ink {

using namespace physics_detail;

// --- Bodies.

PhysicsBody& PhysicsWorld::ensureBody(GameObject& obj) {
  // The Rigidbody2D and the colliders of one object share a single record, made by whichever
  // attaches first.
  auto it = byObject_.find(obj.builtId());
  if (it != byObject_.end()) return *it->second;
  auto pb = std::make_unique<PhysicsBody>();
  pb->id = obj.builtId();
  pb->object = &obj;
  Vec3 p = obj.position();
  pb->syncedPosition = p.xy();
  pb->syncedRotation = obj.rotation();
  // Shapes are built at this stored scale: createFixture and rebuildCollider read it, not the
  // object's current scale.
  pb->builtScale = obj.lossyScale();
  pb->layer = obj.layer();
  pb->layerRevision = layers_.revision();
  b2BodyDef def;
  // Static until attachRigidbody runs applyType, so colliders without a Rigidbody2D stay put.
  def.type = b2_staticBody;
  def.position = toB2(pb->syncedPosition);
  def.angle = pb->syncedRotation * kDegToRad;
  def.angularDamping = 0.05f;
  pb->body = b2world_->CreateBody(&def);
  // Stays valid after the move below, which hands over the pointer and leaves the PhysicsBody
  // where it is.
  PhysicsBody& ref = *pb;
  byObject_[obj.builtId()] = &ref;
  bodies_.push_back(std::move(pb));
  return ref;
}

// Does nothing while a Rigidbody2D or a collider still uses the record. Inside a step Box2D can't
// destroy a body, so it waits in deadBodies_ for applyDeferred, while the record itself goes at
// once.
void PhysicsWorld::releaseIfEmpty(PhysicsBody& b) {
  if (b.rigidbody || !b.colliders.empty()) return;
  if (b.body && locked())
    deadBodies_.push_back(b.body);
  else if (b.body)
    b2world_->DestroyBody(b.body);
  std::erase(dirty_, b.id);
  byObject_.erase(b.id);
  // Frees b, so this comes after the erasures that read b.id, and callers must not touch b
  // afterwards.
  std::erase_if(bodies_, [&](const std::unique_ptr<PhysicsBody>& p) { return p.get() == &b; });
}

void PhysicsWorld::applyType(PhysicsBody& b) {
  if (!b.body) return;
  // Box2D refuses such changes during its step; applyDeferred calls this again for bodies marked
  // dirty.
  if (locked()) return markDirty(b);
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
  // Comes last because SetType and SetFixedRotation make Box2D recompute the mass from the
  // fixtures, which would replace the component's mass.
  applyMass(b);
}

void PhysicsWorld::applyMass(PhysicsBody& b) {
  if (!b.body || b.body->GetType() != b2_dynamicBody || !b.rigidbody) return;
  if (locked()) return markDirty(b);
  // Starts again from the fixtures' densities, so the scaling below works on the current shapes
  // and not on the result of an earlier call. If the shapes give mass 4 and inertia 2 and the
  // settings ask for mass 10, the inertia becomes 2 * 10 / 4 = 5.
  b.body->ResetMassData();
  b2MassData md;
  b.body->GetMassData(&md);
  float mass = std::max(1e-4f, b.rigidbody->settings_.mass);
  // Keep the shapes' distribution but the body's own mass.
  md.I = md.mass > 0.0f ? md.I * mass / md.mass : 0.0f;
  md.mass = mass;
  b.body->SetMassData(&md);
}

b2Filter PhysicsWorld::filterOf(const PhysicsBody& b, const Collider2D& c) const {
  // A collider's own layer wins over the layer cached in the body; an index out of range falls
  // back to layer 0.
  int layer = c.hasOwnLayer() ? c.ownLayer_ : b.layer;
  if (layer < 0 || layer >= PhysicsLayers::kCount) layer = 0;
  b2Filter f;
  f.categoryBits = static_cast<uint16_t>(PhysicsLayers::bit(layer));
  f.maskBits = static_cast<uint16_t>(layers_.collisionMask(layer));
  return f;
}

void PhysicsWorld::applyFilters(PhysicsBody& b) {
  if (locked()) return markDirty(b);
  b.layer = b.object ? b.object->layer() : b.layer;
  b.layerRevision = layers_.revision();
  for (Collider2D* c : b.colliders) {
    if (!c->fixture_) continue;
    const b2Filter f = filterOf(b, *c), now = c->fixture_->GetFilterData();
    // Unchanged filters are left alone: setting one makes Box2D look at the contacts again.
    if (f.categoryBits != now.categoryBits || f.maskBits != now.maskBits) c->fixture_->SetFilterData(f);
  }
}

// --- Rigidbody2D.

void PhysicsWorld::attachRigidbody(Rigidbody2D& rb) {
  if (rb.removed_) return;
  // Queued until the step ends; applyDeferred then calls this again if the component is still
  // active and enabled.
  if (locked()) return queueAttach(rb);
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
  // The object may have moved while the body was disabled, so the body restarts from the object's
  // transform.
  b.syncedPosition = o.position().xy();
  b.syncedRotation = o.rotation();
  b.body->SetTransform(toB2(b.syncedPosition), b.syncedRotation * kDegToRad);
  b.body->SetEnabled(true);
  applyType(b);
  // Needs the type from applyType first, since Box2D ignores a velocity set on a static body.
  // After a disable these are the values disableRigidbody saved, so the motion resumes.
  b.body->SetLinearVelocity(toB2(rb.settings_.velocity));
  b.body->SetAngularVelocity(rb.settings_.angularVelocity * kDegToRad);
  b.body->SetAwake(true);
}

void PhysicsWorld::disableRigidbody(Rigidbody2D& rb) {
  std::erase(pendingAttach_, &rb);
  PhysicsBody* b = rb.body_;
  if (!b || !b->body) return;
  if (locked()) return markDirty(*b);
  b2Vec2 v = b->body->GetLinearVelocity();
  rb.settings_.velocity = {v.x, v.y};
  rb.settings_.angularVelocity = b->body->GetAngularVelocity() * kRadToDeg;
  // The fixtures stay on the body but leave the broad phase and lose their contacts, so the
  // object's colliders stop colliding too.
  b->body->SetEnabled(false);
}

void PhysicsWorld::detachRigidbody(Rigidbody2D& rb) {
  // Both queues hold raw pointers, so a component has to leave them before it goes away.
  std::erase(removals_, &rb);
  std::erase(pendingAttach_, &rb);
  PhysicsBody* b = rb.body_;
  rb.body_ = nullptr;
  rb.physics_ = nullptr;
  // A second Rigidbody2D that attachRigidbody turned down must not release the body of the first.
  if (!b || b->rigidbody != &rb) return;
  b->rigidbody = nullptr;
  if (b->colliders.empty()) {
    releaseIfEmpty(*b);
    return;
  }
  // The colliders stay as static ones.
  if (locked()) return markDirty(*b);
  applyType(*b);
  // disableRigidbody may have switched the body off, and the remaining colliders need it on to
  // make contacts.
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
  // Queued once at most, however often removal is asked for during a world step.
  if (std::find(removals_.begin(), removals_.end(), &rb) == removals_.end()) removals_.push_back(&rb);
}

void PhysicsWorld::applyRemovals() {
  std::vector<Rigidbody2D*> list;
  // Swapped out first because detachRigidbody erases from removals_, which would upset a loop over
  // it.
  list.swap(removals_);
  for (Rigidbody2D* rb : list) detachRigidbody(*rb);
}

// --- Colliders.

void PhysicsWorld::attachCollider(Collider2D& c) {
  if (locked()) return queueAttach(c);
  PhysicsBody& b = ensureBody(c.gameObject());
  // A collider that was only disabled is still in the body's list, so enabling it again just makes
  // a new fixture.
  if (!c.body_) {
    b.colliders.push_back(&c);
    c.body_ = &b;
    c.physics_ = this;
  }
  createFixture(b, c);
}

void PhysicsWorld::disableCollider(Collider2D& c) {
  std::erase(pendingAttach_, &c);
  if (c.body_) destroyFixture(*c.body_, c);
}

void PhysicsWorld::detachCollider(Collider2D& c) {
  std::erase(pendingAttach_, &c);
  PhysicsBody* b = c.body_;
  if (!b) return;
  destroyFixture(*b, c);
  std::erase(b->colliders, &c);
  c.body_ = nullptr;
  c.physics_ = nullptr;
  // Last, because it may free *b.
  releaseIfEmpty(*b);
}

void PhysicsWorld::createFixture(PhysicsBody& b, Collider2D& c) {
  if (!b.body || c.fixture_) return;
  b2PolygonShape poly;
  b2CircleShape circle;
  b2FixtureDef fd;
  // poly and circle can live on the stack: CreateFixture copies the shape.
  fd.shape = buildShape(c.shape(), b.builtScale, poly, circle);
  fd.isSensor = c.isTrigger_;
  fd.friction = c.friction_;
  fd.restitution = c.bounciness_;
  fd.density = 1.0f;
  fd.filter = filterOf(b, c);
  fd.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  c.fixture_ = b.body->CreateFixture(&fd);
  // A new serial for each fixture, so a collider that is disabled and enabled again comes back
  // with a different one.
  c.serial_ = nextSerial_++;
  fixtures_[c.fixture_] = {&c, b.id, c.serial_};
  colliders_[c.serial_] = &c;
  // The filter above used the cached layer; if the object has changed layer since, the whole body
  // is filtered again.
  if (b.object && b.object->layer() != b.layer) applyFilters(b);
  applyMass(b);
}

void PhysicsWorld::destroyFixture(PhysicsBody& b, Collider2D& c) {
  if (!c.fixture_) return;
  endKinematicPairs(c.fixture_);
  if (locked()) {
    // Box2D refuses now: the fixture goes after the step, still naming its object so that
    // the ended contacts are reported.
    fixtures_[c.fixture_].collider = nullptr;
    deadFixtures_.push_back(c.fixture_);
    colliders_.erase(c.serial_);
    // Cleared now, so the collider can get a new fixture after the step although the old one was
    // still waiting to be destroyed.
    c.fixture_ = nullptr;
    markDirty(b);
    return;
  }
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
  if (locked()) return markDirty(*b);
  b2Fixture* f = c.fixture_;
  ColliderShape s = c.shape();
  b2Shape* shape = f->GetShape();
  b2PolygonShape poly;
  b2CircleShape circle;
  b2Shape* fresh = buildShape(s, b->builtScale, poly, circle);
  // Changed in place, so running contacts go on instead of ending and beginning again.
  if (shape->GetType() == fresh->GetType()) {
    // buildShape returned the address of the holder it filled, which tells the kind of shape.
    if (fresh == &poly)
      *static_cast<b2PolygonShape*>(shape) = poly;
    else
      *static_cast<b2CircleShape*>(shape) = circle;
    f->SetSensor(c.isTrigger_);
    f->SetFriction(c.friction_);
    f->SetRestitution(c.bounciness_);
    b->body->SetTransform(b->body->GetPosition(), b->body->GetAngle());  // refreshes the broad-phase boxes
    // Writing into the shape does not update the body's mass data.
    applyMass(*b);
  } else {
    // A fixture's shape can't change type in place, so going from box to circle ends its contacts
    // and starts new ones.
    destroyFixture(*b, c);
    createFixture(*b, c);
  }
}

// --- Changes asked for while Box2D is inside its step (from a callback of its own).

bool PhysicsWorld::locked() const { return b2world_->IsLocked(); }

void PhysicsWorld::queueAttach(Component& c) {
  if (std::find(pendingAttach_.begin(), pendingAttach_.end(), &c) == pendingAttach_.end()) pendingAttach_.push_back(&c);
}

// Stores the id and not a pointer, because releaseIfEmpty may free the record before the list is
// read.
void PhysicsWorld::markDirty(PhysicsBody& b) {
  if (std::find(dirty_.begin(), dirty_.end(), b.id) == dirty_.end()) dirty_.push_back(b.id);
}

// Must run with Box2D unlocked, or the calls below would only queue their work again. Dead
// fixtures and bodies go first, then waiting components attach, and last the dirty bodies are
// matched to their components.
void PhysicsWorld::applyDeferred() {
  for (b2Fixture* f : deadFixtures_) {
    b2Body* owner = f->GetBody();
    if (std::find(deadBodies_.begin(), deadBodies_.end(), owner) != deadBodies_.end()) continue;  // goes with it
    owner->DestroyFixture(f);
    fixtures_.erase(f);
  }
  deadFixtures_.clear();
  for (b2Body* body : deadBodies_) {
    // Listed beforehand because DestroyBody frees the fixtures. Their map entries stay until it
    // returns, as it reports the contacts it ends; afterwards the pointers serve only as keys.
    std::vector<b2Fixture*> owned;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) owned.push_back(f);
    b2world_->DestroyBody(body);
    for (b2Fixture* f : owned) fixtures_.erase(f);
  }
  deadBodies_.clear();
  std::vector<Component*> attach;
  attach.swap(pendingAttach_);
  for (Component* c : attach) {
    // It may have been disabled or deactivated after it was queued.
    if (!c->isActiveAndEnabled()) continue;
    if (auto* rb = dynamic_cast<Rigidbody2D*>(c)) attachRigidbody(*rb);
    if (auto* col = dynamic_cast<Collider2D*>(c)) attachCollider(*col);
  }
  std::vector<ObjectId> dirty;
  dirty.swap(dirty_);
  for (ObjectId id : dirty) {
    auto it = byObject_.find(id);
    // The record may have been released since it was marked.
    if (it == byObject_.end() || !it->second->body) continue;
    // Bring Box2D to what the components say now.
    PhysicsBody& b = *it->second;
    // Without a Rigidbody2D the body is static and stays enabled for its colliders.
    bool enabled = !b.rigidbody || b.rigidbody->isActiveAndEnabled();
    if (b.body->IsEnabled() != enabled) b.body->SetEnabled(enabled);
    applyType(b);
    for (Collider2D* c : b.colliders) {
      bool wanted = c->isActiveAndEnabled();
      if (wanted && !c->fixture_)
        createFixture(b, *c);
      else if (!wanted && c->fixture_)
        destroyFixture(b, *c);
      else
        rebuildCollider(*c);
    }
    // Picks up layer changes that applyFilters had to put off during the step.
    applyFilters(b);
  }
}

}  // namespace ink
