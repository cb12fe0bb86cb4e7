// Trigger overlaps that Box2D never looks for: it only pairs bodies when one of them is
// dynamic, but a kinematic trigger (a carried pickup zone, a moved hit box) must still
// report against static and kinematic colliders.
#include <box2d/box2d.h>

#include <algorithm>
#include <unordered_set>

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

// A pair's two fixtures as one key, for the sets below.
struct PairKey {
  const b2Fixture* a;
  const b2Fixture* b;
  bool operator==(const PairKey&) const = default;
};
struct PairKeyHash {
  size_t operator()(const PairKey& k) const {
    return std::hash<const void*>{}(k.a) * 31u ^ std::hash<const void*>{}(k.b);
  }
};
using PairSet = std::unordered_set<PairKey, PairKeyHash>;

}  // namespace

// Pairs are looked up in hash sets (coins converging on the counter meet each other by the
// hundred, and a list search per pair went quadratic); events keep the discovery order.
void PhysicsWorld::updateKinematicPairs() {
  std::vector<KinematicPair> now;
  PairSet seen;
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
        KinematicPair pair;
        pair.a = f < g ? f : g;
        pair.b = f < g ? g : f;
        // Who they are is taken now: a hand-built body may be gone by the time the pair ends.
        ContactEvent& e = pair.event;
        if (!identify(pair.a, e.a, e.colliderA) || !identify(pair.b, e.b, e.colliderB) || e.a == e.b) continue;
        e.trigger = true;
        if (seen.insert({pair.a, pair.b}).second) now.push_back(pair);
      }
    }
  }
  PairSet before;
  before.reserve(kinematicPairs_.size());
  for (const KinematicPair& p : kinematicPairs_) before.insert({p.a, p.b});
  for (const KinematicPair& p : now)
    if (!before.count({p.a, p.b})) report(p, true);
  for (const KinematicPair& p : kinematicPairs_)
    if (!seen.count({p.a, p.b})) report(p, false);
  kinematicPairs_ = std::move(now);
}

void PhysicsWorld::report(const KinematicPair& pair, bool begin) {
  ContactEvent e = pair.event;
  e.enter = begin;
  events_.push_back(e);
}

void PhysicsWorld::endKinematicPairs(b2Fixture* f) {
  for (auto it = kinematicPairs_.begin(); it != kinematicPairs_.end();) {
    if (it->a != f && it->b != f) {
      ++it;
      continue;
    }
    report(*it, false);
    it = kinematicPairs_.erase(it);
  }
}

}  // namespace ink
