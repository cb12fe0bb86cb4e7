#pragma once
// Scenes that take advert rewards routed by placement name implement one of these next to
// their behaviour base: `GamePlayController` (win_x2), `ShopController` (shop_gold,
// gold_weapon, gold_item) and `MapController` (main_gift, back_gift). The advert facade finds
// the live object of the current scene that carries one.
namespace game {

class X2RewardReceiver {
 public:
  virtual ~X2RewardReceiver() = default;
  virtual void X2RewardSuccessful() = 0;
};

class GoldVideoReceiver {
 public:
  virtual ~GoldVideoReceiver() = default;
  virtual void WatchVideoGoldSuccess() = 0;
};

class GiftVideoReceiver {
 public:
  virtual ~GiftVideoReceiver() = default;
  virtual void WatchvideoGiftSuccess() = 0;
};

}  // namespace game
