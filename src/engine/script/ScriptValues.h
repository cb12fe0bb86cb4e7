#pragma once
// How scene references read in scripts: an object as "active" or "inactive" ("none" once it
// is gone), any other component reference as its object, a text mesh as its text, a sprite as
// its sprite name. They are read-only: scripts change the scene through the game's own
// operations. "NAME.shown" tells whether the player can see the object.
#include <string>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TextMesh.h"
#include "engine/scene/Visibility.h"
#include "engine/script/ScriptConvert.h"
#include "engine/tween/TweenHandle.h"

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

// A component pointer (a singleton's static reference) reads as its object, never as a bool.
template <class C>
requires std::is_base_of_v<Component, C> std::string formatValue(C* component) {
  return component ? formatValue(ObjectRef(&component->gameObject())) : std::string("none");
}
template <class C>
requires std::is_base_of_v<Component, C>
bool parseValue(const std::string&, C*&) { return false; }
// A tween reads whether it is playing; an event how many listen to it.
inline std::string formatValue(const TweenHandle& tween) { return formatValue(tween.valid() && tween.isPlaying()); }
inline bool parseValue(const std::string&, TweenHandle&) { return false; }
template <class... A>
std::string formatValue(const Event<A...>& event) {
  return formatValue(static_cast<int>(event.subscriberCount()));
}
template <class... A>
bool parseValue(const std::string&, Event<A...>&) {
  return false;
}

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
