#pragma once
// `HandMoveTut`: a tutorial hand that slides toward a point, over and over.
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"

namespace game {

class HandMoveTut : public ink::Behaviour {
 public:
  ink::ObjectRef posMove;  // the point the hand slides to
  float seconds = 0.8f;    // s per slide

  void Start() override;
  const char* typeName() const override { return "HandMoveTut"; }
};

}  // namespace game
