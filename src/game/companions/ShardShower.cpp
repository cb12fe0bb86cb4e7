#include "game/companions/ShardShower.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/scene/Camera.h"

namespace game {
namespace {
constexpr float kAboveView = 0.7f;   // units over the view's top edge: a clump starts out of sight
constexpr float kSideMargin = 0.4f;  // units kept from the view's sides
}  // namespace

void ShardShower::Start() {
  auto* templates = world().service<ink::Templates>();
  if (!templates || clumps <= 0 || !templates->knows(shards)) return;
  const ink::Vec3 at = gameObject().position();
  float left = at.x - spread, right = at.x + spread;
  float top = at.y + 2 * ink::Camera{}.halfHeight;
  if (const auto* camera = world().service<ink::Camera>()) {
    top = camera->position.y + camera->halfHeight;
    const float half = std::max(0.0f, camera->worldWidth() / 2 - kSideMargin);
    left = std::clamp(left, camera->position.x - half, camera->position.x + half);
    right = std::clamp(right, camera->position.x - half, camera->position.x + half);
  }
  // One clump in each of `clumps` equal bands, somewhere in its middle: even cover, no two together.
  const float band = (right - left) / static_cast<float>(clumps);
  ink::Random& random = world().random();
  for (int i = 0; i < clumps; ++i) {
    const float x = left + band * (static_cast<float>(i) + random.range(0.2f, 0.8f));
    const float y = top + kAboveView + random.range(0.0f, stagger);
    templates->instantiate(shards, {x, y, at.z});
  }
}

}  // namespace game
