#pragma once
// `GiftController`: the gift panel of the map and of the hard stage window. Its buttons are
// handled by `MapController` and `WindowStageHard`; the grant arrives through the advert
// facade's routing to `MapController::WatchvideoGiftSuccess`.
#include "game/frontend/GiftOffer.h"

namespace game {

class GiftController : public GiftOffer {
 public:
  const char* typeName() const override { return "GiftController"; }
};

}  // namespace game
