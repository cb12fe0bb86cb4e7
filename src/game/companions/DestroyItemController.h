#pragma once
// `DestroyItemController`: the limited life of a dropped buff pickup ("Attack" / "Defense"):
// it blinks from 7 s and vanishes at 10 s unless the fighter takes it first.
#include "engine/core/Behaviour.h"

namespace game {

class DestroyItemController : public ink::Behaviour {
 public:
  static constexpr float kLife = 10.0f;      // s
  static constexpr float kBlinkFrom = 7.0f;  // s

  void ItemSapMat();

  void Start() override;
  const char* typeName() const override { return "DestroyItemController"; }

 private:
  ink::Routine ItemNhapNhay();
};

// Dims every sprite of obj to alpha a (white tint): the blink of coins and pickups.
void setItemAlpha(ink::GameObject& obj, float a);

}  // namespace game
