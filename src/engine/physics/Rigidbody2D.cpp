/*
 * Gives game code access to one object's Box2D body. Setters store the value in settings_ and pass
 * it on, so a value set while the body is missing or disabled is kept; the velocity getters prefer
 * the live body and fall back to the stored value. Body type, mass and the rotation lock go
 * through the physics world, while velocity, gravity scale and drag are written straight to the
 * body. Setters do nothing unless acting() holds.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

namespace ink {

namespace {
// The body while it simulates; a disabled one (inactive object) keeps its state in the
// settings until it is enabled again.
b2Body* liveBody(PhysicsBody* b) { return b && b->body && b->body->IsEnabled() ? b->body : nullptr; }
}  // namespace

Rigidbody2D::~Rigidbody2D() {
  if (physics_) physics_->detachRigidbody(*this);
}

void Rigidbody2D::OnEnable() {
  // Removal is final: enabling the object again does not attach this component.
  if (removed_) return;
  // A physics world already linked is kept; otherwise the World's service is used. Without one,
  // setters change only the stored settings.
  PhysicsWorld* p = physics_ ? physics_ : world().service<PhysicsWorld>();
  if (p) p->attachRigidbody(*this);
}

void Rigidbody2D::OnDisable() {
  if (physics_) physics_->disableRigidbody(*this);
}

// The stored motion is cleared even when the body is missing or physics is locked, so no old
// velocity lingers in the settings.
void Rigidbody2D::OnDespawn() {
  settings_.velocity = {};
  settings_.angularVelocity = 0.0f;
  if (body_ && body_->body && physics_ && !physics_->locked()) {
    body_->body->SetLinearVelocity({0.0f, 0.0f});
    body_->body->SetAngularVelocity(0.0f);
  }
}

void Rigidbody2D::setBodyType(BodyType type) {
  if (!acting()) return;
  settings_.type = type;
  if (physics_) physics_->applySettings(*this);
}

Vec2 Rigidbody2D::velocity() const {
  if (b2Body* b = liveBody(body_); b && acting()) {
    b2Vec2 v = b->GetLinearVelocity();
    return {v.x, v.y};
  }
  return settings_.velocity;
}

void Rigidbody2D::setVelocity(Vec2 v) {
  if (!acting()) return;
  settings_.velocity = v;
  if (b2Body* b = liveBody(body_)) b->SetLinearVelocity({v.x, v.y});
}

float Rigidbody2D::angularVelocity() const {
  // Box2D works in radians and this interface in degrees, so half a turn per second reads as 180.
  if (b2Body* b = liveBody(body_); b && acting()) return b->GetAngularVelocity() * kRadToDeg;
  return settings_.angularVelocity;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
  if (!acting()) return;
  settings_.angularVelocity = degreesPerSecond;
  if (b2Body* b = liveBody(body_)) b->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Rigidbody2D::setGravityScale(float scale) {
  if (!acting()) return;
  settings_.gravityScale = scale;
  if (b2Body* b = liveBody(body_)) b->SetGravityScale(scale);
}

void Rigidbody2D::setFreezeRotation(bool freeze) {
  if (!acting()) return;
  settings_.freezeRotation = freeze;
  if (physics_) physics_->applySettings(*this);
}

void Rigidbody2D::setMass(float kg) {
  // Mass must stay positive because AddImpulse divides by it.
  if (!acting() || kg <= 0.0f) return;
  settings_.mass = kg;
  if (physics_) physics_->applySettings(*this);
}

void Rigidbody2D::setLinearDrag(float drag) {
  if (!acting()) return;
  settings_.linearDrag = drag;
  if (b2Body* b = liveBody(body_)) b->SetLinearDamping(drag);
}

// Only dynamic bodies take impulses, and a live one is woken by the push. Without a live body, an
// impulse of (10, 0) on a mass of 2 adds 5 to the stored x velocity.
void Rigidbody2D::AddImpulse(Vec2 impulse) {
  if (!acting() || settings_.type != BodyType::Dynamic) return;
  if (b2Body* b = liveBody(body_)) {
    b->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
    return;
  }
  // No body yet (inactive object): the push waits in the stored velocity.
  settings_.velocity += impulse / settings_.mass;
}

// Unlike velocity(), this also reads a disabled body; the object's own position serves only when
// there is no body.
Vec2 Rigidbody2D::position() const {
  if (b2Body* b = body_ ? body_->body : nullptr) {
    b2Vec2 p = b->GetPosition();
    return {p.x, p.y};
  }
  return gameObject().position().xy();
}

void Rigidbody2D::remove() {
  // The flag lets a component be queued once only; the queue itself is worked off by the
  // end-of-frame hook.
  if (removed_) return;
  removed_ = true;
  if (physics_) physics_->queueRemoval(*this);
}

}  // namespace ink
