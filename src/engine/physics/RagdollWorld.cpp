#include "engine/physics/RagdollWorld.h"

#include <box2d/box2d.h>

namespace ink {

struct RagdollWorld::Mirror {
  b2Body* body = nullptr;
  b2Transform xf;  // of the original's body when copied
  b2AABB box;      // the original's, when copied: tells a changed shape
  b2Filter filter;
  float friction = 0.0f;
  float restitution = 0.0f;
  unsigned seen = 0;  // sync pass that last met the original
};

namespace {

bool sameTransform(const b2Transform& a, const b2Transform& b) {
  return a.p.x == b.p.x && a.p.y == b.p.y && a.q.s == b.q.s && a.q.c == b.q.c;
}

bool sameBox(const b2AABB& a, const b2AABB& b) {
  return a.lowerBound.x == b.lowerBound.x && a.lowerBound.y == b.lowerBound.y && a.upperBound.x == b.upperBound.x &&
         a.upperBound.y == b.upperBound.y;
}

bool sameFilter(const b2Filter& a, const b2Filter& b) {
  return a.categoryBits == b.categoryBits && a.maskBits == b.maskBits && a.groupIndex == b.groupIndex;
}

}  // namespace

RagdollWorld::RagdollWorld(const b2World& main, Vec2 gravity, RagdollWorldSettings settings)
    : main_(main), settings_(settings), world_(std::make_unique<b2World>(b2Vec2(gravity.x, gravity.y))) {
  world_->SetAllowSleeping(true);  // nothing here is a trigger that must keep reporting
  world_->SetContinuousPhysics(settings_.continuousPhysics);
}

RagdollWorld::~RagdollWorld() = default;

void RagdollWorld::setGravity(Vec2 g) { world_->SetGravity(b2Vec2(g.x, g.y)); }

bool RagdollWorld::ownBodies() const { return world_->GetBodyCount() > static_cast<int>(mirrors_.size()); }

void RagdollWorld::step(float seconds) {
  if (seconds <= 0.0f || !ownBodies()) return;
  syncScenery();
  world_->Step(seconds, settings_.velocityIterations, settings_.positionIterations);
}

void RagdollWorld::syncScenery() {
  ++syncPass_;
  for (const b2Body* body = main_.GetBodyList(); body; body = body->GetNext()) {
    if (body->GetType() != b2_staticBody || !body->IsEnabled()) continue;
    for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
      if (f->IsSensor()) continue;
      std::unique_ptr<Mirror>& m = mirrors_[f];
      if (m && sameTransform(m->xf, body->GetTransform()) && sameBox(m->box, f->GetAABB(0)) && sameFilter(m->filter, f->GetFilterData()) &&
          m->friction == f->GetFriction() && m->restitution == f->GetRestitution()) {
        m->seen = syncPass_;
        continue;
      }
      if (m) world_->DestroyBody(m->body);
      m = std::make_unique<Mirror>();
      b2BodyDef bd;
      bd.type = b2_staticBody;
      bd.position = body->GetPosition();
      bd.angle = body->GetAngle();
      m->body = world_->CreateBody(&bd);
      b2FixtureDef fd;
      fd.shape = f->GetShape();
      fd.friction = f->GetFriction();
      fd.restitution = f->GetRestitution();
      fd.filter = f->GetFilterData();
      m->body->CreateFixture(&fd);
      m->xf = body->GetTransform();
      m->box = f->GetAABB(0);
      m->filter = fd.filter;
      m->friction = fd.friction;
      m->restitution = fd.restitution;
      m->seen = syncPass_;
    }
  }
  // Originals that went (or turned sensor, dynamic or disabled) take their copies with them.
  // A fixture address taken again by a new original is caught above by its box or transform (and
  // where those are the same, the copy is right as it stands).
  for (auto it = mirrors_.begin(); it != mirrors_.end();) {
    if (it->second->seen == syncPass_) {
      ++it;
      continue;
    }
    world_->DestroyBody(it->second->body);
    it = mirrors_.erase(it);
  }
}

}  // namespace ink
