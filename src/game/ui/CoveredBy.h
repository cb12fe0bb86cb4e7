#pragma once
// `CoveredBy`: a piece of the HUD that steps out of sight while a panel that would frame it
// is up (the stage caption peeking over the PAUSED banner). Only its look changes, through
// its "covered" opacity factor.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"

namespace game::ui {

class CoveredBy : public ink::Behaviour {
 public:
  static constexpr const char* kFactor = "covered";  // the opacity factor this owns
  std::vector<ink::ObjectRef> panels;                // any of them shown hides this object

  void LateUpdate() override;
  const char* typeName() const override { return "CoveredBy"; }
};

}  // namespace game::ui
