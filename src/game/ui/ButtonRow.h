#pragma once
// `ButtonRow`: a panel's row of buttons kept centred. Whichever of them are shown stand
// evenly spaced around the row's middle, so a button that goes (the reward doubled, the
// revive spent, the next stage switched off) leaves no gap at one end.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"

namespace game::ui {

class ButtonRow : public ink::Behaviour {
 public:
  std::vector<ink::ObjectRef> buttons;  // left to right; children of the row's object
  float spacing = 160.0f;               // units between neighbouring centres; default 160

  void LateUpdate() override { arrange(); }
  void arrange();
  const char* typeName() const override { return "ButtonRow"; }
};

}  // namespace game::ui
