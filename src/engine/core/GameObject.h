#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/ObjectId.h"
#include "engine/math/Affine.h"
#include "engine/math/Vec2.h"

namespace ink {

class World;
class Component;

// A scene object: name, tag, layer, active flag, transform and components. Objects live in
// the World's slots and are referred to by ObjectId / ObjectRef; never keep raw pointers
// across frames.
class GameObject {
 public:
  GameObject(World& world, ObjectId id, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  // The handle of this life: a pool return moves it on, so whoever held the object sees it gone.
  ObjectId id() const { return id_; }
  // The handle the object was built with. It stays valid through every pooled life: the
  // tree links (parent, children()) and whatever the template wired at build time use it.
  ObjectId builtId() const { return {id_.index, builtGeneration_}; }
  World& world() const { return *world_; }

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }
  bool compareTag(const std::string& t) const { return tag_ == t; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  // Runs OnEnable / OnDisable through the whole subtree as its effective state changes.
  void SetActive(bool active);

  bool surviveSceneLoad() const { return surviveSceneLoad_; }
  void setSurviveSceneLoad(bool v) { surviveSceneLoad_ = v; }
  bool destroyed() const { return destroyed_; }
  // The resource name this object was instantiated from ("" for hand-built objects).
  const std::string& templateName() const { return templateName_; }
  void setTemplateName(std::string n) { templateName_ = std::move(n); }
  // Creation sequence number; stable ordering for queries and drawing.
  uint64_t sequence() const { return sequence_; }

  // --- Transform: local position (z kept, unused), z rotation in degrees, scale.
  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p) { localPosition_ = p; }
  float localRotation() const { return localRotation_; }
  void setLocalRotation(float degrees) { localRotation_ = degrees; }
  Vec2 localScale() const { return localScale_; }
  void setLocalScale(Vec2 s) { localScale_ = s; }

  Vec3 position() const;
  void setPosition(Vec3 worldPos);
  float rotation() const;  // world z rotation, degrees
  void setRotation(float worldDegrees);
  Vec2 lossyScale() const;
  Affine localMatrix() const;
  Affine worldMatrix() const;
  Vec2 transformPoint(Vec2 local) const { return worldMatrix().apply(local); }
  Vec2 inverseTransformPoint(Vec2 world) const { return worldMatrix().inverse().apply(world); }

  GameObject* parent() const;
  // Re-parents; keepWorld keeps the world position (the usual choice for scene objects).
  void setParent(GameObject* parent, bool keepWorld = true);
  const std::vector<ObjectId>& children() const { return children_; }
  GameObject* child(size_t i) const;
  size_t childCount() const { return children_.size(); }
  // Finds a descendant by name; "a/b" walks a path.
  GameObject* findChild(const std::string& pathOrName) const;

  // --- Opacity: named factors multiplied into everything drawn by this object and its
  // descendants, on top of the colours their renderers carry. Independent systems each keep
  // their own factor ("locked", "hudfade", "hud", "pad"), so none overwrites another's.
  // 1 removes the factor; values are clamped to 0..1. A pool return clears them all.
  void setOpacity(std::string_view factor, float value);
  float opacity(std::string_view factor) const;  // 1 when the factor is not set
  float ownOpacity() const;                      // product of this object's factors
  float drawnOpacity() const;                    // product over the object and its ancestors
  void clearOpacity() { opacity_.clear(); }

  // --- Components.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    attach(std::move(c));
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class World;
  void attach(std::unique_ptr<Component> c);
  GameObject* resolve(ObjectId id) const;
  void propagateActive(bool wasActive);

  World* world_;
  ObjectId id_;
  uint32_t builtGeneration_ = 0;
  std::string name_;
  std::string tag_ = "Untagged";
  std::string templateName_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool surviveSceneLoad_ = false;
  bool destroyed_ = false;
  uint64_t sequence_ = 0;
  Vec3 localPosition_;
  float localRotation_ = 0.0f;
  Vec2 localScale_{1.0f, 1.0f};
  ObjectId parent_;
  std::vector<ObjectId> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::pair<std::string, float>> opacity_;  // named factors, 0..1; none = opaque
};

}  // namespace ink

#include "engine/core/GameObject.inl"
