#include "game/enemies/FireballFlight.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SpriteRenderer.h"

namespace game {

void FireballFlight::LateUpdate() {
  turnFlame();
  const ink::Vec3 at = gameObject().position();
  if (landed || at.y > floorY) return;
  landed = true;
  // Nothing under the line is seen: the trail stops there and the splash marks the spot.
  if (auto* trail = gameObject().GetComponentInChildren<ink::ParticleSystem>()) trail->stopEmitting();
  ink::tryInstantiate(world(), splash, {at.x, floorY, 0});
}

void FireballFlight::turnFlame() {
  auto* rb = gameObject().GetComponent<ink::Rigidbody2D>();
  auto* flame = gameObject().GetComponentInChildren<ink::SpriteRenderer>();
  if (!rb || !flame || &flame->gameObject() == &gameObject()) return;
  const ink::Vec2 v = rb->velocity();
  if (v.x * v.x + v.y * v.y < 1e-4f) return;  // at rest it keeps its last heading (hidden before any)
  // The sprite's ball of fire is ahead of its centre, the tail behind: put the ball on the body.
  const float a = std::atan2(v.y, v.x);
  ink::GameObject& o = flame->gameObject();
  o.setLocalRotation(a * 57.2957795f);
  o.setLocalPosition({-headAhead * std::cos(a), -headAhead * std::sin(a), 0});
  flame->visible = true;
}

}  // namespace game
