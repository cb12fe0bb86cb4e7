#pragma once
// What both gift panels share: on their first frame they draw the gift (coins or potions, an
// even chance) and show its picture; each time they are shown, the no-thanks button waits
// 2 s before it appears. The draw is kept for as long as the panel lives.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/scene/TextMesh.h"

namespace game {

class GiftOffer : public ink::Behaviour {
 public:
  static constexpr float kNoThanksDelay = 2.0f;  // seconds, scaled game time

  std::vector<ink::ObjectRef> bonus;         // 0 the coin picture, 1..4 the potion pictures
  ink::CompRef<ink::TextMesh> texhMeshcoin;  // amount of the coin gift
  int randomMau = -1;                        // the draw: 1 potions, 0 coins; -1 before set-up
  ink::ObjectRef _btnNothanks;               // appears kNoThanksDelay after the panel is shown

  void OnEnable() override;
  void Start() override;
  ink::Routine ActiveNoThank();
};

}  // namespace game
