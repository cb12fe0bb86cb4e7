/*
 * Computes a scene object's effective state on demand: activity, drawn opacity and world transform
 * come from walking up the parent links, and no result is stored. Parent and child links are
 * handles looked up in the World at each use, so a link to an object that is gone reads as null.
 * SetActive and setParent both measure activity before and after their change, and propagateActive
 * tells the World only when the effective value differs.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace ink {

GameObject::GameObject(World& world, ObjectId id, std::string name)
    : world_(&world), id_(id), builtGeneration_(id.generation), name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::resolve(ObjectId id) const { return world_->get(id); }

bool GameObject::activeInHierarchy() const {
  const GameObject* o = this;
  while (o) {
    if (!o->activeSelf_) return false;
    o = o->parent();
  }
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || destroyed_) return;
  // Has to be read before the flag changes. Under an inactive parent it is false both before and
  // after, so the flag is stored but the World is not told.
  bool was = activeInHierarchy();
  activeSelf_ = active;
  propagateActive(was);
}

void GameObject::propagateActive(bool wasActive) {
  bool now = activeInHierarchy();
  if (now == wasActive) return;
  if (now)
    world_->activate(*this);
  else
    world_->deactivate(*this);
}

void GameObject::setOpacity(std::string_view factor, float value) {
  value = std::clamp(value, 0.0f, 1.0f);
  auto it = std::find_if(opacity_.begin(), opacity_.end(), [&](const auto& f) { return f.first == factor; });
  // Full opacity is stored as absence, so the list holds only factors that dim and opacity()
  // answers 1 for a missing name.
  if (value >= 1.0f) {
    if (it != opacity_.end()) opacity_.erase(it);
  } else if (it != opacity_.end()) {
    it->second = value;
  } else {
    opacity_.emplace_back(std::string(factor), value);
  }
}

float GameObject::opacity(std::string_view factor) const {
  for (const auto& f : opacity_)
    if (f.first == factor) return f.second;
  return 1.0f;
}

float GameObject::ownOpacity() const {
  float product = 1.0f;
  for (const auto& f : opacity_) product *= f.second;
  return product;
}

float GameObject::drawnOpacity() const {
  float product = 1.0f;
  for (const GameObject* o = this; o; o = o->parent()) product *= o->ownOpacity();
  return product;
}

GameObject* GameObject::parent() const { return parent_.isNull() ? nullptr : world_->get(parent_); }

GameObject* GameObject::child(size_t i) const { return i < children_.size() ? world_->get(children_[i]) : nullptr; }

// Direct children win over deeper ones. For "a/b" each direct child named "a" is tried in turn, so
// a second "a" can still supply the "b" that the first lacks.
GameObject* GameObject::findChild(const std::string& path) const {
  size_t slash = path.find('/');
  std::string head = path.substr(0, slash);
  for (ObjectId cid : children_) {
    GameObject* c = world_->get(cid);
    if (!c) continue;
    if (c->name_ == head) {
      if (slash == std::string::npos) return c;
      if (GameObject* deeper = c->findChild(path.substr(slash + 1))) return deeper;
    }
  }
  // Only a plain name searches deeper levels; a path must start at a direct child. Its last part
  // is a plain name again, so "a/b" also finds a "b" further down inside "a".
  if (slash == std::string::npos) {
    for (ObjectId cid : children_)
      if (GameObject* c = world_->get(cid))
        if (GameObject* d = c->findChild(path)) return d;
  }
  return nullptr;
}

Affine GameObject::localMatrix() const {
  return Affine::trs(localPosition_.xy(), localRotation_ * kDegToRad, localScale_);
}

Affine GameObject::worldMatrix() const {
  Affine m = localMatrix();
  // Each ancestor multiplies from the left, so a point passes through this object's own transform
  // first and the root's last.
  for (const GameObject* p = parent(); p; p = p->parent()) m = p->localMatrix() * m;
  return m;
}

Vec3 GameObject::position() const {
  GameObject* p = parent();
  if (!p) return localPosition_;
  Vec2 w = p->worldMatrix().apply(localPosition_.xy());
  return {w.x, w.y, localPosition_.z};
}

void GameObject::setPosition(Vec3 worldPos) {
  GameObject* p = parent();
  if (!p) {
    localPosition_ = worldPos;
    return;
  }
  Vec2 l = p->worldMatrix().inverse().apply(worldPos.xy());
  localPosition_ = {l.x, l.y, worldPos.z};
}

float GameObject::rotation() const {
  float r = localRotation_;
  // The sum is not wrapped: 350 under a parent at 20 gives 370.
  for (const GameObject* p = parent(); p; p = p->parent()) r += p->localRotation_;
  return r;
}

void GameObject::setRotation(float worldDegrees) {
  GameObject* p = parent();
  localRotation_ = p ? worldDegrees - p->rotation() : worldDegrees;
}

Vec2 GameObject::lossyScale() const {
  Vec2 s = localScale_;
  for (const GameObject* p = parent(); p; p = p->parent()) s = {s.x * p->localScale_.x, s.y * p->localScale_.y};
  return s;
}

void GameObject::setParent(GameObject* newParent, bool keepWorld) {
  if (newParent == parent()) return;
  for (GameObject* p = newParent; p; p = p->parent())
    if (p == this) return;  // would make a cycle
  bool was = activeInHierarchy();
  // These depend on the current ancestors, so they are read before the links change.
  Vec3 wp = position();
  float wr = rotation();
  Vec2 ws = lossyScale();
  // The child list holds built handles; id() of a pooled object may have moved on and would match
  // nothing.
  if (GameObject* old = parent()) std::erase(old->children_, builtId());
  parent_ = newParent ? newParent->builtId() : ObjectId{};
  if (newParent) newParent->children_.push_back(builtId());
  if (keepWorld) {
    setPosition(wp);
    setRotation(wr);
    if (newParent) {
      Vec2 ps = newParent->lossyScale();
      // World scale 2 under a parent of scale 4 becomes local 0.5. A parent axis of zero cannot be
      // divided by, so the world value is kept there.
      localScale_ = {ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y};
    } else {
      localScale_ = ws;
    }
  }
  propagateActive(was);
}

void GameObject::attach(std::unique_ptr<Component> c) {
  // The owner is set before the World hears of the component, and the reference is taken before
  // the move empties c.
  c->owner_ = this;
  Component& ref = *c;
  components_.push_back(std::move(c));
  world_->componentAttached(*this, ref);
}

}  // namespace ink
