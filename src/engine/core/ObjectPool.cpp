/*
 * Keeps despawned template instances inactive in per-name lists and hands them out again before
 * building new ones. spawn records the handle of the current life in spawned_, and returnNow takes
 * it out, ends that life and files the object under its new handle. During a step, returns are
 * queued and applied by the end-of-frame hook; outside a step they happen at once.
 */
#include "engine/core/ObjectPool.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"

namespace ink {

ObjectPool::ObjectPool(World& world, Templates& templates) : world_(world), templates_(templates) {
  // The hook captures this, so the pool must exist for as long as the World runs it.
  world_.addStepHook(StepPhase::EndOfFrame, [this](World&) { applyReturns(); });
}

GameObject* ObjectPool::spawn(const std::string& name, Vec3 position, float rotation, GameObject* parent) {
  auto& idle = idle_[name];
  while (!idle.empty()) {
    ObjectId id = idle.back();
    idle.pop_back();
    GameObject* o = world_.get(id);
    if (!o) continue;  // died with its scene
    // The parent comes first because setPosition and setRotation convert world values through it.
    o->setParent(parent, false);
    o->setPosition(position);
    o->setRotation(rotation);
    // Recorded before activation, so a despawn called from OnEnable already recognises the object.
    spawned_.push_back(id);
    o->SetActive(true);
    // Looked up again because enabling runs game code that may have ended this life; the caller
    // then gets null.
    return world_.get(id);
  }
  GameObject* o = templates_.instantiate(name, position, rotation, parent);
  if (!o) return nullptr;
  // The first life gets a handle of its own too, apart from the built one.
  world_.renewHandle(*o);
  spawned_.push_back(o->id());
  return o;
}

void ObjectPool::despawn(GameObject* obj) {
  if (!obj || !isSpawned(obj->id())) return;
  if (world_.inStep())
    pendingReturns_.push_back(obj->id());
  else
    returnNow(obj->id());
}

void ObjectPool::returnNow(ObjectId id) {
  auto it = std::find(spawned_.begin(), spawned_.end(), id);
  // An object despawned twice in one step is queued twice; the second pass stops here.
  if (it == spawned_.end()) return;
  spawned_.erase(it);
  GameObject* o = world_.get(id);
  if (!o) return;
  o->SetActive(false);
  // Keep local values: turning the parent's scale or flip into the object's own would stick
  // to it at the next spawn under another parent.
  o->setParent(nullptr, false);
  world_.endLife(*o);
  // Read after endLife, so the list holds the handle the next spawn will give out.
  idle_[o->templateName()].push_back(o->id());
}

void ObjectPool::release(GameObject* obj) {
  if (!obj) return;
  if (isSpawned(obj->id()))
    despawn(obj);
  else
    world_.destroy(obj);
}

void ObjectPool::despawnAll() {
  // A copy, because returnNow erases from spawned_ during the loop.
  std::vector<ObjectId> all = spawned_;
  for (ObjectId id : all) {
    if (world_.inStep())
      pendingReturns_.push_back(id);
    else
      returnNow(id);
  }
}

void ObjectPool::preload(const std::string& name, int count) {
  for (int i = 0; i < count; ++i) {
    GameObject* o = templates_.instantiate(name);
    if (!o) return;
    o->SetActive(false);
    world_.renewHandle(*o);
    idle_[name].push_back(o->id());
  }
}

bool ObjectPool::isSpawned(ObjectId id) const {
  // An object destroyed outside the pool stays listed until applyReturns sweeps it, hence the
  // alive check.
  return std::find(spawned_.begin(), spawned_.end(), id) != spawned_.end() && world_.alive(id);
}

size_t ObjectPool::idleCount(const std::string& name) const {
  auto it = idle_.find(name);
  if (it == idle_.end()) return 0;
  return static_cast<size_t>(
      std::count_if(it->second.begin(), it->second.end(), [this](ObjectId id) { return world_.alive(id); }));
}

void ObjectPool::applyReturns() {
  std::vector<ObjectId> pending;
  // Swapped out first: OnDisable code run by a return may queue more, and those wait for the next
  // call.
  pending.swap(pendingReturns_);
  for (ObjectId id : pending) returnNow(id);
  std::erase_if(spawned_, [this](ObjectId id) { return !world_.alive(id); });
}

}  // namespace ink

namespace ink {

size_t ObjectPool::idleTotal() const {
  size_t total = 0;
  for (const auto& [name, ids] : idle_) total += ids.size();
  return total;
}

}  // namespace ink
