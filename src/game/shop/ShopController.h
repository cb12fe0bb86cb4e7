#pragma once
// `ShopController`: the "shop" scene. Three tabs (weapons, items, gold): the
// weapon catalogue with buying, equipping, upgrading and the demo figure;
// potions and the coin dog; the advert offers and the not-enough-coins dialog;
// the shop's steps of the first-run tutorial. Its numeric and text tables are
// built in the constructor and never change; the scene wires every reference
// below.
#include <array>
#include <functional>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/math/Vec2.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TextMesh.h"
#include "game/services/AdRewardReceivers.h"

namespace game {

class DialogGoToShop;

class ShopController : public ink::Behaviour, public GoldVideoReceiver {
 public:
  static constexpr int kWeapons = 10;
  static constexpr int kLevels = 6;  // upgrade levels 0..5
  static constexpr int kItems = 3;   // 0 small potion, 1 big potion, 2 coin dog
  static constexpr int kTabs = 3;    // 0 weapons, 1 items, 2 gold
  static constexpr int kHands = 7;
  static constexpr int kLockNames = 11;
  // The dialogs that move: on screen at the origin, parked just above the view.
  static constexpr ink::Vec3 kShownAt{0, 0, 0};
  static constexpr ink::Vec3 kParkedAt{0, 10, 0};
  // Offset of the demo figure from the demo table (world units).
  static constexpr ink::Vec3 kDemoOffset{0.65f, -1.5f, 0};
  static constexpr const char* kMaxLevelToast = "toast.maxLevel";  // string key; in the device's language

  ShopController();

  // --- Catalogue (built in the constructor) ---
  // Per weapon: entry 0 buy price, entry L+1 cost of level L -> L+1, entry 6 is
  // 0.
  std::array<std::array<int, 7>, kWeapons> numberUpgradeWeapon{};
  std::array<std::array<std::string, kLevels>, kWeapons> SpriteWeapon;  // picture per level
  std::array<std::array<std::string, kLevels>, kWeapons> damageVukhi;   // damage label per level
  std::array<std::string, 5> DesUpgrade;                                // bare-fist bonus line of levels 1..5
  std::array<std::string, 9> DesUpgrade1;                               // upgrade titles of weapons 1..9
  std::array<std::string, 3> AnimationName;                             // "idle", "skill1", "skill2"
  std::array<ink::Vec3, kWeapons> posWeapon{};                          // equipped marker per row (list-local units)
  std::array<std::string, kLockNames> GameobjectName;                   // objects the tutorial locks
  // Items (index = item row).
  std::array<std::string, kItems> imageItem;
  std::array<std::string, kItems> numberPriceItem;
  std::array<int, kItems> numberPriceItemInt{};
  std::array<std::string, kItems> DesPriceItem;
  // Videos needed per weapon and per item.
  std::array<int, kWeapons> countAdsWeapon{};
  std::array<int, kItems> countAdsItem{};

  // --- Screen state ---
  int id = 0;                                                    // selected weapon
  bool isClickDemo = false;                                      // a demo move is playing
  std::string currentAnimationName;                              // last demo move played ("" = none yet)
  ink::ObjectRef currentDemoStick;                               // the demo figure on the table
  ink::CompRef<ink::anim::SkeletonAnimation> skeletonAnimation;  // its animator during a demo move
  int indexbtnSHop = 0;                                          // open tab
  int tutorialShop = 0;                                          // the shop's own tutorial sub-step (not saved)
  int c = 0;                                                     // selected item row

