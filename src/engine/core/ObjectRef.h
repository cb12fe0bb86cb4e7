#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/ObjectId.h"
#include "engine/core/World.h"

namespace ink {

// Non-owning reference to a scene object. Asks the World every time, so a
// destroyed object reads as null and a reused slot is never mistaken for it.
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(GameObject* obj) : world_(obj ? &obj->world() : nullptr), id_(obj ? obj->id() : ObjectId{}) {}
  ObjectRef(GameObject& obj) : world_(&obj.world()), id_(obj.id()) {}
  ObjectRef(World& world, ObjectId id) : world_(&world), id_(id) {}

  GameObject* get() const { return world_ ? world_->get(id_) : nullptr; }
  GameObject* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool alive() const { return get() != nullptr; }
  ObjectId id() const { return id_; }
  // The same object, whichever of its handles each side holds (a pooled
  // object's built one or that of its life).
  bool operator==(const ObjectRef& o) const { return id_ == o.id_ || (alive() && get() == o.get()); }
  bool operator==(const GameObject* o) const { return o ? get() == o : !alive(); }

 private:
  World* world_ = nullptr;
  ObjectId id_;
};

// Reference to a component; null once its object is gone.
template <class T>
class CompRef {
 public:
  CompRef() = default;
  CompRef(T* c) : obj_(c ? &c->gameObject() : nullptr), ptr_(c) {}
  T* get() const { return obj_.alive() ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  GameObject* object() const { return obj_.get(); }

 private:
  ObjectRef obj_;
  T* ptr_ = nullptr;
};

}  // namespace ink
