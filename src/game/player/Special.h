#pragma once
// `Special`: a marker on the root of every weapon art ("Player/0".."Player/9")
// with the parts the fighter takes from it on its first frame.
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace game {

class Special : public ink::Component {
 public:
  ink::ObjectRef EffSpecial;  // weapon 5's trailing cloud while walking; none elsewhere
  ink::ObjectRef pointAtk;    // muzzle of weapons 6 and 9; none elsewhere

  const char* typeName() const override { return "Special"; }
};

}  // namespace game
