#pragma once
// `GoldController`: a dropped coin (tag "Coin"). It pops out of the body, lies on the stage,
// blinks from 5 s and vanishes at 8 s. Collectors set `isMagnet` and `_value`; the coin then
// flies to the HUD counter tagged "TotalGold", homing every frame, and is credited once.
//
// Shared contract: the fighter and the dog set `isMagnet` and `_value`.
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"

namespace game {

class GoldController : public ink::Behaviour {
 public:
  static constexpr float kLife = 8.0f;        // s until it vanishes, touched or not
  static constexpr float kBlinkFrom = 5.0f;   // s
  static constexpr float kBlinkEvery = 0.5f;  // s
  static constexpr float kDimFor = 0.2f;      // s at alpha 0.6

  ink::ObjectRef TotalGold;  // the counter tagged "TotalGold", looked up while flying
  bool isMagnet = false;     // set by a collector: fly to the counter
  int _value = 0;            // coins this coin is worth, set by the collector

  bool credited() const { return credited_; }

  void CoinSapMat();
  void CoinMoveFinish();

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void OnTriggerEnter2D(ink::GameObject& other) override;
  const char* typeName() const override { return "GoldController"; }

 private:
  void CoinFly();
  ink::Routine CoinNhapNhay();
  bool credited_ = false;
  bool flying_ = false;  // the body has been handed to the moves
  // While it flies the coin is drawn by this copy in the counter's screen space, so that it
  // passes over the HUD on its way to the counter.
  void showOverHud();
  ink::ObjectRef overHud_;
};

}  // namespace game
