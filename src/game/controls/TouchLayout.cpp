#include "game/controls/TouchLayout.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/UiAnchor.h"

namespace game {

using ink::Vec2;

namespace {

// Walking bottom left, fighting bottom right under the thumbs (the attack with the skills and
// the slide in an arc around it), the stage buttons and the potions in the top right corner.
// The top corner keeps its side in the left-handed preset: the other one holds the fighter's
// portrait and bars.
const std::vector<TouchButtonDef> kDefs = {
    {"Left", "ui/btn_left", "controls.action.WalkLeft", {0, 0}, {104, 104}, 150, true},
    {"Right", "ui/btn_right", "controls.action.WalkRight", {0, 0}, {278, 104}, 150, true},
    {"Attack", "ui/btn_attack", "controls.action.Attack", {1, 0}, {-136, 132}, 196, true},
    {"Skill1", "BT_skill1_none", "controls.action.Skill1", {1, 0}, {-336, 92}, 124, true},
    {"Skill2", "BT_skill2_none", "controls.action.Skill2", {1, 0}, {-300, 256}, 124, true},
    {"Slide", "ui/btn_slide", "controls.action.Slide", {1, 0}, {-140, 330}, 112, true},
    {"HelpHealth", "ui/btn_potion", "controls.action.Potion", {1, 1}, {-290, -168}, 100, false},
    {"HelpBigHealth", "ui/btn_bigpotion", "controls.action.BigPotion", {1, 1}, {-176, -168}, 100, false},
    {"Speed", "x1", "controls.action.Speed", {1, 1}, {-176, -62}, 100, false},
    {"Pause", "ui/btn_pause", "controls.action.Pause", {1, 1}, {-66, -62}, 100, false},
};

constexpr float kStep = 1.0f;  // design px: how finely a move or resize finds its limit

}  // namespace

const std::vector<TouchButtonDef>& touchButtonDefs() { return kDefs; }

int touchButtonIndex(const std::string& name) {
  for (size_t i = 0; i < kDefs.size(); ++i)
    if (name == kDefs[i].name) return static_cast<int>(i);
  return -1;
}

TouchLimits TouchLimits::of(Vec2 screen, float pixelsTall, float dpi) {
  TouchLimits l;
  l.screen = screen;
  const float screenMm = dpi > 0 && pixelsTall > 0 ? pixelsTall / dpi * 25.4f : kAssumedScreenMm;
  l.minSize = std::min(kMaxSize, kMinMillimetres * screen.y / screenMm);
  return l;
}

bool TouchBox::overlaps(const TouchBox& o) const {
  const float reach = (size + o.size) / 2;
  return std::fabs(centre.x - o.centre.x) < reach && std::fabs(centre.y - o.centre.y) < reach;
}

bool TouchBox::inside(Vec2 screen) const {
  const float h = size / 2;
  return centre.x - h >= 0 && centre.y - h >= 0 && centre.x + h <= screen.x && centre.y + h <= screen.y;
}

TouchLayout::TouchLayout() {
  for (const TouchButtonDef& d : kDefs) places_.push_back({d.anchor, d.offset, d.size});
}

TouchLayout TouchLayout::leftHanded() {
  TouchLayout l;
  for (size_t i = 0; i < kDefs.size(); ++i) {
    if (!kDefs[i].mirrored) continue;
    TouchPlace& p = l.places_[i];
    p.anchor.x = 1 - p.anchor.x;
    p.offset.x = -p.offset.x;
  }
  // The walk buttons trade their mirrored places: the left arrow stays left of the right one.
  std::swap(l.places_[touchButtonIndex("Left")], l.places_[touchButtonIndex("Right")]);
  return l;
}

bool TouchLayout::operator==(const TouchLayout& o) const {
  for (size_t i = 0; i < places_.size(); ++i) {
    const TouchPlace &a = places_[i], &b = o.places_[i];
    if (a.anchor != b.anchor || a.offset != b.offset || a.size != b.size) return false;
  }
  return true;
}

Vec2 TouchLayout::centre(int i, Vec2 screen) const {
  return ink::UiAnchor::point(places_[i].anchor, places_[i].offset, screen);
}

TouchBox TouchLayout::box(int i, Vec2 screen) const { return {centre(i, screen), places_[i].size}; }

int TouchLayout::at(Vec2 point, Vec2 screen) const {
  for (int i = 0; i < count(); ++i) {
    TouchBox b = box(i, screen);
    if (std::fabs(point.x - b.centre.x) <= b.size / 2 && std::fabs(point.y - b.centre.y) <= b.size / 2) return i;
  }
  return -1;
}

// Anchored again to the nearest corner, so the place keeps to that corner at other aspects.
void TouchLayout::placeAt(int i, Vec2 c, Vec2 screen) {
  TouchPlace& p = places_[i];
  p.anchor = {c.x * 2 < screen.x ? 0.0f : 1.0f, c.y * 2 < screen.y ? 0.0f : 1.0f};
  p.offset = c - ink::UiAnchor::point(p.anchor, {0, 0}, screen);
}

// On screen and apart from the other buttons (only those before `upTo`, while repairing).
bool TouchLayout::clear(int i, const TouchBox& b, const TouchLimits& limits, int upTo) const {
  if (!b.inside(limits.screen)) return false;
  for (int j = 0; j < upTo; ++j)
    if (j != i && b.overlaps(box(j, limits.screen))) return false;
  return true;
}

TouchLayout::Stop TouchLayout::moveTo(int i, Vec2 target, const TouchLimits& limits) {
  Stop stop = Stop::None;
  const float size = places_[i].size;
  // A free spot is taken at once: the finger carries the button past the others.
  if (clear(i, {target, size}, limits, count())) {
    placeAt(i, target, limits.screen);
    return stop;
  }
  Vec2 at = centre(i, limits.screen);
  for (int axis = 0; axis < 2; ++axis) {
    const float from = axis == 0 ? at.x : at.y, to = axis == 0 ? target.x : target.y;
    const float dir = to > from ? 1.0f : -1.0f, dist = std::fabs(to - from);
    float reached = from;
    // Step by step toward it, so the button stops at the first limit on the way.
    for (float d = 0; d < dist;) {
      d = std::min(d + kStep, dist);
      Vec2 next = at;
      (axis == 0 ? next.x : next.y) = d >= dist ? to : from + dir * d;
      TouchBox b{next, size};
      if (!clear(i, b, limits, count())) {
        stop = b.inside(limits.screen) ? Stop::Button : Stop::Edge;
        break;
      }
      reached = axis == 0 ? next.x : next.y;
    }
    (axis == 0 ? at.x : at.y) = reached;
  }
  placeAt(i, at, limits.screen);
  return stop;
}

TouchLayout::Stop TouchLayout::resize(int i, float size, const TouchLimits& limits) {
  const float wanted = std::clamp(size, limits.minSize, TouchLimits::kMaxSize);
  Stop stop = wanted != size ? Stop::Size : Stop::None;
  const Vec2 c = centre(i, limits.screen);
  float reached = places_[i].size;
  if (wanted <= reached) {
    places_[i].size = wanted;
    return stop;
  }
  while (reached < wanted) {
    const float s = std::min(reached + kStep, wanted);
    TouchBox b{c, s};
    if (!clear(i, b, limits, count())) {
      stop = b.inside(limits.screen) ? Stop::Button : Stop::Edge;
      break;
    }
    reached = s;
  }
  places_[i].size = reached;
  return stop;
}

bool TouchLayout::fits(const TouchLimits& limits) const {
  for (int i = 0; i < count(); ++i) {
    const TouchBox b = box(i, limits.screen);
    if (b.size < limits.minSize || b.size > TouchLimits::kMaxSize || !clear(i, b, limits, count())) return false;
  }
  return true;
}

std::vector<std::string> TouchLayout::repair(const TouchLimits& limits) {
  const TouchLayout original = *this, defaults;
  const Vec2 screen = limits.screen;
  bool gaveUp = false;
  // In table order: each button is held to the limits against the ones already settled; one
  // that still touches them goes back to its own default place.
  for (int i = 0; i < count(); ++i) {
    float size = std::clamp(places_[i].size, limits.minSize, TouchLimits::kMaxSize);
    const float h = size / 2;
    Vec2 c = centre(i, screen);
    c = {std::clamp(c.x, h, std::max(h, screen.x - h)), std::clamp(c.y, h, std::max(h, screen.y - h))};
    if (!clear(i, {c, size}, limits, i)) {
      c = defaults.centre(i, screen);
      size = std::max(limits.minSize, std::min(size, defaults.places_[i].size));
      if (!clear(i, {c, size}, limits, i)) gaveUp = true;
    }
    places_[i].size = size;
    if (c != centre(i, screen)) placeAt(i, c, screen);
  }
  // Nothing of the layout fits on this screen: the defaults, grown to the size floor, are the
  // best left (a screen so small that even they touch keeps them touching).
  if (gaveUp) {
    *this = defaults;
    for (TouchPlace& p : places_) p.size = std::clamp(p.size, limits.minSize, TouchLimits::kMaxSize);
  }
  std::vector<std::string> changed;
  for (int i = 0; i < count(); ++i) {
    const TouchPlace &a = places_[i], &b = original.places_[i];
    if (a.size != b.size || a.anchor != b.anchor || a.offset != b.offset) changed.push_back(kDefs[i].name);
  }
  return changed;
}

}  // namespace game
