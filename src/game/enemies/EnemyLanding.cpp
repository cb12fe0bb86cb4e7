// EnemyController: contacts. A knocked-down enemy bounces on its first landing and stands up
// on the second; the stage edges push it back.
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/enemies/EnemyController.h"

namespace game {

void EnemyController::dust() {
  // A puff where the body hits the ground: the fall is felt.
  ink::tryInstantiate(world(), "fx/Dust", gameObject().position());
}

void EnemyController::OnCollisionEnter2D(ink::GameObject& other) {
  if (isBoss()) return;
  auto* rb = gameObject().GetComponent<ink::Rigidbody2D>();
  if (other.compareTag("Platform") && isNga) {
    if (countNga == 0) {
      const int r = world().random().range(100, 149);
      const float s = leftOfTarget() ? -0.6f : 0.6f;
      if (rb) rb->AddForce({r * s, r * 1.2f});
      ++countNga;
      dust();
    } else {
      isNga = false;
      SetAnim(anim(isComboGroup() ? 5 : 4), false);
      dust();
    }
  } else if (other.compareTag("TheEnd")) {
    if (rb) rb->AddForce({gameObject().position().x < other.position().x ? -200.0f : 200.0f, 0});
  }
}

}  // namespace game
