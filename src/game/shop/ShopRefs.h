#pragma once
// Small null-safe setters for the shop's scene references (a reference may be
// unwired in a trimmed scene, or its object gone).
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/input/TouchCollider.h"
#include "engine/scene/TextMesh.h"

namespace game::shopref {

inline void setActive(const ink::ObjectRef& ref, bool on) {
  if (ink::GameObject* o = ref.get()) o->SetActive(on);
}

inline void setText(const ink::CompRef<ink::TextMesh>& ref, const std::string& text) {
  if (ink::TextMesh* t = ref.get()) t->text = text;
}

// Locking an object means switching its touch collider off.
inline void setTouchable(ink::GameObject* obj, bool on) {
  if (!obj) return;
  if (auto* tc = obj->GetComponent<ink::TouchCollider>()) tc->setEnabled(on);
}

}  // namespace game::shopref
