#include "engine/input/TouchService.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/TouchCollider.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/SortingLayers.h"

namespace ink {

bool TouchService::pressable(const GameObject* obj) {
  if (!obj || obj->destroyed() || !obj->activeInHierarchy()) return false;
  auto* tc = obj->GetComponent<TouchCollider>();
  return tc && tc->enabled();
}

bool TouchService::hitTest(const GameObject& obj, const TouchCollider& tc, Vec2 pixel) const {
  Affine space = isInScreenSpace(obj) ? camera_.screenToPixels() : camera_.worldToPixels(false);
  Affine toPixels = space * obj.worldMatrix();
  // Shrunk to nothing on an axis (a popup at scale 0) it covers no pixel; inverse() would
  // give the identity and read pixels as local units.
  if (std::fabs(toPixels.determinant()) < 1e-12f) return false;
  return tc.containsLocal(toPixels.inverse().apply(pixel));
}

namespace {
// Where an object sits in the drawing: the sorting layer and order of its own renderer, or of
// the nearest ancestor that draws ({-1, 0} when nothing above it draws).
std::pair<int, int> drawRank(const GameObject& obj, const SortingLayers* layers) {
  for (const GameObject* o = &obj; o; o = o->parent())
    if (auto* r = o->GetComponent<Renderer>()) return {layers ? layers->index(r->sortingLayer) : 0, r->orderInLayer};
  return {-1, 0};
}
}  // namespace

GameObject* TouchService::topmost(Vec2 pixel, bool locked, std::tuple<bool, int, int, int, uint64_t>* key) const {
  const SortingLayers* layers = world_.service<SortingLayers>();
  GameObject* best = nullptr;
  std::tuple<bool, int, int, int, uint64_t> bestKey{};
  for (GameObject* o : world_.allObjects(false)) {
    auto* tc = o->GetComponent<TouchCollider>();
    if (!tc || tc->enabled() == locked || (locked && !tc->refusing) || !hitTest(*o, *tc, pixel)) continue;
    // Screen space first, then priority, then what is drawn on top: sorting layer, order in
    // layer, and among equals the later-created object.
    auto [layer, order] = drawRank(*o, layers);
    std::tuple<bool, int, int, int, uint64_t> k{isInScreenSpace(*o), tc->priority, layer, order, o->sequence()};
    if (!best || k > bestKey) {
      best = o;
      bestKey = k;
    }
  }
  if (key) *key = bestKey;
  return best;
}

GameObject* TouchService::pick(Vec2 pixel) const { return topmost(pixel, false); }

bool TouchService::centerPixel(const GameObject& obj, Vec2& out) const {
  auto* tc = obj.GetComponent<TouchCollider>();
  Affine space = isInScreenSpace(obj) ? camera_.screenToPixels() : camera_.worldToPixels(false);
  out = (space * obj.worldMatrix()).apply(tc ? tc->offset : Vec2{});
  return true;
}

void TouchService::deliverDown(GameObject& obj) {
  ObjectId id = obj.id();
  for (size_t i = 0; i < obj.components().size(); ++i) {
    auto* r = dynamic_cast<TouchReceiver*>(obj.components()[i].get());
    if (r && obj.components()[i]->enabled()) r->onTouchDown();
    if (!world_.alive(id)) return;
  }
}

void TouchService::deliverUp(ObjectId id, bool inside) {
  GameObject* obj = world_.get(id);
  if (!obj) return;
  for (size_t i = 0; i < obj->components().size(); ++i) {
    auto* r = dynamic_cast<TouchReceiver*>(obj->components()[i].get());
    // A release only counts while the object can still be pressed.
    if (r && obj->components()[i]->enabled()) r->onTouchUp(inside && pressable(obj));
    if (!world_.alive(id)) return;
  }
}

void TouchService::fingerDown(int finger, Vec2 pixel) {
  ++fingersDown_;
  fingerTrack.raise(finger, FingerPhase::Down, pixel);
  // A finger reported down twice (a lost finger-up) first lets go of what it held, so a
  // hold button never sticks.
  if (auto held = fingers_.find(finger); held != fingers_.end()) {
    ObjectId old = held->second.pressed;
    fingers_.erase(held);
    if (!old.isNull()) deliverUp(old, false);
  }
  std::tuple<bool, int, int, int, uint64_t> hitKey{}, lockedKey{};
  GameObject* hit = topmost(pixel, false, &hitKey);
  // A locked (refusing) button over anything pressable, or over nothing, refuses the finger.
  if (GameObject* locked = topmost(pixel, true, &lockedKey); locked && (!hit || lockedKey > hitKey)) {
    if (observer_.touched) observer_.touched(finger, locked);
    fingers_[finger] = {{}, pixel};
    touchDown.raise(nullptr);
    touchRefused.raise(locked);
    return;
  }
  if (observer_.touched) observer_.touched(finger, hit);
  ObjectId id = hit ? hit->id() : ObjectId{};
  fingers_[finger] = {id, pixel};
  touchDown.raise(hit);
  pressAfterTouchDown(finger, id);
}

void TouchService::touchOn(int finger, GameObject* obj) {
  if (auto held = fingers_.find(finger); held != fingers_.end()) {
    ObjectId old = held->second.pressed;
    fingers_.erase(held);
    if (!old.isNull()) deliverUp(old, false);
  }
  // A locked button refuses the finger as fingerDown's pick does.
  const TouchCollider* tc =
      obj && !pressable(obj) && obj->activeInHierarchy() ? obj->GetComponent<TouchCollider>() : nullptr;
  if (tc && tc->refusing) {
    fingers_[finger] = {{}, {}};
    touchDown.raise(nullptr);
    touchRefused.raise(obj);
    return;
  }
  ObjectId id = obj ? obj->id() : ObjectId{};
  fingers_[finger] = {id, {}};
  touchDown.raise(obj);
  pressAfterTouchDown(finger, id);
}

bool TouchService::pressAfterTouchDown(int finger, ObjectId id) {
  if (id.isNull()) return false;
  // A subscriber may have locked or hidden the object (tutorial steps do): then it is not pressed.
  GameObject* obj = world_.get(id);
  if (!pressable(obj)) {
    auto it = fingers_.find(finger);
    if (it != fingers_.end() && it->second.pressed == id) it->second.pressed = {};
    return false;
  }
  deliverDown(*obj);
  return true;
}

void TouchService::fingerMove(int finger, Vec2 pixel) {
  auto it = fingers_.find(finger);
  if (it == fingers_.end()) return;
  it->second.pixel = pixel;
  fingerTrack.raise(finger, FingerPhase::Move, pixel);
}

void TouchService::fingerUp(int finger, Vec2 pixel) {
  auto it = fingers_.find(finger);
  if (it == fingers_.end()) return;
  fingerTrack.raise(finger, FingerPhase::Up, pixel);
  it = fingers_.find(finger);  // a subscriber may have cancelled every finger
  if (it == fingers_.end()) return;
  ObjectId pressed = it->second.pressed;
  fingers_.erase(it);
  if (pressed.isNull()) {
    if (observer_.released) observer_.released(finger, false);
    return;
  }
  GameObject* obj = world_.get(pressed);
  bool inside = false;
  if (obj) {
    auto* tc = obj->GetComponent<TouchCollider>();
    inside = tc && hitTest(*obj, *tc, pixel);
  }
  if (observer_.released) observer_.released(finger, inside);
  deliverUp(pressed, inside);
}

bool TouchService::pressObject(GameObject* obj, int finger) {
  if (!pressable(obj)) {
    const TouchCollider* tc =
        obj && !obj->destroyed() && obj->activeInHierarchy() ? obj->GetComponent<TouchCollider>() : nullptr;
    if (tc && tc->refusing) {
      if (observer_.pressed) observer_.pressed(finger, obj);
      touchRefused.raise(obj);
    }
    return false;
  }
  if (observer_.pressed) observer_.pressed(finger, obj);
  ObjectId id = obj->id();
  fingers_[finger] = {id, {}};
  touchDown.raise(obj);
  return pressAfterTouchDown(finger, id);
}

bool TouchService::releaseObject(int finger, bool inside) {
  auto it = fingers_.find(finger);
  if (it == fingers_.end()) return false;
  ObjectId pressed = it->second.pressed;
  fingers_.erase(it);
  if (observer_.released) observer_.released(finger, inside);
  if (!pressed.isNull()) deliverUp(pressed, inside);
  return true;
}

void TouchService::cancelAll() {
  std::map<int, Finger> all;
  all.swap(fingers_);
  // Recorded as releases: what cancels them (an advert's screen, the window losing focus) is
  // not there when a replay plays.
  if (observer_.released)
    for (auto& [f, fg] : all) observer_.released(f, false);
  for (auto& [f, fg] : all)
    if (!fg.pressed.isNull()) deliverUp(fg.pressed, false);
}

bool TouchService::isHeld(ObjectId id) const {
  return std::any_of(fingers_.begin(), fingers_.end(), [&](auto& kv) { return kv.second.pressed == id; });
}

}  // namespace ink
