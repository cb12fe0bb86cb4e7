/*
 * Keeps two tables indexed by layer number, the names and a row of bits for what each layer
 * collides with, plus a revision counter. Later changes to either table raise the counter, and
 * PhysicsWorld compares it before a step to decide whether a body's fixture filters must be
 * refreshed.
 */
#include "engine/physics/PhysicsLayers.h"

namespace ink {

PhysicsLayers::PhysicsLayers() {
  matrix_.fill(kAll);
  names_[0] = "Default";
}

int PhysicsLayers::define(const std::string& name) {
  int existing = index(name);
  if (existing >= 0) return existing;
  for (int i = 0; i < kCount; ++i)
    if (names_[i].empty()) {
      names_[i] = name;
      ++revision_;
      return i;
    }
  return -1;
}

bool PhysicsLayers::define(const std::string& name, int idx) {
  if (idx < 0 || idx >= kCount || name.empty()) return false;
  int existing = index(name);
  // A name sits at one index at most: moving "Enemy" from 3 to 5 empties slot 3, which
  // define(name) may hand out again.
  if (existing >= 0 && existing != idx) names_[existing].clear();
  names_[idx] = name;
  ++revision_;
  return true;
}

int PhysicsLayers::index(const std::string& name) const {
  if (name.empty()) return -1;
  for (int i = 0; i < kCount; ++i)
    if (names_[i] == name) return i;
  return -1;
}

const std::string& PhysicsLayers::name(int idx) const {
  static const std::string kNone;
  return idx >= 0 && idx < kCount ? names_[idx] : kNone;
}

uint32_t PhysicsLayers::mask(std::initializer_list<std::string> names) const {
  uint32_t m = 0;
  for (const auto& n : names) m |= bit(index(n));
  return m;
}

void PhysicsLayers::setCollide(int a, int b, bool collide) {
  if (a < 0 || a >= kCount || b < 0 || b >= kCount) return;
  // Templates state their rules every time they build; only a real change makes every body
  // re-read its filters.
  if (collides(a, b) == collide && collides(b, a) == collide) return;
  // Both rows change together to keep the matrix symmetric: turning off 1 and 2 takes row 1 from
  // 0xFFFF to 0xFFFB and row 2 to 0xFFFD.
  if (collide) {
    matrix_[a] |= bit(b);
    matrix_[b] |= bit(a);
  } else {
    matrix_[a] &= ~bit(b);
    matrix_[b] &= ~bit(a);
  }
  ++revision_;
}

bool PhysicsLayers::collides(int a, int b) const {
  if (a < 0 || a >= kCount || b < 0 || b >= kCount) return false;
  return (matrix_[a] & bit(b)) != 0;
}

uint32_t PhysicsLayers::collisionMask(int layer) const { return layer >= 0 && layer < kCount ? matrix_[layer] : 0u; }

}  // namespace ink
