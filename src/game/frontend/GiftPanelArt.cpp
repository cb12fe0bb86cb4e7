#include "game/frontend/GiftPanelArt.h"

#include "engine/core/World.h"
#include "engine/input/Button.h"
#include "engine/input/TouchCollider.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TextMesh.h"
#include "game/frontend/GiftOffer.h"
#include "game/text/TextBuilders.h"
#include "game/ui/FrontendUi.h"
#include "game/ui/Palette.h"

namespace game {

using namespace ink;

namespace {

// Caption under each potion picture (entries 1..4), matching the gift it stands
// for.
constexpr const char* kPotionCaptions[4] = {"gift.potions.2", "gift.potions.3", "gift.bigPotions.2",
                                            "gift.bigPotions.3"};
constexpr const char* kPotionPictures[4] = {"ui/gift_potion_1", "ui/gift_potion_2", "ui/gift_potion_3",
                                            "ui/gift_potion_4"};

// The scroll is drawn a little smaller than its art so that the map's or
// stage's frame shows around it.
constexpr float kPanelScale = 0.8f;

}  // namespace

void BuildGiftPanelArt(GameObject& root, GiftOffer& offer, const GiftPanelLayout& layout) {
  World& w = root.world();
  const int o = layout.order;
  GameObject& art = ui::Node(w, "GiftArt", &root);
  art.setLocalScale({layout.unit * kPanelScale, layout.unit * kPanelScale});

  // The dim layer covers any screen and takes the touches meant for what lies
  // below.
  ui::Dim(w, "GiftDim", &art, {4000, 2400}, 0.6f, {"Overlay", o});

  ui::Sprite(w, "GiftScroll", &art, "ui/panel_medium", {0, -10, 0}, {700, 460}, {"Overlay", o + 1});
  ui::Sprite(w, "GiftRibbon", &art, "ui/panel_header", {0, 215, 0}, {560, 120}, {"Overlay", o + 2});
  KeyedLabel(w, "GiftTitle", &art, "gift.title", {0, 222, 0}, 46, ui::kCream, {"Overlay", o + 3}, {420, 0});

  offer.bonus.clear();
  GameObject& coin =
      ui::Sprite(w, "GiftCoins", &art, "ui/gift_coin", {0, 75, 0}, {260, 195}, {"Overlay", o + 3}).gameObject();
  auto& amount = ui::Label(w, "texhMeshcoin", &coin, "1000", {0, -100, 0}, 44, ui::kGold, {"Overlay", o + 4});
  offer.texhMeshcoin = &amount;
  offer.bonus.emplace_back(coin);
  for (int i = 0; i < 4; ++i) {
    GameObject& pic = ui::Sprite(w, std::string("GiftPotions") + std::to_string(i + 1), &art, kPotionPictures[i],
                                 {0, 75, 0}, {260, 195}, {"Overlay", o + 3})
                          .gameObject();
    KeyedLabel(w, "Caption", &pic, kPotionCaptions[i], {0, -100, 0}, 36, ui::kCream, {"Overlay", o + 4}, {420, 0});
    offer.bonus.emplace_back(pic);
  }
  for (ObjectRef& b : offer.bonus) b->SetActive(false);

  GameObject& watch = ui::Button(w, "btn-" + layout.prefix + "-video", &art, "ui/button_green", {0, -105, 0},
                                 {300, 104}, {"Overlay", o + 3}, layout.onWatch);
  ui::Sprite(w, "VideoIcon", &watch, "ui/icon_video", {-80, 4, 0}, {56, 56}, {"Overlay", o + 4});
  KeyedLabel(w, "ClaimText", &watch, "gift.claim", {30, 4, 0}, 42, ui::kCream, {"Overlay", o + 4}, {190, 0});

  GameObject& nothanks = ui::Node(w, "btn-" + layout.prefix + "-nothanks", &art, {0, -183, 0});
  // A bare text has no sprite to be picked by: it outranks the dim layer
  // instead.
  nothanks.AddComponent<TouchCollider>(Vec2{260, 54}).priority = 1;
  auto& nb = nothanks.AddComponent<ink::Button>();
  nb.onClick = layout.onNothanks;
  auto& nt = KeyedLabel(w, "NoThanksText", &nothanks, "gift.noThanks", {}, 32, ui::palette::kNoThanks,
                        {"Overlay", o + 4}, {260, 0}, "body");
  nt.style.outlineWidth = 0;
  nt.style.shadow = Color::clear();
  offer._btnNothanks = nothanks;
  nothanks.SetActive(false);
}

}  // namespace game
