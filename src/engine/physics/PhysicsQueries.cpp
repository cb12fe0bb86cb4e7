// Ray casts and overlap queries of PhysicsWorld.
#include <box2d/box2d.h>

#include <algorithm>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

namespace ink {

namespace {

struct RayHitRecord {
  b2Fixture* fixture;
  b2Vec2 point;
  b2Vec2 normal;
  float fraction;
};

template <class Accept>
class RayCollector : public b2RayCastCallback {
 public:
  RayCollector(Accept accept, bool nearestOnly) : accept_(accept), nearestOnly_(nearestOnly) {}
  float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
    if (!accept_(f)) return -1.0f;  // ignore and go on
    hits.push_back({f, p, n, fraction});
    // Returning the fraction cuts the ray off at this hit, so the rest of the cast looks only at
    // nearer ground; returning 1 keeps the full length, so farther fixtures are still reported.
    return nearestOnly_ ? fraction : 1.0f;
  }
  std::vector<RayHitRecord> hits;

 private:
  Accept accept_;
  bool nearestOnly_;
};

// Takes whatever the broad phase offers. That is matched by bounding box only, so callers must
// still test the real shapes. Returning true keeps the query going.
class AabbCollector : public b2QueryCallback {
 public:
  bool ReportFixture(b2Fixture* f) override {
    found.push_back(f);
    return true;
  }
  std::vector<b2Fixture*> found;
};

}  // namespace

// Null for a fixture nobody registered, for an object that is gone and for one inactive in the
// hierarchy; accepts() relies on this to keep all three out of query results.
GameObject* PhysicsWorld::objectOf(b2Fixture* f) const {
  ObjectId id;
  uint64_t serial = 0;
  if (!identify(f, id, serial)) return nullptr;
  GameObject* o = world_.get(id);
  return o && o->activeInHierarchy() ? o : nullptr;
}

// Null for fixtures of hand-built bodies, which are known by their body and not in fixtures_, so a
// ray hit can name an object and still have no collider.
Collider2D* PhysicsWorld::colliderOf(b2Fixture* f) const {
  auto it = fixtures_.find(f);
  return it == fixtures_.end() ? nullptr : it->second.collider;
}

bool PhysicsWorld::accepts(b2Fixture* f, uint32_t mask, bool hitTriggers) const {
  if (!hitTriggers && f->IsSensor()) return false;
  GameObject* o = objectOf(f);
  if (!o) return false;
  // Our colliders answer with their current layer (their own or their object's), even
  // before the next step refreshes the filters; hand-built bodies with their category bits.
  uint32_t bits = f->GetFilterData().categoryBits;
  if (auto it = fixtures_.find(f); it != fixtures_.end() && it->second.collider) {
    const int layer = it->second.collider->layer();
    // bit() gives 0 for a layer outside 0..15, which no mask could match, so such a layer is taken
    // as 0: layer 20 tests as 1 << 0.
    bits = PhysicsLayers::bit(layer >= 0 && layer < PhysicsLayers::kCount ? layer : 0);
  }
  return (bits & mask) != 0;
}

std::vector<RaycastHit2D> PhysicsWorld::raycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t mask,
                                                   bool hitTriggers) const {
  std::vector<RaycastHit2D> out;
  Vec2 dir = direction.normalized();
  // The direction is normalised so that distance is a length in world units whatever the vector's
  // size. Rays without length stop here because Box2D asserts that a cast has some.
  if (distance <= 0.0f || dir.lengthSquared() == 0.0f) return out;
  auto accept = [&](b2Fixture* f) { return accepts(f, mask, hitTriggers); };
  RayCollector<decltype(accept)> cb(accept, false);
  Vec2 end = origin + dir * distance;
  b2world_->RayCast(&cb, {origin.x, origin.y}, {end.x, end.y});
  // Box2D reports fixtures in the order its tree visits them, not by distance. Hits at equal
  // fractions keep that report order.
  std::stable_sort(cb.hits.begin(), cb.hits.end(),
                   [](const RayHitRecord& a, const RayHitRecord& b) { return a.fraction < b.fraction; });
  for (const RayHitRecord& h : cb.hits) {
    RaycastHit2D r;
    r.collider = colliderOf(h.fixture);
    r.object = objectOf(h.fixture);
    r.point = {h.point.x, h.point.y};
    r.normal = {h.normal.x, h.normal.y};
    r.fraction = h.fraction;
    // The fraction runs from 0 to 1 over the whole ray, so 0.25 of a ray 8 long is a hit at
    // distance 2.
    r.distance = h.fraction * distance;
    out.push_back(r);
  }
  return out;
}

