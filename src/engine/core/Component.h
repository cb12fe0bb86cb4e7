#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/ObjectId.h"

namespace ink {

class GameObject;
class World;

// Base of everything attached to a GameObject. The World calls the hooks:
//   Awake      once, when the component first exists on an active object;
//   OnEnable   each time it becomes enabled and active in the hierarchy;
//   Start      once, before its first Update (the step after it was created);
//   Update / LateUpdate each logic step while enabled and active;
//   contacts   after the physics step, never from inside the physics engine;
//   OnDisable, OnDestroy as it leaves;
//   OnDespawn  after OnDisable when a pool takes the object back (its life ends).
class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *owner_; }
  World& world() const;
  ObjectId objectId() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled and its object active in the hierarchy.
  bool isActiveAndEnabled() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  // The base versions mark the component so that the step stops calling it: only
  // overrides are visited each step.
  virtual void Update() { skipUpdate_ = true; }
  virtual void LateUpdate() { skipLateUpdate_ = true; }
  virtual void OnDestroy() {}
  // The object went back to its pool: undo what this life changed that OnEnable does not set
  // again (engine components: velocities, an effect's colour). The object is inactive.
  virtual void OnDespawn() {}
  virtual void OnTriggerEnter2D(GameObject& /*other*/) {}
  virtual void OnTriggerExit2D(GameObject& /*other*/) {}
  virtual void OnCollisionEnter2D(GameObject& /*other*/) {}
  virtual void OnCollisionExit2D(GameObject& /*other*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // Name used by scripts and FindObjectOfType by name ("PlayerController").
  virtual const char* typeName() const { return "Component"; }

 private:
  friend class GameObject;
  friend class World;
  friend class Behaviour;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledNotified_ = false;  // OnEnable delivered and not yet matched by OnDisable
  bool destroyedNotified_ = false;
  bool skipUpdate_ = false;      // Update is the base one: the step leaves it out
  bool skipLateUpdate_ = false;  // the same for LateUpdate
  bool isBehaviour_ = false;     // may own delayed calls and routines in the scheduler
  bool listedIncoming_ = false;  // listSlot_ indexes the world's incoming list, not the main one
  size_t listSlot_ = 0;          // index in the world's component list, kept by World::relist
  uint64_t sequence_ = 0;
};

}  // namespace ink
