/*
 * Carries a stage request from start-up into GameManager: Prepare leaves it with the engine as a
 * service, and apply writes it once.
 */
#include "game/stage/StageLaunch.h"

#include <algorithm>
#include <memory>

#include "engine/app/Engine.h"
#include "game/state/GameManager.h"

namespace game {

void StageLaunch::apply() {
  if (!pending_) return;
  pending_ = false;
  GameManager::stage = stage_;
  GameManager::isHard = hard_;
  // Ten stages to a region: 10 gives 1, 11 gives 2, 60 gives 6. Endless stage 61 would give 7, so
  // it is held at 6.
  GameManager::map = stage_ > GameManager::kStageCount ? 6 : (stage_ - 1) / 10 + 1;
  GameManager::Tutorial = std::max(GameManager::Tutorial, 10);
  if (weapon_ >= 0 && weapon_ < GameManager::kWeaponCount) {
    GameManager::indexVukhi = weapon_;
    // Owned at level 0 when it was not, so no table is read at -1.
    int& level = GameManager::levelUpgrade[static_cast<size_t>(weapon_)];
    level = std::max(level, 0);
  }
}

void StageLaunch::Prepare(ink::Engine& engine, int stage, bool hard, int weapon) {
  if (stage <= 0) return;
  auto& launch = engine.own(std::make_unique<StageLaunch>(stage, hard, weapon));
  engine.world.setService<StageLaunch>(&launch);
}

}  // namespace game