RaycastHit2D PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float distance, uint32_t mask, bool hitTriggers) const {
  Vec2 dir = direction.normalized();
  if (distance <= 0.0f || dir.lengthSquared() == 0.0f) return {};
  auto accept = [&](b2Fixture* f) { return accepts(f, mask, hitTriggers); };
  RayCollector<decltype(accept)> cb(accept, true);
  Vec2 end = origin + dir * distance;
  b2world_->RayCast(&cb, {origin.x, origin.y}, {end.x, end.y});
  // Box2D clips the ray to each closer hit, so the last report is not always the nearest.
  const RayHitRecord* best = nullptr;
  for (const RayHitRecord& h : cb.hits)
    if (!best || h.fraction < best->fraction) best = &h;
  if (!best) return {};
  RaycastHit2D r;
  r.collider = colliderOf(best->fixture);
  r.object = objectOf(best->fixture);
  r.point = {best->point.x, best->point.y};
  r.normal = {best->normal.x, best->normal.y};
  r.fraction = best->fraction;
  r.distance = best->fraction * distance;
  return r;
}

namespace {

// Finds candidates by bounding box, then tests each one exactly. The filter and the collider
// lookup come in as functions because a free function can't call the private members of
// PhysicsWorld.
std::vector<Collider2D*> overlapShape(const b2World& w, const b2Shape& shape, const b2Transform& xf,
                                      const std::function<bool(b2Fixture*)>& accept,
                                      const std::function<Collider2D*(b2Fixture*)>& colliderOf) {
  b2AABB box;
  shape.ComputeAABB(&box, xf, 0);
  AabbCollector cb;
  w.QueryAABB(&cb, box);
  std::vector<Collider2D*> out;
  for (b2Fixture* f : cb.found) {
    if (!accept(f)) continue;
    Collider2D* c = colliderOf(f);
    if (!c) continue;
    const b2Shape* other = f->GetShape();
    bool hit = false;
    for (int i = 0; i < other->GetChildCount() && !hit; ++i)
      hit = b2TestOverlap(&shape, 0, other, i, xf, f->GetBody()->GetTransform());
    // Box2D can report a fixture once per child shape, so the same collider may come up again; it
    // is listed once.
    if (hit && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
  }
  return out;
}

}  // namespace

std::vector<Collider2D*> PhysicsWorld::overlapCircle(Vec2 centre, float radius, uint32_t mask, bool hitTriggers) const {
  b2CircleShape circle;
  // A zero or negative radius becomes a tiny circle, so the query acts as a point probe.
  circle.m_radius = std::max(0.001f, radius);
  b2Transform xf;
  xf.Set({centre.x, centre.y}, 0.0f);
  return overlapShape(
      *b2world_, circle, xf, [&](b2Fixture* f) { return accepts(f, mask, hitTriggers); },
      [&](b2Fixture* f) { return colliderOf(f); });
}

std::vector<Collider2D*> PhysicsWorld::overlapBox(Vec2 centre, Vec2 size, float angleDegrees, uint32_t mask,
                                                  bool hitTriggers) const {
  b2PolygonShape box;
  // SetAsBox takes half extents: a size of 2 by 1 gives 1 and 0.5. The floor keeps a flat size
  // from making a degenerate polygon.
  box.SetAsBox(std::max(0.001f, size.x * 0.5f), std::max(0.001f, size.y * 0.5f));
  b2Transform xf;
  xf.Set({centre.x, centre.y}, angleDegrees * kDegToRad);
  return overlapShape(
      *b2world_, box, xf, [&](b2Fixture* f) { return accepts(f, mask, hitTriggers); },
      [&](b2Fixture* f) { return colliderOf(f); });
}

std::vector<Collider2D*> PhysicsWorld::overlapPoint(Vec2 point, uint32_t mask, bool hitTriggers) const {
  b2AABB box;
  // This box, 0.002 wide, only finds candidates; TestPoint decides. Edge and chain shapes have no
  // inside, so they never match a point.
  box.lowerBound = {point.x - 0.001f, point.y - 0.001f};
  box.upperBound = {point.x + 0.001f, point.y + 0.001f};
  AabbCollector cb;
  b2world_->QueryAABB(&cb, box);
  std::vector<Collider2D*> out;
  for (b2Fixture* f : cb.found) {
    if (!accepts(f, mask, hitTriggers) || !f->TestPoint({point.x, point.y})) continue;
    if (Collider2D* c = colliderOf(f))
      if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
  }
  return out;
}

}  // namespace ink
