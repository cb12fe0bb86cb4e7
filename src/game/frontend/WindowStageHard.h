#pragma once
// `WindowStageHard`: the stage window of the hard series, with a gift button of its own that
// grows in when the window is first set up.
#include "game/frontend/StageWindow.h"

namespace game {

class WindowStageHard : public StageWindow {
 public:
  ink::ObjectRef GiftCode;    // the window's gift button
  ink::ObjectRef systemGift;  // the window's gift panel

  const char* typeName() const override { return "WindowStageHard"; }
  std::string backButtonName() const override { return "btn-back-hard"; }
  std::string stageButtonName(int stageNumber) const override {
    return "btn-stage-hard-" + std::to_string(stageNumber);
  }

  void OnclickGiftCode();
  void OnclickWatchVideo();
  void OnclickNothank();

 protected:
  int unlockedStage() const override;
  void setUpExtra() override;
};

}  // namespace game
