#pragma once
// `GiftControllerGamePlay`: the gift panel the win panel of a stage opens after some wins.
// Watching the video ("back_gift") grants the gift through the completion callback.
#include "game/frontend/GiftOffer.h"

namespace game {

class GiftControllerGamePlay : public GiftOffer {
 public:
  const char* typeName() const override { return "GiftControllerGamePlay"; }
  void OnclickWatchVideo();
  void OnclickNothank();
};

}  // namespace game
