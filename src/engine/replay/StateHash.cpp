/*
 * Reduces a world to one 64-bit hash plus a short hash per root object. compute() feeds in the
 * clock, both random streams and the game's global parts, then each root's subtree, hashed on its
 * own by hashTree() so that a difference can be traced to a root. The result depends on the order
 * of the bytes, so reordering fields or registered parts changes it even when the state is equal.
 */
#include "engine/replay/StateHash.h"

#include <map>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"

namespace ink {

void StateHash::hashTree(const GameObject& obj, StateHasher& h) const {
  for (const auto& skip : skips_)
    if (skip(obj)) return;
  h.add(std::string_view(obj.name()));
  h.add(obj.activeSelf());
  const Vec3 p = obj.localPosition();
  h.add(p.x);
  h.add(p.y);
  h.add(p.z);
  h.add(obj.localRotation());
  h.add(obj.localScale().x);
  h.add(obj.localScale().y);
  if (auto* body = obj.GetComponent<Rigidbody2D>()) {
    const Vec2 v = body->velocity();
    h.add(v.x);
    h.add(v.y);
  }
  if (auto* skeleton = obj.GetComponent<anim::SkeletonAnimation>()) {
    h.add(std::string_view(skeleton->animator().currentName()));
    h.add(skeleton->animator().trackTime());
  }
  for (const ObjectPart& part : objectParts_) part(obj, h);
  // The count keeps different shapes apart: A holding B and C gives 2, 0, 0, while A holding B
  // holding C gives 1, 1, 0.
  h.add(obj.childCount());
  for (size_t i = 0; i < obj.childCount(); ++i)
    if (const GameObject* c = obj.child(i)) hashTree(*c, h);
}

StateHashResult StateHash::compute(World& world) const {
  StateHashResult out;
  StateHasher all;
  all.add(world.time().frameCount);
  all.add(world.time().time);
  all.add(world.time().timeScale);
  for (int i = 0; i < 4; ++i) all.add(world.random().state()[i]);
  for (int i = 0; i < 4; ++i) all.add(world.lookRandom().state()[i]);
  for (const GlobalPart& part : globalParts_) part(all);
  std::map<std::string, int> seen;
  for (GameObject* o : world.allObjects(true)) {
    // Children are reached through their root.
    if (o->parent()) continue;
    bool skipped = false;  // a skipped root is left out of the list as well
    for (const auto& skip : skips_) skipped = skipped || skip(*o);
    if (skipped) continue;
    StateHasher h;
    hashTree(*o, h);
    // Two roots named Coin become Coin#0 and Coin#1. The list keeps the low 32 bits; the total
    // takes all 64.
    out.objects.push_back({o->name() + "#" + std::to_string(seen[o->name()]++), static_cast<uint32_t>(h.value())});
    all.add(h.value());
  }
  out.hash = all.value();
  return out;
}

}  // namespace ink
