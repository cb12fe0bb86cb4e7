/*
 * Turns short calls for moving, scaling, rotating or fading into tween records kept by a World's
 * TweenSystem. Object properties go through objectTween; values reached by a getter and setter go
 * through floatTween or colourTween, which create the record first and then attach the functions
 * to it. Calls that start something reach the system through TweenSystem::of, which installs one
 * if needed, whereas kill, killAll and isTweening only look the service up, so they never create
 * one.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

namespace ink {

namespace {

TweenSystem* systemOf(World& world) { return &TweenSystem::of(world); }

// `n` says how many leading entries of `to` count; the rest are padding. A 2-component scale to
// (2, 3) passes {2, 3, 0, 0} with n = 2. The system is taken from the object's own World, so the
// tween is stepped together with its target.
TweenHandle objectTween(GameObject& obj, TweenProperty p, int n, std::array<float, 4> to, float seconds) {
  TweenSystem* s = systemOf(obj.world());
  return s ? s->create(p, &obj, n, to, seconds) : TweenHandle{};
}

// A null `owner` leaves the tween bound to no object. The functions cannot be passed to create(),
// so they are stored in the record afterwards.
TweenHandle floatTween(World& world, GameObject* owner, std::function<float()> get, std::function<void(float)> set,
                       float to, float seconds) {
  TweenSystem* s = systemOf(world);
  if (!s) return {};
  TweenHandle h = s->create(TweenProperty::Float, owner, 1, {to, 0, 0, 0}, seconds);
  // The handle is brand new and no update has run since create(), so find() yields the live record
  // here. Both functions must be in place before the next update, when the tween joins the running
  // ones.
  Tween* t = s->find(h.slot(), h.generation());
  t->getFloat = std::move(get);
  t->setFloat = std::move(set);
  return h;
}

// Works like floatTween with four components, so alpha is eased along with red, green and blue. To
// fade alone, the target must repeat the current r, g and b.
TweenHandle colourTween(World& world, GameObject* owner, std::function<Color()> get, std::function<void(Color)> set,
                        Color to, float seconds) {
  TweenSystem* s = systemOf(world);
  if (!s) return {};
  TweenHandle h = s->create(TweenProperty::Colour, owner, 4, {to.r, to.g, to.b, to.a}, seconds);
  Tween* t = s->find(h.slot(), h.generation());
  t->getColour = std::move(get);
  t->setColour = std::move(set);
  return h;
}

}  // namespace

TweenHandle Tweens::move(GameObject& o, Vec3 to, float s) {
  return objectTween(o, TweenProperty::Position, 3, {to.x, to.y, to.z, 0}, s);
}
TweenHandle Tweens::moveX(GameObject& o, float to, float s) {
  return objectTween(o, TweenProperty::PositionX, 1, {to, 0, 0, 0}, s);
}
TweenHandle Tweens::moveY(GameObject& o, float to, float s) {
  return objectTween(o, TweenProperty::PositionY, 1, {to, 0, 0, 0}, s);
}
TweenHandle Tweens::localMove(GameObject& o, Vec3 to, float s) {
  return objectTween(o, TweenProperty::LocalPosition, 3, {to.x, to.y, to.z, 0}, s);
}
TweenHandle Tweens::localMoveX(GameObject& o, float to, float s) {
  return objectTween(o, TweenProperty::LocalPositionX, 1, {to, 0, 0, 0}, s);
}
TweenHandle Tweens::localMoveY(GameObject& o, float to, float s) {
  return objectTween(o, TweenProperty::LocalPositionY, 1, {to, 0, 0, 0}, s);
}
TweenHandle Tweens::scale(GameObject& o, Vec2 to, float s) {
  return objectTween(o, TweenProperty::Scale, 2, {to.x, to.y, 0, 0}, s);
}
// One tween drives both axes: 1.5 becomes (1.5, 1.5), and the single handle controls x and y
// together.
TweenHandle Tweens::scale(GameObject& o, float uniform, float s) { return scale(o, Vec2{uniform, uniform}, s); }
TweenHandle Tweens::scaleX(GameObject& o, float to, float s) {
  return objectTween(o, TweenProperty::ScaleX, 1, {to, 0, 0, 0}, s);
}
TweenHandle Tweens::scaleY(GameObject& o, float to, float s) {
  return objectTween(o, TweenProperty::ScaleY, 1, {to, 0, 0, 0}, s);
}
TweenHandle Tweens::rotate(GameObject& o, float deg, float s) {
  return objectTween(o, TweenProperty::Rotation, 1, {deg, 0, 0, 0}, s);
}
TweenHandle Tweens::localRotate(GameObject& o, float deg, float s) {
  return objectTween(o, TweenProperty::LocalRotation, 1, {deg, 0, 0, 0}, s);
}

// With no owner, neither the death of an object nor kill(obj) ends this tween. Whatever the two
// functions capture has to stay valid until the tween finishes or is killed through its handle or
// killAll.
TweenHandle Tweens::to(World& w, std::function<float()> get, std::function<void(float)> set, float to, float s) {
  return floatTween(w, nullptr, std::move(get), std::move(set), to, s);
}
TweenHandle Tweens::to(World& w, std::function<Color()> get, std::function<void(Color)> set, Color to, float s) {
  return colourTween(w, nullptr, std::move(get), std::move(set), to, s);
}
// The object only decides how long the tween lives and which kill() reaches it; the value itself
// still travels through the getter and setter.
TweenHandle Tweens::to(GameObject& o, std::function<float()> get, std::function<void(float)> set, float to, float s) {
  return floatTween(o.world(), &o, std::move(get), std::move(set), to, s);
}
TweenHandle Tweens::to(GameObject& o, std::function<Color()> get, std::function<void(Color)> set, Color to, float s) {
  return colourTween(o.world(), &o, std::move(get), std::move(set), to, s);
}
// The getter is null, so the start value has to come from from(). It is set on the handle before
// returning, ahead of the update at which the tween would start.
TweenHandle Tweens::fromTo(World& w, std::function<void(float)> set, float from, float to, float s) {
  return floatTween(w, nullptr, nullptr, std::move(set), to, s).from(from);
}
TweenHandle Tweens::fromTo(GameObject& o, std::function<void(float)> set, float from, float to, float s) {
  return floatTween(o.world(), &o, nullptr, std::move(set), to, s).from(from);
}

Sequence Tweens::sequence(World& w) {
  TweenSystem* s = systemOf(w);
  return s ? Sequence(s->createSequence(nullptr)) : Sequence{};
}
Sequence Tweens::sequence(GameObject& o) {
  TweenSystem* s = systemOf(o.world());
  return s ? Sequence(s->createSequence(&o)) : Sequence{};
}

// Looks up the service instead of using systemOf: a World that has never tweened has nothing to
// kill, so the answer is 0 and no system is installed.
int Tweens::kill(GameObject& o, bool complete) {
  TweenSystem* s = o.world().service<TweenSystem>();
  return s ? s->killTweensOf(o.id(), complete) : 0;
}
void Tweens::killAll(World& w) {
  if (TweenSystem* s = w.service<TweenSystem>()) s->killAll();
}

// Counts waiting tweens as well as running ones, so it is already true right after a tween is
// created, before its first step.
bool Tweens::isTweening(const GameObject& o) {
  TweenSystem* s = o.world().service<TweenSystem>();
  return s && s->countTweensOf(o.id()) > 0;
}

}  // namespace ink
