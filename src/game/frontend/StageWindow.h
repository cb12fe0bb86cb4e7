#pragma once
// What the two stage windows share: on their first frame the stages up to the unlocked one
// become touchable (the rest keep their grey cover) and the unlocked one is highlighted; each
// time a window is shown it slides in and unfolds its title, then shows the page of the
// region `GameManager::map`; the return button folds it away again.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/tween/Sequence.h"

namespace game {

class StageWindow : public ink::Behaviour {
 public:
  static constexpr int kRegions = 6;
  static constexpr int kStagesPerRegion = 10;
  static constexpr int kStages = kRegions * kStagesPerRegion;
  static constexpr float kBodyTravel = 6.0f;  // world units the body slides in from and out to

  ink::ObjectRef table_stage;                // the window's body
  ink::ObjectRef tab_center;                 // the title ribbon that unfolds sideways
  std::vector<ink::ObjectRef> stage;         // one page of ten stage buttons per region
  std::vector<ink::ObjectRef> LockStage;     // the 60 stage buttons, in stage order
  std::vector<ink::ObjectRef> ColorStage;    // their grey covers
  std::vector<ink::ObjectRef> EffselectMap;  // their highlights

  void Start() override;
  void OnEnable() override;
  void openCallback(ink::Sequence& sequence);
  void onClickReturn();
  void closeCallback(ink::Sequence& sequence);

  // Button names of this window ("btn-back", "btn-stage-7"; the hard window's carry "-hard").
  virtual std::string backButtonName() const = 0;
  virtual std::string stageButtonName(int stageNumber) const = 0;

 protected:
  // Highest unlocked stage of the window's series.
  virtual int unlockedStage() const = 0;
  // Extra first-frame work of one window.
  virtual void setUpExtra() {}

 private:
  void buttonSound() const;
  void lock(const std::string& name) const;
  ink::Sequence sequence_;
};

}  // namespace game
