#pragma once
// `MapController`: the stage map. Shows the regions of the normal or hard series that the
// player has reached, the series switch and the endless entry by progress, opens a region's
// stage window, starts stages, leads the first-run tutorial with hands and locked buttons,
// and offers a gift for a video (by itself after a few stages).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/math/Vec2.h"
#include "engine/scene/TextMesh.h"
#include "game/services/AdRewardReceivers.h"

namespace game {

class SelectItem;

class MapController : public ink::Behaviour, public GiftVideoReceiver {
 public:
  static constexpr float kHandDelay = 1.3f;          // seconds from a region touch to the hand in the window
  static constexpr float kLeaveDelay = 0.2f;         // seconds from the shop or menu touch to the scene change
  static constexpr float kHandAngle = 130.0f;        // degrees a placed hand is turned
  static constexpr const char* kGiftHides = "gift";  // the hand's opacity factor while the gift panel is up
  static constexpr int kAutoGiftPlays = 3;           // stages played before the gift offers itself
  static constexpr int kAutoGiftStage = 4;           // ... and the stage it needs to have reached

  ink::ObjectRef WindowsStage;                // the normal series' stage window
  ink::ObjectRef WindowsStageHard;            // the hard series' stage window
  ink::ObjectRef MapEasy, MapHard;            // the two maps
  std::vector<ink::ObjectRef> MapLevel;       // regions 2..6 of the normal map
  std::vector<ink::ObjectRef> MapLevelHard;   // regions 2..6 of the hard map
  ink::ObjectRef switchMap;                   // the series switch
  ink::ObjectRef Hardtext, Easytext;          // its two labels
  ink::ObjectRef EndlessTong;                 // the endless entry
  ink::ObjectRef Endless;                     // its spinning emblem
  std::string HandTutorial = "HandTutorial";  // template of a tutorial hand
  ink::ObjectRef abc;                         // the hand on screen
  ink::CompRef<ink::TextMesh> texhMeshTotalCoin, texhMeshHealth, texhMeshHealthMax;
  ink::ObjectRef systemGift;  // the gift offer panel
  ink::ObjectRef GiftCode;    // the button that opens it
  bool autoActive = false;    // the panel opened by itself this visit
  int a = 0;                  // the last stage touched

  void Start() override;
  void Update() override;
  const char* typeName() const override { return "MapController"; }

  void onClickMap(const SelectItem& item);
  void onClickMapHard(const SelectItem& item);
  void onClickInGame(const SelectItem& item);
  void OnclickSwitchMap();
  void onClickShop();
  void onClickMenu();
  void LoadShop();
  void LoadMenu();
  void OnclickGiftCode();
  void OnclickWatchVideo();
  void OnclickNothank();
  void WatchvideoGiftSuccess() override;
  void HandHand();
  void HandHand1();

 private:
  void showHardRegions();
  void setUpTutorial();
  // Unlocks the first region (or the shop), locks the other and the menu button, and points there.
  void leadTo(bool shop);
  void placeHand(ink::Vec3 position, float bobToY, float angle = kHandAngle);
  // An upright hand under a stage button, its fingertip on the button's lower rim: the
  // number stays readable and the hand covers only a locked stage of the row below.
  void pointUpAt(const std::string& button, ink::Vec3 fallback, float fallbackBobToY);
  void destroyHand();
  void lock(const std::string& name, bool locked);
  static void buttonSound();
};

}  // namespace game
