#pragma once
// How boss 4's fireball is seen: its flame turned along the way it flies, so a ball falling to
// the lower left looks like it, and a splash of fire where it goes through the floor line (its
// RenderClip hides it under there). Looks only: the ball flies and hurts by its own rules.
#include <string>

#include "engine/core/Behaviour.h"
#include "game/art/ArtTemplates.h"

namespace game {

class FireballFlight : public ink::Behaviour {
 public:
  float floorY = kFloorY;  // world y of the line the ball goes into
  float headAhead = 0.3f;  // units from the flame sprite's centre forward to the ball of fire
  std::string splash;      // template put where the ball meets the line; "" for none
  bool landed = false;     // it has reached the line

  void LateUpdate() override;
  const char* typeName() const override { return "FireballFlight"; }

 private:
  void turnFlame();
};

}  // namespace game
