#pragma once
// `EffectOfsystemWinLose`: a result panel's opening, its centre tab and
// contents growing to full height on unscaled time (the win panel may open
// during the win's slow motion).
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"

namespace game {

class EffectOfsystemWinLose : public ink::Behaviour {
 public:
  ink::ObjectRef tab_center;    // the panel's centre tab (with a sprite), starts flat
  ink::ObjectRef inTab_center;  // what sits in that tab, starts flat
  float openSeconds = 0.75f;    // s of real time

  void OnEnable() override;
  const char* typeName() const override { return "EffectOfsystemWinLose"; }
};

}  // namespace game