  // --- Scene bindings: weapon rows 0..9 ---
  std::array<ink::ObjectRef, kWeapons> WeaponUp, WeaponDown, Lockkhoa, SpriteMax, CoinMax, UpgradeAnimation,
      btnUpgrades;
  std::array<ink::CompRef<ink::TextMesh>, kWeapons> lvVukhi, damageweapon, texhMeshCoinUpgrade;
  std::array<ink::CompRef<ink::SpriteRenderer>, kWeapons - 1> imgWeapon;  // weapons 1..9
  ink::ObjectRef EquipOneWeapon, btnQuipWeapon, DemoTable;
  std::array<std::string, kWeapons> Sticks;  // demo figure template per weapon
  std::array<ink::ObjectRef, kTabs> systemAllShop, btnAllShopON, btnAllShopOFF;
  std::array<ink::ObjectRef, kHands> HandTutorial;
  ink::CompRef<ink::TextMesh> texhMeshTotalCoin, texhMeshHealth, texhMeshHealthMax, txtDesPunch;
  ink::CompRef<DialogGoToShop> dialogEnoughGold;
  // Upgrade dialog.
  ink::ObjectRef SystemUpgrade;
  ink::CompRef<ink::SpriteRenderer> ImageUpgradeNow, ImageUpgradeNext;
  ink::CompRef<ink::TextMesh> texhMeshCoinUpgradeInDialog, texhMeshNow, texhMeshNext, texhMeshDesUpgrade;
  // Item dialog and the dog entry.
  ink::ObjectRef SystemItem;
  ink::CompRef<ink::TextMesh> priceItemInDialog, DesItemInDialog;
  ink::CompRef<ink::SpriteRenderer> ImageBuyItem;
  ink::ObjectRef Dog, DogPrice;  // owned mark and price tag of the dog
  // Advert offers.
  std::array<ink::ObjectRef, kWeapons> btnAds;
  std::array<ink::CompRef<ink::TextMesh>, kWeapons> txtAdsWeapon;
  std::array<ink::ObjectRef, kItems> btnAdsItem;
  std::array<ink::CompRef<ink::TextMesh>, kItems> txtAdsItem;
  ink::CompRef<ink::TextMesh> _txtCoinAdsShop;

  // --- Weapons ---
  void onClickWeaponList(ink::GameObject& item);
  void EquipMentWeapon();
  void ClickBuyItem(int idItem);
  void OnClickBuy();
  void onClickDemoTable();
  void AnimationComplete(const ink::anim::Animation& entry);
  void OnclickbtnShopWeapon();
  void OnclickbtnItem();
  void OnclickbtnCoin();
  void onClickBack();
  // --- Upgrades and items ---
  void OnClickUpgrade();
  void OnclickUpgradeInDialog();
  void OnclickbtnClose();
  void onClickItemList(ink::GameObject& item);
  void OnclickBuyItem(ink::GameObject& item);
  void ObclickBuyItemInDialog();
  void ClickBuyHealth(int idItem);
  // --- Advert offers ---
  void CheckBtnAds();
  void WatchAdsWeapon(int idWeapon);
  void WatchAdsItem(int idItem);
  void onClickGoldList(ink::GameObject& item);
  void WatchVideoGoldSuccess() override;

  // Template name of the demo figure holding weapon i.
  static std::string StickTemplateName(int i) { return "shop/Stick/" + std::to_string(i); }
  // Coins a gold video pays at the current `key_stage`.
  static int CoinsByStage();
  // The not-enough-coins dialog with the placement its video will use.
  void OpenNotEnoughCoins(const std::string& place);

  void Start() override;
  void Update() override;
  const char* typeName() const override { return "ShopController"; }

 private:
  void SpawnDemoStick();
  void EndDemoMove();
  void ShowRowHighlight();
  void SetTab(int tab);
  void ApplyTutorialLock();
  void SetLocked(const std::string& name, bool locked);
  void SetAllNamesLocked(bool locked, int count = kLockNames);
  void ShowHand(int hand, bool shown);
  bool BuyWeapon(int weapon);  // false when coins are short (the dialog opens)
  void UpgradeFromRow(int weapon);
  void FillUpgradeDialog(int level);
  void BuyItem(int idItem);
  void RequestVideo(const std::string& placement, std::function<void()> onWatched);
  void UnlockWeaponByVideo(int idWeapon);
  void GrantItemVideo(int idItem);
  void ButtonSound();
  static void Save();
  int demoListener_ = -1;  // completion listener registered on the demo figure
};

}  // namespace game
