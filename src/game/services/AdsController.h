#pragma once
// `AdsController`: a leftover advert hook some scenes carry; nothing depends on it.
#include "engine/core/Behaviour.h"

namespace game {

class AdsController : public ink::Behaviour {
 public:
  void ShowAds() {}
  const char* typeName() const override { return "AdsController"; }
};

}  // namespace game
