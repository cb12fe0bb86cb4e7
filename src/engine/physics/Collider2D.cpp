/*
 * Forwards enabling, disabling and property changes to the physics world, which makes and destroys
 * the fixture. Until the first attach physics_ is null, so setters only store their value and
 * createFixture reads it later.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace ink {

Collider2D::~Collider2D() {
  if (physics_) physics_->detachCollider(*this);
}

void Collider2D::OnEnable() {
  PhysicsWorld* p = physics_ ? physics_ : world().service<PhysicsWorld>();
  if (p) p->attachCollider(*this);
}

void Collider2D::OnDisable() {
  // The collider stays registered with its body, so enabling it again only needs a new fixture.
  if (physics_) physics_->disableCollider(*this);
}

void Collider2D::shapeChanged() {
  if (physics_) physics_->rebuildCollider(*this);
}

void Collider2D::setTrigger(bool trigger) {
  isTrigger_ = trigger;
  shapeChanged();
}

void Collider2D::setOffset(Vec2 offset) {
  offset_ = offset;
  shapeChanged();
}

void Collider2D::setFriction(float friction) {
  friction_ = friction;
  shapeChanged();
}

int Collider2D::layer() const { return hasOwnLayer() ? ownLayer_ : gameObject().layer(); }

void Collider2D::setLayer(int layer) {
  // Every negative index means following the object's layer.
  ownLayer_ = layer < 0 ? kObjectLayer : layer;
  if (physics_) physics_->refreshLayer(gameObject());
}

void Collider2D::setBounciness(float bounciness) {
  bounciness_ = bounciness;
  shapeChanged();
}

}  // namespace ink
