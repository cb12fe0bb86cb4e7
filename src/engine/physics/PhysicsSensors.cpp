// Trigger overlaps that Box2D never looks for: it only pairs bodies when one of them is
// dynamic, but a kinematic trigger (a carried pickup zone, a moved hit box) must still
// report against static and kinematic colliders.
#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

namespace ink {

namespace {

class Candidates : public b2QueryCallback {
 public:
  bool ReportFixture(b2Fixture* f) override {
    found.push_back(f);
    return true;
  }
  std::vector<b2Fixture*> found;
};

// Box2D's default filter rule.
bool filterAllows(const b2Fixture* a, const b2Fixture* b) {
  const b2Filter& fa = a->GetFilterData();
  const b2Filter& fb = b->GetFilterData();
  if (fa.groupIndex == fb.groupIndex && fa.groupIndex != 0) return fa.groupIndex > 0;
  return (fa.maskBits & fb.categoryBits) != 0 && (fa.categoryBits & fb.maskBits) != 0;
}

bool overlaps(const b2Fixture* a, const b2Fixture* b) {
  const b2Shape* sa = a->GetShape();
  const b2Shape* sb = b->GetShape();
  for (int i = 0; i < sa->GetChildCount(); ++i)
    for (int j = 0; j < sb->GetChildCount(); ++j)
      if (b2TestOverlap(sa, i, sb, j, a->GetBody()->GetTransform(), b->GetBody()->GetTransform())) return true;
  return false;
}

}  // namespace

void PhysicsWorld::updateKinematicPairs() {
  std::vector<std::pair<b2Fixture*, b2Fixture*>> now;
  for (auto& up : bodies_) {
    PhysicsBody& b = *up;
    if (!b.body || !b.body->IsEnabled() || b.body->GetType() != b2_kinematicBody) continue;
    for (Collider2D* c : b.colliders) {
      b2Fixture* f = c->fixture();
      if (!f) continue;
      Candidates q;
      b2world_->QueryAABB(&q, f->GetAABB(0));
      for (b2Fixture* g : q.found) {
        b2Body* gb = g->GetBody();
        if (gb == b.body || gb->GetType() == b2_dynamicBody || !gb->IsEnabled()) continue;
        if (!f->IsSensor() && !g->IsSensor()) continue;
        if (!filterAllows(f, g) || !overlaps(f, g)) continue;
        auto key = f < g ? std::make_pair(f, g) : std::make_pair(g, f);
        if (std::find(now.begin(), now.end(), key) == now.end()) now.push_back(key);
      }
    }
  }
  auto report = [this](const std::pair<b2Fixture*, b2Fixture*>& p, bool begin) {
    ContactEvent e;
    if (!identify(p.first, e.a, e.colliderA) || !identify(p.second, e.b, e.colliderB) || e.a == e.b) return;
    e.trigger = true;
    e.enter = begin;
    events_.push_back(e);
  };
  for (auto& p : now)
    if (std::find(kinematicPairs_.begin(), kinematicPairs_.end(), p) == kinematicPairs_.end()) report(p, true);
  for (auto& p : kinematicPairs_)
    if (std::find(now.begin(), now.end(), p) == now.end()) report(p, false);
  kinematicPairs_ = std::move(now);
}

void PhysicsWorld::endKinematicPairs(b2Fixture* f) {
  for (auto it = kinematicPairs_.begin(); it != kinematicPairs_.end();) {
    if (it->first != f && it->second != f) {
      ++it;
      continue;
    }
    ContactEvent e;
    if (identify(it->first, e.a, e.colliderA) && identify(it->second, e.b, e.colliderB) && e.a != e.b) {
      e.trigger = true;
      e.enter = false;
      events_.push_back(e);
    }
    it = kinematicPairs_.erase(it);
  }
}

}  // namespace ink
