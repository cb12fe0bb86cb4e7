#pragma once
// A hash of the game's state after a logic step: every live object's name, switch, position,
// rotation, scale, body velocity and animation (name and time), the random streams and game
// time, plus what the game adds (health, saved values). Replays compare it every second of
// game time; per-root hashes name the objects that differ.
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace ink {

class GameObject;
class World;

// FNV-1a, 64 bits, over the exact bytes it is given (floats by their bits).
class StateHasher {
 public:
  void bytes(const void* data, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i) value_ = (value_ ^ p[i]) * 0x100000001B3ull;
  }
  template <class T>
  void add(const T& v) {
    static_assert(std::is_trivially_copyable_v<T>);
    bytes(&v, sizeof v);
  }
  void add(std::string_view s) {
    add(s.size());
    bytes(s.data(), s.size());
  }
  uint64_t value() const { return value_; }

 private:
  uint64_t value_ = 0xCBF29CE484222325ull;
};

// One root object's subtree hash, under "name#k" (k counts earlier roots of that name).
struct ObjectHash {
  std::string key;
  uint32_t hash = 0;
};

struct StateHashResult {
  uint64_t hash = 0;
  std::vector<ObjectHash> objects;
};

// A world service: the game adds what the engine cannot see.
class StateHash {
 public:
  using ObjectPart = std::function<void(const GameObject&, StateHasher&)>;
  using GlobalPart = std::function<void(StateHasher&)>;
  void addObjectPart(ObjectPart part) { objectParts_.push_back(std::move(part)); }
  void addGlobalPart(GlobalPart part) { globalParts_.push_back(std::move(part)); }
  // Subtrees that are no part of the game's state (a platform's own screens) are left out.
  void addSkip(std::function<bool(const GameObject&)> skip) { skips_.push_back(std::move(skip)); }
  StateHashResult compute(World& world) const;

 private:
  void hashTree(const GameObject& obj, StateHasher& h) const;
  std::vector<ObjectPart> objectParts_;
  std::vector<GlobalPart> globalParts_;
  std::vector<std::function<bool(const GameObject&)>> skips_;
};

}  // namespace ink
