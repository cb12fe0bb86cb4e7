/*
 * Owns the objects in reusable slots and takes them through creation, waking, activity, pooled
 * lives and destruction, with step as the clock. Components attached during a step wait in
 * incoming_, and removed ones leave a null in their list, so index loops over components_ stay
 * valid until relist closes the gaps. Callbacks into game code can change the tree, which is why
 * child lists are copied, ids are kept and objects are looked up again after calls. Destructions
 * and scene loads are queued and applied once the step's passes are over.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"

namespace ink {

World::World() : scheduler_(*this) {}

World::~World() { shutdown(); }

// Marking the objects destroyed first makes get give nullptr for them while component destructors
// run. The slots are cleared after the objects are freed, so such lookups still have a valid
// vector to index. A second call, as from the destructor, finds the containers empty.
void World::shutdown() {
  // Tear down without running game code: the world is going away.
  for (auto& s : slots_)
    if (s.object) s.object->destroyed_ = true;
  components_.clear();
  incoming_.clear();
  order_.clear();
  destroys_.clear();
  buildQueue_.clear();
  for (auto& s : slots_) s.object.reset();
  slots_.clear();
  freeSlots_.clear();
}

GameObject& World::create(std::string name, GameObject* parent) {
  uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.push_back({});
  }
  Slot& slot = slots_[index];
  // A reused slot carries the generation that destroyNow raised, so ids of the former object no
  // longer match. Example: slot 3 freed at generation 1 moves to 2, the new object is {3, 2}, and
  // {3, 1} resolves to nothing.
  slot.built = slot.generation;
  ObjectId id{index, slot.generation};
  slot.object = std::make_unique<GameObject>(*this, id, std::move(name));
  GameObject& obj = *slot.object;
  obj.sequence_ = nextSequence_++;
  order_.push_back(id);
  if (parent) {
    // Tree links hold the handle from creation on both sides, so they survive renewHandle and a
    // pooled object keeps its parent and children.
    obj.parent_ = parent->builtId();
    parent->children_.push_back(id);
  }
  return obj;
}

GameObject* World::get(ObjectId id) const {
  if (id.isNull() || id.index >= slots_.size()) return nullptr;
  const Slot& s = slots_[id.index];
  // Two generations resolve: that of the current life and that of the creation. With built 1 and
  // generation 4, ids with 1 or 4 find the object, while 2 and 3 belong to ended lives.
  if ((s.generation != id.generation && s.built != id.generation) || !s.object || s.object->destroyed_) return nullptr;
  return s.object.get();
}

void World::destroy(ObjectId id, float seconds) {
  if (!get(id)) return;
  destroys_.push_back({id, time_.time + std::max(0.0f, seconds)});
}

void World::addLifeEndHook(std::function<void(GameObject&)> hook) { lifeEndHooks_.push_back(std::move(hook)); }

// Children end before their parent, from a copied list because hooks and OnDespawn may change the
// tree. A direct child's handle moves twice, once in its own endLife and again in the parent's
// renewHandle (1 to 2 to 3); this does no harm, since handles are compared only for equality.
void World::endLife(GameObject& root) {
  const ObjectId id = root.id();
  std::vector<ObjectId> kids = root.children_;
  for (ObjectId cid : kids)
    if (GameObject* ch = get(cid)) endLife(*ch);
  GameObject* obj = get(id);
  if (!obj) return;
  for (size_t i = 0; i < lifeEndHooks_.size(); ++i) lifeEndHooks_[i](*obj);
  for (size_t i = 0; i < obj->components_.size(); ++i) obj->components_[i]->OnDespawn();
  obj->clearOpacity();
  // Must run before renewHandle: get(d.id) picks the entries whose handle is still valid,
  // including those made with the creation handle, which would otherwise strike the object in its
  // next life.
  std::erase_if(destroys_, [&](const PendingDestroy& d) { return d.id.index == id.index && get(d.id); });
  renewHandle(*obj);
}

void World::renewHandle(GameObject& root) {
  for (ObjectId cid : root.children_)
    if (GameObject* ch = get(cid)) renewHandle(*ch);
  Slot& slot = slots_[root.id_.index];
  // On overflow the count restarts just above built, to keep the current life distinct from the
  // creation handle: with built 5, generation 4294967295 is followed by 6.
  slot.generation = slot.generation + 1 == 0 ? slot.built + 1 : slot.generation + 1;
  root.id_.generation = slot.generation;
}

void World::beginBuild() { ++buildDepth_; }

// Nested builds only lower the depth; the outermost one wakes the objects. The queue is swapped
// out first, so a build started by an Awake collects its own.
void World::endBuild() {
  if (--buildDepth_ > 0) return;
  std::vector<GameObject*> queue;
  queue.swap(buildQueue_);
  // Awake and OnEnable for everything built, in creation order, once all of it exists.
  std::vector<ObjectId> ids;
  for (GameObject* o : queue) ids.push_back(o->id());
  for (ObjectId id : ids) {
    GameObject* o = get(id);
    // Inactive objects are passed over with awoken_ still false; activate runs their Awake later.
    if (!o || !o->activeInHierarchy()) continue;
    // Indexed, with the size read anew, because Awake may add components. Those are woken in
    // componentAttached, and the flags keep them from being called twice here.
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
      }
      if (!get(id)) break;
      if (c->enabled_ && !c->enabledNotified_ && o->activeInHierarchy()) notifyEnable(*c);
    }
  }
}

void World::componentAttached(GameObject& obj, Component& c) {
  c.sequence_ = nextSequence_++;
  // During a step the newcomer goes to incoming_, so components_ doesn't grow under the running
  // passes and its Start waits for the next step. The slot number and list flag let unlist find it
  // without a search.
  std::vector<Component*>& list = inStep_ ? incoming_ : components_;
  c.listedIncoming_ = inStep_;
  c.listSlot_ = list.size();
  list.push_back(&c);
  if (buildDepth_ > 0) {
    if (std::find(buildQueue_.begin(), buildQueue_.end(), &obj) == buildQueue_.end()) buildQueue_.push_back(&obj);
    return;
  }
  if (!obj.activeInHierarchy()) return;  // Awake waits for the first activation
  ObjectId id = obj.id();
  c.awoken_ = true;
  c.Awake();
  if (get(id) && c.enabled_ && obj.activeInHierarchy() && !c.enabledNotified_) notifyEnable(c);
}

void World::notifyEnable(Component& c) {
  if (c.enabledNotified_) return;
  // The flag is set before the call, so an OnEnable that leads back here isn't delivered twice.
  // notifyDisable does the same, which keeps the two calls strictly paired.
  c.enabledNotified_ = true;
  c.OnEnable();
}

void World::notifyDisable(Component& c) {
  if (!c.enabledNotified_) return;
  c.enabledNotified_ = false;
  c.OnDisable();
  // After OnDisable, so that a routine or call it starts (a fade, a respawn) ends too.
  forgetRoutines(c);
}

void World::forgetRoutines(Component& c) {
  // isBehaviour_ is what makes the static_cast valid; other components have no scheduler entries
  // to drop.
  if (c.isBehaviour_) scheduler_.forget(static_cast<Behaviour*>(&c));
}

void World::unlist(Component& c) {
  std::vector<Component*>& list = c.listedIncoming_ ? incoming_ : components_;
  if (c.listSlot_ < list.size() && list[c.listSlot_] == &c) {
    // Nulled, not erased: erasing would shift the later entries and make their listSlot_ values
    // wrong.
    list[c.listSlot_] = nullptr;
    return;
  }
  // Not where relist put it: a list changed without relisting. Slow, but still right.
  if (!reportedStaleSlot_) logLine("World: a component's list slot was out of date; searching the lists");
  reportedStaleSlot_ = true;
  std::replace(components_.begin(), components_.end(), &c, static_cast<Component*>(nullptr));
  std::replace(incoming_.begin(), incoming_.end(), &c, static_cast<Component*>(nullptr));
}

void World::relist() {
  std::erase(components_, nullptr);
  std::erase(incoming_, nullptr);
  for (size_t i = 0; i < components_.size(); ++i) {
    components_[i]->listSlot_ = i;
    components_[i]->listedIncoming_ = false;
  }
  for (size_t i = 0; i < incoming_.size(); ++i) {
    incoming_[i]->listSlot_ = i;
    incoming_[i]->listedIncoming_ = true;
  }
}

// Wakes and enables the object's own components before its children. During a build it only
// queues, and endBuild makes the calls.
void World::activate(GameObject& obj) {
  if (buildDepth_ > 0) {
    if (std::find(buildQueue_.begin(), buildQueue_.end(), &obj) == buildQueue_.end()) buildQueue_.push_back(&obj);
  } else {
    ObjectId id = obj.id();
    for (size_t i = 0; i < obj.components_.size(); ++i) {
      Component* c = obj.components_[i].get();
      if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
      }
      // Awake may have destroyed the object or switched it off. The id is tested first because obj
      // can't be touched once it is gone.
      if (!get(id) || !obj.activeInHierarchy()) return;
      if (c->enabled_) notifyEnable(*c);
      // OnEnable may switch the object off again; the remaining components then wait for the next
      // activation.
      if (!obj.activeInHierarchy()) return;
    }
  }
  std::vector<ObjectId> kids = obj.children_;
  for (ObjectId cid : kids)
    if (GameObject* ch = get(cid))
      if (ch->activeSelf_ && obj.activeInHierarchy()) activate(*ch);
}

// Runs children first, the reverse of activate. Components that never got OnEnable are skipped by
// notifyDisable, so their routines are ended separately below.
void World::deactivate(GameObject& obj) {
  std::vector<ObjectId> kids = obj.children_;
  for (ObjectId cid : kids)
    if (GameObject* ch = get(cid))
      if (ch->activeSelf_) deactivate(*ch);
  for (size_t i = 0; i < obj.components_.size(); ++i) notifyDisable(*obj.components_[i]);
  // Routines and calls end with the object's activity, also those of switched-off behaviours.
  if (!obj.activeInHierarchy())
    for (auto& c : obj.components_) forgetRoutines(*c);
}

// Takes a subtree down from the leaves: OnDisable, then OnDestroy for components that were awoken,
// then the freeing of the slot. An id that no longer resolves is ignored, so duplicates in a
// destroy list are harmless.
void World::destroyNow(ObjectId id) {
  GameObject* obj = get(id);
  if (!obj) return;
  std::vector<ObjectId> kids = obj->children_;
  for (ObjectId cid : kids) destroyNow(cid);
  // Looked up again, as the children's callbacks may have destroyed this object too, leaving the
  // old pointer dangling.
  obj = get(id);
  if (!obj) return;
  if (obj->activeInHierarchy())
    for (size_t i = 0; i < obj->components_.size(); ++i) notifyDisable(*obj->components_[i]);
  for (size_t i = 0; i < obj->components_.size(); ++i) {
    Component* c = obj->components_[i].get();
    forgetRoutines(*c);
    if (c->awoken_ && !c->destroyedNotified_) {
      c->destroyedNotified_ = true;
      c->OnDestroy();
    }
  }
  obj = get(id);
  if (!obj) return;
  // Children made by the leaving calls go too, or they would stay behind as orphans.
  for (int round = 0; round < 8 && !obj->children_.empty(); ++round) {
    std::vector<ObjectId> late = obj->children_;
    for (ObjectId cid : late) destroyNow(cid);
    obj = get(id);
    if (!obj) return;
  }
  // OnDestroy may have scheduled work on this object's behaviours: it would outlive them.
  for (auto& c : obj->components_) forgetRoutines(*c);
  obj->destroyed_ = true;
  // Matches by builtId, the form in which create stored the child in the list.
  if (GameObject* p = obj->parent()) std::erase(p->children_, obj->builtId());
  for (auto& c : obj->components_) unlist(*c);
  // The build queue holds raw pointers, so a destroyed object has to leave it before endBuild
  // reads them.
  std::erase(buildQueue_, obj);
  Slot& slot = slots_[id.index];
  // The object is moved out and the slot released before its destructor runs, so the slot is in a
  // consistent state whatever the component destructors do. On overflow the generation skips 0 and
  // restarts at 1.
  std::unique_ptr<GameObject> dying = std::move(slot.object);
  slot.generation = slot.generation + 1 == 0 ? 1 : slot.generation + 1;
  freeSlots_.push_back(id.index);
  needsCompact_ = true;
  dying.reset();  // component destructors release physics bodies and other resources here
}

void World::applyDestroys(bool all) {
  // Destroying may queue more destructions (OnDestroy handlers): loop until settled.
  for (int guard = 0; guard < 16; ++guard) {
    std::vector<ObjectId> due;
    std::vector<PendingDestroy> keep;
    for (auto& d : destroys_) {
      // The small tolerance absorbs rounding in the summed time. Example: destroy with 0.5 seconds
      // at time 2.0 is due at 2.5 and still goes if the clock reads a hair less.
      if (all || d.due <= time_.time + 1e-9)
        due.push_back(d.id);
      else
        keep.push_back(d);
    }
    // The remaining entries are stored back before destroying, because OnDestroy may append to
    // destroys_. New ones already due are taken in the next round; after 16 rounds what is left
    // waits for the next call.
    destroys_ = std::move(keep);
    if (due.empty()) break;
    for (ObjectId id : due) destroyNow(id);
  }
}

// Call it only when no pass is running over components_, since closing the gaps shifts the
// indices.
void World::compact() {
  if (!needsCompact_) return;
  relist();
  std::erase_if(order_, [this](ObjectId id) { return !get(id); });
  needsCompact_ = false;
}

void World::addStepHook(StepPhase phase, std::function<void(World&)> hook) {
  hooks_.push_back({phase, std::move(hook)});
}

void World::runHooks(StepPhase phase) {
  for (size_t i = 0; i < hooks_.size(); ++i)
    if (hooks_[i].first == phase) hooks_[i].second(*this);
}

void World::step(float realSeconds) {
  inStep_ = true;
  time_.unscaledDeltaTime = realSeconds;
  // Game time stands still when held, and a negative scale counts as 0. Example: 0.02 real seconds
  // at scale 0.5 advance time by 0.01 and unscaledTime by 0.02.
  time_.deltaTime = time_.held ? 0.0f : realSeconds * std::max(0.0f, time_.timeScale);
  time_.time += time_.deltaTime;
  time_.unscaledTime += realSeconds;
  ++time_.frameCount;

  // Components created during the last step join now.
  components_.insert(components_.end(), incoming_.begin(), incoming_.end());
  incoming_.clear();
  // Joined components still carry their incoming_ slots: with 10 entries in components_, incoming
  // slot 0 is now 10. Renumbering has to come before game code that might unlist one.
  relist();

  // enabledNotified_ is the cached "active and enabled": OnEnable delivered, OnDisable not yet.
  size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (c && !c->started_ && c->enabledNotified_) {
      c->started_ = true;
      c->Start();
    }
  }
  runHooks(StepPhase::BeforeUpdate);
  for (size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    // started_ matters for a component first enabled after the Start pass: it has had OnEnable but
    // gets no Update or LateUpdate until the next step has called its Start.
    if (c && !c->skipUpdate_ && c->started_ && c->enabledNotified_) c->Update();
  }
  scheduler_.tick(time_);
  runHooks(StepPhase::AfterUpdate);
  for (size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (c && !c->skipLateUpdate_ && c->started_ && c->enabledNotified_) c->LateUpdate();
  }
  scheduler_.endOfFrame(time_);
  runHooks(StepPhase::EndOfFrame);
  applyDestroys(false);
  // Cleared after the destructions but before the scene load, so components of the new scene go
  // straight into components_.
  inStep_ = false;
  applySceneLoad();
  compact();
}

void World::registerScene(const std::string& name, SceneBuilder builder) { scenes_[name] = std::move(builder); }
bool World::hasScene(const std::string& name) const { return scenes_.count(name) != 0; }

std::vector<std::string> World::sceneNames() const {
  std::vector<std::string> out;
  for (auto& [n, b] : scenes_) out.push_back(n);
  return out;
}

bool World::loadScene(const std::string& name) {
  if (!hasScene(name)) {
    logLine("Scene '" + name + "' couldn't be loaded because it is not a known scene");
    return false;
  }
  // A later request in the same step replaces the earlier one, so the last scene asked for is
  // loaded.
  pendingScene_ = name;
  return true;
}

// Does nothing inside a step, where the step's own end does the same work in the same order.
void World::flushPending() {
  if (inStep_) return;
  applyDestroys(false);
  applySceneLoad();
  compact();
}

bool World::loadSceneNow(const std::string& name) {
  if (!hasScene(name)) {
    logLine("Scene '" + name + "' couldn't be loaded because it is not a known scene");
    return false;
  }
  pendingScene_ = name;
  // Inside a step the caller is one of the objects the load frees: wait for the step's end.
  if (!inStep_) applySceneLoad();
  return true;
}

void World::applySceneLoad() {
  if (pendingScene_.empty()) return;
  std::string name;
  // Emptied before any game code runs, so a load requested by leaving objects or by the new scene
  // is kept as a fresh request.
  name.swap(pendingScene_);
  // Every root object not kept across loads goes, with its subtree. Objects made by the
  // leaving calls (a death effect from OnDestroy) belong to the old scene too: repeat until
  // none is left (bounded, in case each round makes more).
  for (int round = 0; round < 8; ++round) {
    std::vector<ObjectId> roots;
    for (ObjectId id : order_) {
      GameObject* o = get(id);
      if (o && !o->parent() && !o->surviveSceneLoad_) roots.push_back(id);
    }
    if (roots.empty()) break;
    // The whole old scene is switched off before any of it is destroyed, so OnDisable handlers can
    // still reach the other roots.
    for (ObjectId id : roots)
      if (GameObject* o = get(id))
        if (o->activeSelf_) o->SetActive(false);
    for (ObjectId id : roots) destroyNow(id);
  }
  // Delayed destroys of surviving objects stay queued; those whose target went with the old scene
  // are dropped.
  std::erase_if(destroys_, [this](const PendingDestroy& d) { return !get(d.id); });
  compact();
  // Set before the builder runs, so the builder and the Awake calls at endBuild already read the
  // new scene's name.
  activeScene_ = name;
  beginBuild();
  scenes_[name](*this);
  endBuild();
}

// With duplicate names the earliest created match wins. An object queued for destruction is still
// found until the queue is applied.
GameObject* World::find(const std::string& name, bool includeInactive) const {
  for (ObjectId id : order_) {
    GameObject* o = get(id);
    if (o && o->name_ == name && (includeInactive || o->activeInHierarchy())) return o;
  }
  return nullptr;
}

std::vector<GameObject*> World::findAllWithTag(const std::string& tag) const {
  std::vector<GameObject*> out;
  for (ObjectId id : order_) {
    GameObject* o = get(id);
    if (o && o->tag_ == tag && o->activeInHierarchy()) out.push_back(o);
  }
  return out;
}

GameObject* World::findWithTag(const std::string& tag) const {
  for (ObjectId id : order_) {
    GameObject* o = get(id);
    if (o && o->tag_ == tag && o->activeInHierarchy()) return o;
  }
  return nullptr;
}

std::vector<GameObject*> World::allObjects(bool includeInactive) const {
  std::vector<GameObject*> out;
  for (ObjectId id : order_) {
    GameObject* o = get(id);
    if (o && (includeInactive || o->activeInHierarchy())) out.push_back(o);
  }
  return out;
}

size_t World::objectCount() const {
  size_t n = 0;
  // order_ may still hold dead ids before compact, so its size can't serve as the count.
  for (ObjectId id : order_) n += get(id) != nullptr;
  return n;
}

void World::broadcastApplicationPause(bool paused) {
  // Walks a copy because a handler may add components and so reallocate the live lists. Those
  // added by a handler miss this message; those waiting in incoming_ receive it.
  std::vector<Component*> list = components_;
  list.insert(list.end(), incoming_.begin(), incoming_.end());
  for (Component* c : list)
    if (c && c->isActiveAndEnabled()) c->OnApplicationPause(paused);
}

void World::broadcastApplicationQuit() {
  std::vector<Component*> list = components_;
  list.insert(list.end(), incoming_.begin(), incoming_.end());
  for (Component* c : list)
    if (c && c->isActiveAndEnabled()) c->OnApplicationQuit();
}

// Only the components of self are told; the other object hears of the contact through a call with
// the ids swapped. The other object may be inactive, self may not.
void World::dispatchContact(ObjectId self, ObjectId other, bool trigger, bool enter) {
  GameObject* a = get(self);
  GameObject* b = get(other);
  if (!a || !b || !a->activeInHierarchy()) return;
  for (size_t i = 0; i < a->components_.size(); ++i) {
    Component* c = a->components_[i].get();
    // Tested for each component in turn, so when a handler disables a component or switches the
    // object off, those no longer enabled are skipped.
    if (!c->enabledNotified_) continue;
    if (trigger) {
      if (enter)
        c->OnTriggerEnter2D(*b);
      else
        c->OnTriggerExit2D(*b);
    } else {
      if (enter)
        c->OnCollisionEnter2D(*b);
      else
        c->OnCollisionExit2D(*b);
    }
    // A handler may have destroyed either object, so both are looked up again before the next
    // component is reached.
    a = get(self);
    b = get(other);
    if (!a || !b) return;
  }
}

}  // namespace ink
