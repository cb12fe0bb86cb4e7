/*
 * Drives one posed figure from game time and draws it. A step moves the animator on first, then
 * lets a ragdoll, if there is one, set the bones, and last updates the trail, which is thus given
 * the step's final pose. Drawing brings the bones' world transforms up to date again before it
 * uses them.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace ink::anim {

SkeletonAnimation::SkeletonAnimation(SkeletonDataPtr data, std::string startAnimation, bool startLoop)
    : loop(startLoop), skeleton_(std::move(data)), animator_(skeleton_), startAnimation_(std::move(startAnimation)) {
  animator_.defaultLoop = startLoop;
}

void SkeletonAnimation::Awake() {
  if (!startAnimation_.empty()) animator_.setAnimation(0, startAnimation_, loop);
  animator_.apply();
  skeleton_.updateWorldTransform();
}

bool SkeletonAnimation::setAnimationName(const std::string& name) {
  // An animation that is already current keeps the loop flag it was started with, even if loop has
  // changed since.
  if (animator_.currentName(0) == name) return true;
  return animator_.setAnimation(0, name, loop);
}

bool SkeletonAnimation::setRegion(const std::string& slot, const std::string& spriteName) {
  return skeleton_.setSlotAttachment(slot, makeRegionAttachment(spriteName, skeleton_.data().scale));
}

std::optional<Vec2> SkeletonAnimation::pointWorldPosition(const std::string& name) const {
  auto p = skeleton_.pointPosition(name);
  if (!p) return std::nullopt;
  return gameObject().transformPoint(*p);
}

void SkeletonAnimation::advance(float dt) {
  const float step = dt * timeScale;
  // The flash runs on dt, not on the scaled step, so with timeScale 0 the pose freezes while the
  // flash still fades.
  if (flashLeft_ > 0) flashLeft_ = std::max(0.0f, flashLeft_ - dt);
  animator_.update(step);
  if (ragdoll_) {
    ragdoll_->settle(dt);
    ragdoll_->sync(gameObject().worldMatrix());
  }
  trail_.update(step, skeleton_, gameObject().worldMatrix());
}

void SkeletonAnimation::Update() { advance(world().time().deltaTime); }

void SkeletonAnimation::OnDestroy() { ragdoll_.reset(); }

b2World* SkeletonAnimation::physics() const {
  if (physicsWorld) return physicsWorld;
  if (PhysicsWorld* p = world().service<PhysicsWorld>()) return &p->ragdollWorld();
  return world().service<b2World>();
}

bool SkeletonAnimation::applyRagdoll(const RagdollDef& def) {
  b2World* w = physics();
  if (!w) return false;
  // The assignment alone would build the new ragdoll while the old one still existed; the reset
  // ends the old one first.
  ragdoll_.reset();
  ragdoll_ = std::make_unique<Ragdoll>(*w, skeleton_, def, gameObject().worldMatrix());
  return true;
}

bool SkeletonAnimation::applyBlastRagdoll(const RagdollDef& def, const BlastDef& blast) {
  b2World* w = physics();
  if (!w) return false;
  ragdoll_.reset();
  ragdoll_ = std::make_unique<Ragdoll>(*w, skeleton_, def, blast, gameObject().worldMatrix());
  return true;
}

void SkeletonAnimation::removeRagdoll() {
  ragdoll_.reset();
  skeleton_.updateWorldTransform();
}

void SkeletonAnimation::draw(Canvas& canvas, const Affine& model) {
  const Affine objectWorld = gameObject().worldMatrix();
  if (ragdoll_)
    ragdoll_->sync(objectWorld);
  else
    skeleton_.updateWorldTransform();
  // Trail snapshots are in world space: undo the object's own transform for them.
  trail_.draw(canvas, skeleton_, model * objectWorld.inverse());
  // With flash(c, 0.12) and 0.06 seconds left, the strength is 0.5 and the alpha 0.425. The factor
  // 0.85 leaves some of the figure's own colour even at full strength.
  drawSkeleton(canvas, skeleton_, model, Color::white(), flashColor_.withAlpha(0.85f * flashStrength()));
}

}  // namespace ink::anim
