#pragma once
// How scene references read in scripts: an object as "active" or "inactive" ("none" once it
// is gone), any other component reference as its object, a text mesh as its text, a sprite as
// its sprite name. They are read-only: scripts change the scene through the game's own
// operations. "NAME.shown" tells whether the player can see the object.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/script/ScriptConvert.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TextMesh.h"
#include "engine/scene/Visibility.h"

namespace ink {

inline std::string formatValue(const ObjectRef& ref) {
  GameObject* obj = ref.get();
  if (!obj) return "none";
  return obj->activeSelf() ? "active" : "inactive";
}
template <class C>
std::string formatValue(const CompRef<C>& ref) {
  return formatValue(ObjectRef(ref.object()));
}
inline std::string formatValue(const CompRef<TextMesh>& ref) { return ref ? ref->text : "none"; }
inline std::string formatValue(const CompRef<SpriteRenderer>& ref) { return ref ? ref->sprite() : "none"; }

inline bool parseValue(const std::string&, ObjectRef&) { return false; }
template <class C>
bool parseValue(const std::string&, CompRef<C>&) {
  return false;
}

// The object a scene reference names, for "NAME.shown".
template <class T>
struct IsSceneRef : std::false_type {};
template <>
struct IsSceneRef<ObjectRef> : std::true_type {};
template <class C>
struct IsSceneRef<CompRef<C>> : std::true_type {};

inline GameObject* referencedObject(const ObjectRef& ref) { return ref.get(); }
template <class C>
GameObject* referencedObject(const CompRef<C>& ref) {
  return ref.object();
}
template <class R>
std::string formatShown(const R& ref) {
  GameObject* obj = referencedObject(ref);
  return formatValue(obj != nullptr && isShownToPlayer(*obj));
}

}  // namespace ink
