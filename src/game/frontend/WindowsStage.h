#pragma once
// `WindowsStage`: the stage window of the normal series, opened by a region of the normal map.
#include "game/frontend/StageWindow.h"

namespace game {

class WindowsStage : public StageWindow {
 public:
  const char* typeName() const override { return "WindowsStage"; }
  std::string backButtonName() const override { return "btn-back"; }
  std::string stageButtonName(int stageNumber) const override { return "btn-stage-" + std::to_string(stageNumber); }

 protected:
  int unlockedStage() const override;
  void setUpExtra() override;
};

}  // namespace game
