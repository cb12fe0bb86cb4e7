#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/GameTime.h"
#include "engine/core/ObjectId.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"

namespace ink {

// Phases in which engine systems (physics, tweens, pools, services) hook into a logic step.
enum class StepPhase {
  BeforeUpdate,  // physics step and contact delivery
  AfterUpdate,   // after Update, delayed calls and routines: tweens
  EndOfFrame,    // after LateUpdate and end-of-frame routines: queued returns, callbacks
};

// The object tree, the behaviours' calls and one fixed logic step. Changes to the tree made
// during a step (destructions, scene loads) are queued and applied at its end.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // --- Objects.
  GameObject& create(std::string name, GameObject* parent = nullptr);
  GameObject* get(ObjectId id) const;
  bool alive(ObjectId id) const { return get(id) != nullptr; }
  // Destroyed at the end of the step in which `seconds` of game time have passed (never at
  // once: the caller may be the object itself). flushPending applies it between steps.
  void destroy(ObjectId id, float seconds = 0.0f);
  void destroy(GameObject* obj, float seconds = 0.0f) {
    if (obj) destroy(obj->id(), seconds);
  }
  // Ends the current life of an inactive object and its subtree (a pool return): tweens and
  // other systems' work on it end (life-end hooks), its components' OnDespawn run, its delayed
  // destroys are cancelled, and its handle moves on (see renewHandle).
  void endLife(GameObject& root);
  // Gives the object and its subtree fresh handles: ObjectRefs and ids taken from the old ones
  // read as gone. Handles from before the first life (builtId) keep resolving.
  void renewHandle(GameObject& root);
  // Called by endLife for every object of the subtree, before OnDespawn and the new handle.
  void addLifeEndHook(std::function<void(GameObject&)> hook);
  // Builds several objects before any of their Awake runs (templates, scenes).
  void beginBuild();
  void endBuild();

  // --- Queries over live objects, in creation order. Inactive objects are skipped unless asked.
  GameObject* find(const std::string& name, bool includeInactive = false) const;
  std::vector<GameObject*> findAllWithTag(const std::string& tag) const;
  GameObject* findWithTag(const std::string& tag) const;
  template <class T>
  T* findObjectOfType(bool includeInactive = false) const {
    for (ObjectId id : order_) {
      GameObject* o = get(id);
      if (!o || (!includeInactive && !o->activeInHierarchy())) continue;
      if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (ObjectId id : order_) {
      GameObject* o = get(id);
      if (!o || (!includeInactive && !o->activeInHierarchy())) continue;
      for (auto& c : o->components())
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
  }
  std::vector<GameObject*> allObjects(bool includeInactive = true) const;
  size_t objectCount() const;

  // --- Time and the step.
  GameTime& time() { return time_; }
  const GameTime& time() const { return time_; }
  Random& random() { return random_; }
  // For what only looks (particles): an effect added or taken away leaves the game's own
  // draws (drops, bombs, waves) as they were.
  Random& lookRandom() { return lookRandom_; }
  Scheduler& scheduler() { return scheduler_; }
  // Runs one fixed logic step of `realSeconds` (normally GameTime::kFixedStep).
  void step(float realSeconds = GameTime::kFixedStep);
  void addStepHook(StepPhase phase, std::function<void(World&)> hook);

  // --- Scenes.
  using SceneBuilder = std::function<void(World&)>;
  void registerScene(const std::string& name, SceneBuilder builder);
  bool hasScene(const std::string& name) const;
  // Queued: at the end of the step every object not surviving scene loads is destroyed and
  // the scene is built. Unknown names are logged and refused.
  bool loadScene(const std::string& name);
  // Applies queued destructions and a queued scene load outside a step (after input events
  // and script commands).
  void flushPending();
  // Loads at once (start-up, tools); asked for inside a step it waits for the step's end.
  bool loadSceneNow(const std::string& name);
  const std::string& activeScene() const { return activeScene_; }
  bool sceneLoadPending() const { return !pendingScene_.empty(); }
  std::vector<std::string> sceneNames() const;

  // --- Services: engine systems reachable from components (physics, audio, input, ...).
  template <class T>
  void setService(T* service) {
    services_[std::type_index(typeid(T))] = service;
  }
  template <class T>
  T* service() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second);
  }

  // --- Messages from the platform and physics.
  void broadcastApplicationPause(bool paused);
  void broadcastApplicationQuit();
  void dispatchContact(ObjectId self, ObjectId other, bool trigger, bool enter);

  bool inStep() const { return inStep_; }
  // Frees every object without calling game code (engine teardown, while services still exist).
  void shutdown();

 private:
  friend class GameObject;
  friend class Component;
  struct Slot {
    std::unique_ptr<GameObject> object;
    uint32_t generation = 1;  // of the current life
    uint32_t built = 1;       // of the object's creation (<= generation)
  };
  struct PendingDestroy {
    ObjectId id;
    double due;
  };
  void componentAttached(GameObject& obj, Component& c);
  void activate(GameObject& obj);  // Awake + OnEnable through a newly active subtree
  void deactivate(GameObject& obj);
  void notifyEnable(Component& c);
  void notifyDisable(Component& c);
  void destroyNow(ObjectId id);
  void forgetRoutines(Component& c);  // a behaviour's delayed calls and routines end
  void unlist(Component& c);          // takes it out of the step's lists (nullptr until relist)
  void relist();                      // drops removed entries and renumbers every listSlot_
  void applyDestroys(bool all);
  void applySceneLoad();
  void compact();
  void runHooks(StepPhase phase);

  std::vector<Slot> slots_;
  std::vector<uint32_t> freeSlots_;
  std::vector<ObjectId> order_;         // live objects in creation order (may hold dead ids until compact)
  std::vector<Component*> components_;  // every component in creation order (nullptr = removed)
  std::vector<Component*> incoming_;    // created during this step; join at the next
  std::vector<PendingDestroy> destroys_;
  std::vector<GameObject*> buildQueue_;
  int buildDepth_ = 0;
  uint64_t nextSequence_ = 1;
  GameTime time_;
  Random random_;
  Random lookRandom_;
  Scheduler scheduler_;
  std::map<std::string, SceneBuilder> scenes_;
  std::string activeScene_;
  std::string pendingScene_;
  std::unordered_map<std::type_index, void*> services_;
  std::vector<std::pair<StepPhase, std::function<void(World&)>>> hooks_;
  std::vector<std::function<void(GameObject&)>> lifeEndHooks_;
  bool inStep_ = false;
  bool needsCompact_ = false;
  bool reportedStaleSlot_ = false;  // the slot fallback in unlist is logged once
};

}  // namespace ink
