#pragma once
#include <cstdint>
#include <functional>

namespace ink {

// Generational handle of a scene object. A slot reused for a new object gets a new
// generation, so an old handle never mistakes the newcomer for the object it meant.
struct ObjectId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 = null handle

  constexpr bool isNull() const { return generation == 0; }
  constexpr bool operator==(const ObjectId&) const = default;
};

}  // namespace ink

template <>
struct std::hash<ink::ObjectId> {
  size_t operator()(const ink::ObjectId& id) const noexcept {
    return (static_cast<size_t>(id.index) << 32) ^ id.generation;
  }
};
