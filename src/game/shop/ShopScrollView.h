#pragma once
// The weapon list's scroll bar: its arrows move the list by a few rows. Locked
// (its touch collider off), the arrows do nothing either.
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"

namespace game {

class ShopScrollView : public ink::Behaviour {
 public:
  ink::ObjectRef content;                     // the list that moves
  ink::ObjectRef thumb;                       // the bar's position mark
  float baseY = 0.0f;                         // content's local y at the top of the list
  float range = 0.0f;                         // how far the content can move up (world units)
  float stepSize = 1.0f;                      // world units per arrow touch
  float trackTop = 0.0f, trackBottom = 0.0f;  // thumb travel, local y

  void Scroll(int direction);  // +1 further down the list, -1 back up
  bool locked() const;
  float offset() const { return offset_; }
  void LateUpdate() override;
  const char* typeName() const override { return "ShopScrollView"; }

 private:
  float offset_ = 0.0f;  // target offset 0..range
  float shown_ = 0.0f;   // offset shown now, easing toward the target
};

}  // namespace game
