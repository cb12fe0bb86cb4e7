// The items tab (potions and the coin dog) and the gold tab (coins for a
// video).
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Button.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TextMesh.h"
#include "game/scenes/ShopScene.h"
#include "game/shop/BtnAdsShop.h"
#include "game/shop/BtnBuyItem.h"
#include "game/shop/ShopController.h"
#include "game/text/TextBuilders.h"
#include "game/ui/WorldWidgets.h"

namespace game::shopscene {

using namespace ink;
using namespace ui::world;

namespace {

// Lays out the items tab as three cards side by side and the gold tab as one large card. A card is
// itself a list entry, so touching it selects it, and on an item card three smaller buttons lead
// to the dialog, to an immediate purchase or to a video. Fixed texts are set once here, while
// counts, video progress and the coin amount are left to the controller through the pointers
// stored in it. Both builders expect a controller whose item tables are already filled.
constexpr const char* kItemNames[ShopController::kItems] = {"shop.item.0", "shop.item.1", "shop.item.2"};
constexpr const char* kItemLines[ShopController::kItems] = {"shop.itemLine.0", "shop.itemLine.1", "shop.itemLine.2"};
// Cards stand 4.3 apart, so this width leaves a 0.4 gap and the three together span -6.25 to 6.25.
constexpr float kCardWidth = 3.9f;
constexpr float kCardHeight = 6.6f;

void buildItemCard(World& w, ShopController& shop, CompRef<ShopController> ref, GameObject& tab, int i) {
  // The centres come out at -4.3, 0 and 4.3 for i = 0, 1 and 2. Vertically a card spans -3.85 to
  // 2.75, which keeps it below the top bar's edge at 3.7.
  GameObject& card = listEntry(w, "itemRow" + std::to_string(i), &tab, {-4.3f + 4.3f * i, -0.55f, 0},
                               {kCardWidth, kCardHeight}, i, ref, &ShopController::onClickItemList);
  // The buy button's handler keeps this reference, not the card's address, so it can tell whether
  // the card still exists.
  ObjectRef cardRef(card);
  Panel(card, {kCardWidth, kCardHeight}, kParchment, kBar, 20);
  SpriteNode(w, "slot", &card, {0, 1.85f, 0}, "ui/slot", {1.9f, 1.9f}, 21);
  SpriteNode(w, "icon", &card, {0, 1.85f, 0}, shop.imageItem[i], {1.6f, 1.6f}, 22);
  Localize(Text(w, "name", &card, {0, 0.45f, 0}, "", 0.34f, kInk, 22), kItemNames[i], {kCardWidth - 0.4f, 0});
  Localize(Text(w, "line", &card, {0, -0.05f, 0}, "", 0.22f, kInk, 22), kItemLines[i], {kCardWidth - 0.4f, 0});

  GameObject& price = SpriteNode(w, "price", &card, {0, -0.95f, 0}, "ui/price_tag", {2.0f, 0.75f}, 22);
  // The price is copied from the table once, and no pointer to this text is kept, so a later
  // change to the table would not appear on the card.
  Text(w, "value", &price, {0.25f, -0.1f, 0}, shop.numberPriceItem[i], 0.3f, kInk, 23);
  // Items 0 and 1 can be held in number and get a counter; the last one is owned or not and gets a
  // mark instead.
  if (i < 2) {
    // How many the player holds, refreshed by the shop every frame.
    GameObject& held = SpriteNode(w, "held", &card, {1.25f, 2.65f, 0}, "ui/level_badge", {0.7f, 0.7f}, 23);
    auto& count = Text(w, i == 0 ? "texhMeshHealth" : "texhMeshHealthMax", &held, {0, -0.1f, 0}, "0", 0.3f, kCream, 24);
    (i == 0 ? shop.texhMeshHealth : shop.texhMeshHealthMax) = &count;
  } else {
    shop.DogPrice = &price;
    // The mark stands exactly where the price tag does, so the two should not show together. It
    // starts hidden, and the controller holds both, as Dog and DogPrice.
    GameObject& owned = SpriteNode(w, "Dog", &card, {0, -0.95f, 0}, "ui/equipped", {0.7f, 0.7f}, 23);
    Localize(Text(w, "label", &owned, {0, -0.62f, 0}, "", 0.28f, kInk, 23), "shop.owned", {2.0f, 0});
    owned.SetActive(false);
    shop.Dog = &owned;
  }

  // The card's buy button opens the confirmation dialog for this card.
  GameObject& buy = Button(w, "btnBuyItem" + std::to_string(i), &card, {-0.95f, -2.05f, 0}, "ui/button_small_green",
                           {1.7f, 0.8f}, 22, [ref, cardRef] {
                             ShopController* s = ref.get();
                             GameObject* c = cardRef.get();
                             if (!s || !c) return;
                             // The card is selected first, as a touch on the card itself would do,
                             // so the dialog is opened with this card as the current one.
                             s->onClickItemList(*c);
                             s->OnclickBuyItem(*c);
                           });
  Localize(Text(w, "label", &buy, {0, -0.08f, 0}, "", 0.32f, kCream, 23), "shop.buy", {1.5f, 0});

  GameObject& quick = buyButton(w, "btnBuyHealth" + std::to_string(i), &card, {0.95f, -2.05f, 0},
                                "ui/button_small_orange", {1.7f, 0.8f}, 22, ref, i, &BtnBuyItem::ClickBuyHealth);
  // Three ways to one item, each saying how it pays: BUY opens the item's dialog, the coin
  // button buys one at once, the video button counts the videos toward a free one.
  SpriteNode(w, "coin", &quick, {-0.45f, 0.02f, 0}, "ui/coin_icon", {0.4f, 0.4f}, 23);
  TextMesh& quickLabel = Text(w, "label", &quick, {0.22f, -0.08f, 0}, "+1", 0.34f, kCream, 23);
  // "+1" suits the potions, which add up; the dog is got once, so its label is replaced by a word.
  if (i >= 2) Localize(quickLabel, "shop.get", {0.95f, 0});

  GameObject& ads = adsButton(w, "btnAdsItem" + std::to_string(i), &card, {0, -2.95f, 0}, "ui/button_small_blue",
                              {2.6f, 0.8f}, 22, ref, i, &BtnAdsShop::ShowAdsItem);
  SpriteNode(w, "video", &ads, {-0.85f, 0.02f, 0}, "ui/icon_video", {0.5f, 0.5f}, 23);
  Localize(Text(w, "free", &ads, {-0.1f, -0.09f, 0}, "", 0.26f, kCream, 23), "shop.free", {0.9f, 0});
  // The text starts empty and is reached by item index, the same index the advert button carries
  // as its id.
  shop.txtAdsItem[i] = &Text(w, "txtAdsItem", &ads, {0.72f, -0.1f, 0}, "", 0.28f, kCream, 23);
  shop.btnAdsItem[i] = &ads;
}

}  // namespace

void buildItemTab(World& w, ShopController& shop, GameObject& tab) {
  CompRef<ShopController> ref(&shop);
  // A fourth item would need more than a larger kItems: the name and line tables would end in null
  // pointers, the card would be centred at 8.6, and its branch would overwrite the Dog and
  // DogPrice pointers.
  for (int i = 0; i < ShopController::kItems; ++i) buildItemCard(w, shop, ref, tab, i);
}

void buildGoldTab(World& w, ShopController& shop, GameObject& tab) {
  CompRef<ShopController> ref(&shop);
  // The entry's index is -1 because this card stands for no weapon or item; onClickGoldList must
  // not use it to look into a table.
  GameObject& entry =
      listEntry(w, "goldVideo", &tab, {0, -0.4f, 0}, {6.0f, 6.0f}, -1, ref, &ShopController::onClickGoldList);
  Panel(entry, {6.0f, 6.0f}, kParchment, kBar, 20);
  Localize(Text(w, "title", &entry, {0, 2.3f, 0}, "", 0.5f, kInk, 22), "shop.freeCoins", {5.4f, 0});
  SpriteNode(w, "chest", &entry, {0, 0.75f, 0}, "ui/gold_chest", {2.6f, 2.2f}, 22);
  GameObject& amount = SpriteNode(w, "amount", &entry, {0, -0.9f, 0}, "ui/counter_bg", {3.0f, 0.8f}, 22);
  SpriteNode(w, "coin", &amount, {-1.1f, 0, 0}, "ui/coin_icon", {0.6f, 0.6f}, 23);
  shop._txtCoinAdsShop = &Text(w, "_txtCoinAdsShop", &amount, {0.2f, -0.15f, 0}, "", 0.42f, kGold, 24);
  // This is a plain sprite without a handler of its own. The whole 6 by 6 entry takes the touch,
  // so pressing anywhere on the card does the same as pressing the drawn button.
  GameObject& watch = SpriteNode(w, "watch", &entry, {0, -2.1f, 0}, "ui/button_blue", {3.2f, 1.0f}, 22);
  SpriteNode(w, "video", &watch, {-0.95f, 0.03f, 0}, "ui/icon_video", {0.55f, 0.55f}, 23);
  Localize(Text(w, "label", &watch, {0.3f, -0.1f, 0}, "", 0.36f, kCream, 23), "shop.watch", {2.0f, 0});
}

}  // namespace game::shopscene
