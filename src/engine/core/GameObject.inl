#pragma once
// Template members of GameObject that need World.
// Out of line so that GameObject.h need not include World.h.

namespace ink {

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (includeInactive || activeInHierarchy())
    if (T* t = GetComponent<T>()) return t;
  for (ObjectId cid : children_) {
    GameObject* c = resolve(cid);
    if (!c) continue;
    if (T* t = c->GetComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return;
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  for (ObjectId cid : children_)
    if (GameObject* c = resolve(cid)) c->GetComponentsInChildren<T>(out, includeInactive);
}

}  // namespace ink
