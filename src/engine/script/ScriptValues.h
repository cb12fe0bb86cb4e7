#pragma once
// How scene references read in scripts: an object as "active" or "inactive" ("none" once it
// is gone), a text mesh as its text, a sprite as its sprite name. They are read-only:
// scripts change the scene through the game's own operations.
#include <string>

#include "engine/core/ObjectRef.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TextMesh.h"

namespace ink {

inline std::string formatValue(const ObjectRef& ref) {
  GameObject* obj = ref.get();
  if (!obj) return "none";
  return obj->activeSelf() ? "active" : "inactive";
}
inline std::string formatValue(const CompRef<TextMesh>& ref) { return ref ? ref->text : "none"; }
inline std::string formatValue(const CompRef<SpriteRenderer>& ref) { return ref ? ref->sprite() : "none"; }

inline bool parseValue(const std::string&, ObjectRef&) { return false; }
inline bool parseValue(const std::string&, CompRef<TextMesh>&) { return false; }
inline bool parseValue(const std::string&, CompRef<SpriteRenderer>&) { return false; }

}  // namespace ink
