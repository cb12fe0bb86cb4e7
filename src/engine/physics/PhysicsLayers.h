#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace ink {

// Named physics layers and which pairs of them collide. A GameObject's layer() is an index
// here; a body's fixtures get category bit 1 << layer and the mask of that layer's row.
// Box2D's filter has 16 category bits, so there are 16 layers (0..15); an object whose
// layer is outside that range collides as "Default", which is 0.
class PhysicsLayers {
 public:
  static constexpr int kCount = 16;
  static constexpr uint32_t kAll = 0xFFFFu;

  PhysicsLayers();

  // Gives the name the next free index (or its existing one); -1 when all are taken.
  int define(const std::string& name);
  // Puts the name at a fixed index, replacing what was there; false if out of range.
  bool define(const std::string& name, int index);
  // -1 for unknown names.
  int index(const std::string& name) const;
  // "" for unnamed indices.
  const std::string& name(int index) const;

  static uint32_t bit(int layer) { return layer >= 0 && layer < kCount ? 1u << layer : 0u; }
  // Bits of the named layers; unknown names add nothing.
  uint32_t mask(std::initializer_list<std::string> names) const;
  // Every layer except the named ones (a ray that ignores "Enemy").
  uint32_t allExcept(std::initializer_list<std::string> names) const { return kAll & ~mask(names); }

  void setCollide(int a, int b, bool collide);
  bool collides(int a, int b) const;
  // The layers a body on `layer` collides with.
  uint32_t collisionMask(int layer) const;

  // Bumped on every change (not on a rule stated again), so the physics world knows to refresh its filters.
  uint64_t revision() const { return revision_; }

 private:
  std::array<std::string, kCount> names_;
  std::array<uint32_t, kCount> matrix_;
  uint64_t revision_ = 1;
};

}  // namespace ink
