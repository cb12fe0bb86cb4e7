#include "game/frontend/WindowsStage.h"

#include "engine/core/World.h"
#include "game/state/GameManager.h"
#include "game/ui/FrontendUi.h"
#include "game/ui/LockedLook.h"

namespace game {

int WindowsStage::unlockedStage() const { return GameManager::key_stage; }

void WindowsStage::setUpExtra() {
  // While the tutorial leads to a stage, the map's gift offer stays out of reach.
  if (GameManager::Tutorial == 0 || GameManager::Tutorial == 2) ui::SetLocked(world().find("Gift", true), true);
}

}  // namespace game
