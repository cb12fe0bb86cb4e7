/*
 * Plays the land map by scripted taps on a whole game and checks what is shown, what can be
 * touched and what the taps leave in GameManager. Each test builds its own FrontendGame, which
 * resets the static state, then writes progress such as key_stage and Tutorial before OpenMap so
 * that the scene's set-up sees it. The script runner both taps and advances the engine; results
 * are read through registry names, ui::Touchable and the advert overlay. Tutorial at 10 keeps the
 * lessons out of the way, while 0 to 3 bring them in.
 */
#include <gtest/gtest.h>

#include "engine/input/TouchCollider.h"
#include "engine/tween/Tweens.h"
#include "game/frontend/FrontendGame.h"
#include "game/frontend/GiftRules.h"
#include "game/frontend/MapController.h"
#include "game/ui/FrontendUi.h"

namespace game {
namespace {

using testing::FrontendGame;

// Opens the map and lets its set-up run.
void OpenMap(FrontendGame& g) {
  g.open("SelectMap");
  g.run("frames 2");
}

std::string LastAdvert(FrontendGame& g) {
  // Tells what is on screen at this moment, not what was shown before; an empty result means no
  // advert is up.
  const auto& o = g.services()->adverts->overlay();
  return o.kind == ink::AdvertOverlayState::Kind::None ? "" : o.placement;
}

TEST(MapControllerTest, NewGameShowsOnlyTheFirstLandAndOnlyStageOneStarts) {
  FrontendGame g;
  GameManager::Tutorial = 10;
  OpenMap(g);
  EXPECT_EQ(g.get("MapController.MapLevel"), "inactive,inactive,inactive,inactive,inactive");
  EXPECT_EQ(g.get("MapController.switchMap"), "inactive");
  EXPECT_EQ(g.get("MapController.EndlessTong"), "inactive");
  g.run("tap btn-select-map-1\nwait 1.4");
  EXPECT_EQ(g.get("WindowsStage.stage[0]"), "active");
  for (int s = 1; s <= 10; ++s) {
    SCOPED_TRACE(s);
    EXPECT_EQ(ui::Touchable(g.find("btn-stage-" + std::to_string(s))), s == 1);
    // Button names count from 1 and the window's arrays from 0, so btn-stage-3 goes with
    // ColorStage[2]. ColorStage is active on the locked stages, EffselectMap on the one that can
    // start.
    EXPECT_EQ(g.get("WindowsStage.ColorStage[" + std::to_string(s - 1) + "]"), s == 1 ? "inactive" : "active");
    EXPECT_EQ(g.get("WindowsStage.EffselectMap[" + std::to_string(s - 1) + "]"), s == 1 ? "active" : "inactive");
  }
  // A tap on a locked button must run without a script error and still leave the scene alone.
  std::string out = g.run("tap btn-stage-2\nframes 1");
  EXPECT_EQ(g.scene(), "SelectMap") << out;
  g.run("tap btn-stage-1\nframes 1");
  EXPECT_EQ(g.scene(), "Loading");
  EXPECT_EQ(GameManager::stage, 1);
  EXPECT_EQ(GameManager::map, 1);
  EXPECT_EQ(LastAdvert(g), "");
}

TEST(MapControllerTest, LandsSwitchAndEndlessFollowTheUnlockedStage) {
  struct Case {
    int keyStage;
    const char* levels;
    bool more;  // the switch and, from 21 on, the endless entry
    bool endless;
  };
  // A land holds ten stages and MapLevel starts with the second land, so (keyStage - 1) / 10
  // entries are active: 0 for 10, 1 for 11, 2 for 21, 5 for 51.
  const Case cases[] = {
      {10, "inactive,inactive,inactive,inactive,inactive", false, false},
      {11, "active,inactive,inactive,inactive,inactive", true, false},
      {21, "active,active,inactive,inactive,inactive", true, true},
      {51, "active,active,active,active,active", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keyStage);
    FrontendGame g;
    GameManager::Tutorial = 10;
    GameManager::key_stage = c.keyStage;
    OpenMap(g);
    EXPECT_EQ(g.get("MapController.MapLevel"), c.levels);
    EXPECT_EQ(g.get("MapController.switchMap"), c.more ? "active" : "inactive");
    EXPECT_EQ(g.get("MapController.EndlessTong"), c.endless ? "active" : "inactive");
    if (c.endless) {
      EXPECT_TRUE(ink::Tweens::isTweening(*g.find("Endless")));
    }
  }
}

TEST(MapControllerTest, StartingAStageAsksForTheInterstitialFromStageThree) {
  // Both rounds tap stage 2, so it is the unlocked stage in key_stage, not the stage started, that
  // brings the advert.
  for (int keyStage : {2, 3}) {
    SCOPED_TRACE(keyStage);
    FrontendGame g;
    GameManager::Tutorial = 10;
    GameManager::key_stage = keyStage;
    OpenMap(g);
    g.run("tap btn-select-map-1\nwait 1.4\ntap btn-stage-2\nframes 1");
    EXPECT_EQ(g.scene(), "Loading");
    EXPECT_EQ(LastAdvert(g), keyStage >= 3 ? "INT_stage" : "");
  }
}

TEST(MapControllerTest, HardLandsFollowTheHardSeriesAloneAndTheChoiceOutlivesTheMap) {
  FrontendGame g;
  GameManager::Tutorial = 10;
  GameManager::key_stage = 51;
  GameManager::key_stageHard = 12;
  OpenMap(g);
  g.run("tap btn-switch-map\nframes 1");
  EXPECT_TRUE(GameManager::isHard);
  EXPECT_EQ(g.get("MapController.MapHard"), "active");
  EXPECT_EQ(g.get("MapController.MapEasy"), "inactive");
  // The easy series at 51 would make all five entries active; the single one here follows
  // key_stageHard, (12 - 1) / 10 = 1.
  EXPECT_EQ(g.get("MapController.MapLevelHard"), "active,inactive,inactive,inactive,inactive");
  EXPECT_EQ(g.get("MapController.Easytext"), "active");
  g.run("tap btn-select-map-hard-2\nwait 1.4");
  EXPECT_EQ(GameManager::map, 2);
  EXPECT_EQ(g.get("WindowStageHard.stage[1]"), "active");
  EXPECT_TRUE(ui::Touchable(g.find("btn-stage-hard-12")));
  EXPECT_FALSE(ui::Touchable(g.find("btn-stage-hard-13")));
  g.run("tap btn-stage-hard-12\nframes 1");
  EXPECT_EQ(GameManager::stage, 12);
  // A second load in the same game, with nothing reset, shows that the choice is carried by
  // GameManager and not by the scene.
  OpenMap(g);
  EXPECT_TRUE(GameManager::isHard);
  EXPECT_EQ(g.get("MapController.MapHard"), "active");
  EXPECT_EQ(g.get("MapController.Hardtext"), "inactive");
}

TEST(MapControllerTest, TheGiftOffersItselfOnceAfterThreeStagesAndPaysThroughBackGift) {
  FrontendGame g;
  GameManager::Tutorial = 10;
  GameManager::key_stage = 5;
  GameManager::stage = 4;
  GamePlayController::countPlayLevel = 3;
  OpenMap(g);
  EXPECT_EQ(g.get("MapController.systemGift"), "active");
  EXPECT_EQ(g.get("MapController.autoActive"), "true");
  // Making the offer uses up the count, which is why the second visit below finds the panel
  // closed.
  EXPECT_EQ(GamePlayController::countPlayLevel, 0);
  int coins = GameManager::TotalCoin, small = GameManager::numberHealth;
  g.run("tap btn-gift-video\nframes 2");
  EXPECT_EQ(LastAdvert(g), "back_gift");
  g.run("ad finish\nframes 2");
  EXPECT_EQ(g.get("MapController.systemGift"), "inactive");
  // The gift is one of two, so both balances were noted before the video and the check follows
  // BonusGift.
  if (GameManager::BonusGift == 1) {
    EXPECT_EQ(GameManager::numberHealth, small + 2);
  } else {
    EXPECT_EQ(GameManager::TotalCoin, coins + 1000);
  }
  OpenMap(g);
  EXPECT_EQ(g.get("MapController.systemGift"), "inactive");
  EXPECT_EQ(g.get("MapController.autoActive"), "false");
  // Opened by hand, the same panel asks for the placement main_gift instead of back_gift.
  g.run("tap Gift\nwait 2.1\ntap btn-gift-video\nframes 2");
  EXPECT_EQ(LastAdvert(g), "main_gift");
}

TEST(MapControllerTest, TutorialStepsLockButtonsPlaceHandsAndTakeTheSwordBack) {
  struct Case {
    int tutorial;
    bool region, shop;  // touchable afterwards
    // Only step 1 takes the lent sword back: weapon 4 becomes 0 and its level 5 becomes -1. The
    // other steps leave both as saved.
    int weapon, swordLevel;
  };
  // Step 3 leads to the shop only with more than 8999 coins; a new game has 12000.
  const Case cases[] = {
      {0, true, false, 4, 5}, {1, false, true, 0, -1}, {2, true, false, 4, 5}, {3, false, true, 4, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tutorial);
    FrontendGame g;
    GameManager::Tutorial = c.tutorial;
    GameManager::indexVukhi = 4;  // as saved after the lent sword's stage
    GameManager::levelUpgrade[4] = 5;
    OpenMap(g);
    EXPECT_EQ(ui::Touchable(g.find("btn-select-map-1")), c.region);
    EXPECT_EQ(ui::Touchable(g.find("btn-go-shop")), c.shop);
    EXPECT_FALSE(ui::Touchable(g.find("btn-return-menu")));
    EXPECT_EQ(g.get("MapController.abc"), "active");
    EXPECT_TRUE(ink::Tweens::isTweening(*g.find("HandTutorial")));  // it bobs
    EXPECT_EQ(GameManager::indexVukhi, c.weapon);
    EXPECT_EQ(GameManager::levelUpgrade[4], c.swordLevel);
  }
}

TEST(MapControllerTest, TutorialWindowKeepsTheBackButtonAndAtStepTwoStageOneLocked) {
  FrontendGame g;
  GameManager::Tutorial = 2;
  GameManager::key_stage = 2;
  OpenMap(g);
  g.run("tap btn-select-map-1\nwait 1.4");
  EXPECT_FALSE(ui::Touchable(g.find("btn-back")));
  // key_stage 2 alone would leave stage 1 open; it is the lesson that locks it and steers the
  // player to stage 2.
  EXPECT_FALSE(ui::Touchable(g.find("btn-stage-1")));
  EXPECT_TRUE(ui::Touchable(g.find("btn-stage-2")));
  EXPECT_FALSE(ui::Touchable(g.find("Gift")));
  // The hand stands upright under stage 2, its fingertip at the button's lower rim.
  const ink::GameObject* hand = g.find("HandTutorial");
  const ink::GameObject* two = g.find("btn-stage-2");
  EXPECT_NEAR(hand->position().x, two->position().x, 0.05f);
  EXPECT_FLOAT_EQ(hand->rotation(), 0.0f);
  const float half = two->GetComponent<ink::TouchCollider>()->size.y * 0.5f;
  EXPECT_LT(hand->position().y, two->position().y - half);
  // With the check above, this keeps the hand's y between the rim and 0.82 below it: 0.47 is the
  // reach up to the fingertip and 0.35 the gap still allowed.
  EXPECT_GT(hand->position().y + 0.47f, two->position().y - half - 0.35f) << "the fingertip reaches the rim";
  g.run("tap btn-stage-2\nframes 1");
  EXPECT_EQ(GameManager::Tutorial, 3);
}

TEST(MapControllerTest, TheWindowFoldsAwayAndComesBackWithItsPage) {
  FrontendGame g;
  GameManager::Tutorial = 10;
  GameManager::key_stage = 15;
  OpenMap(g);
  g.run("tap btn-select-map-2\nwait 1.4");
  EXPECT_EQ(g.get("WindowsStage.stage"), "inactive,active,inactive,inactive,inactive,inactive");
  g.run("tap btn-back\nframes 2");
  // The page goes at once, while the window itself needs the wait below to fold away.
  EXPECT_EQ(g.get("WindowsStage.stage[1]"), "inactive");
  g.run("wait 1.4");
  EXPECT_EQ(g.get("MapController.WindowsStage"), "inactive");
  EXPECT_FLOAT_EQ(g.find("table_stage")->localPosition().y, 0.0f);
  g.run("tap btn-select-map-1\nwait 1.4");
  EXPECT_EQ(g.get("WindowsStage.stage[0]"), "active");
  // Stage 15 belongs to the second page, so its button counts as touchable even while the first
  // page is up.
  EXPECT_TRUE(ui::Touchable(g.find("btn-stage-15")));
}

// A lesson's hand and the gift offer at one visit (the shop lesson after three stages): the
// panel opens as it always does, the hand waits unseen under it and comes back when it closes.
TEST(MapControllerTest, TheLessonsHandHidesWhileTheGiftPanelIsUp) {
  FrontendGame g;
  GameManager::Tutorial = 3;
  // More than 8999 coins, so step 3 points to the shop; with countPlayLevel at 3 the gift is due
  // at the same visit.
  GameManager::TotalCoin = 9500;
  GameManager::key_stage = 5;
  GameManager::stage = 4;
  GamePlayController::countPlayLevel = 3;
  OpenMap(g);
  ASSERT_EQ(g.get("MapController.systemGift"), "active");
  ink::GameObject* hand = g.engine.world.findObjectOfType<MapController>()->abc.get();
  ASSERT_NE(hand, nullptr);
  // Walks from each collected renderer up through its parents, so a sprite on a child of the hand
  // also counts as the hand being drawn.
  auto drawn = [&] {
    for (const auto& item : g.engine.renderSystem.collect())
      for (const ink::GameObject* o = &item.renderer->gameObject(); o; o = o->parent())
        if (o == hand) return true;
    return false;
  };
  EXPECT_FALSE(drawn());
  EXPECT_FLOAT_EQ(hand->drawnOpacity(), 0.0f);
  g.run("wait 2.1\ntap btn-gift-nothanks\nframes 2");
  EXPECT_EQ(g.get("MapController.systemGift"), "inactive");
  EXPECT_TRUE(drawn());
  EXPECT_FLOAT_EQ(hand->drawnOpacity(), 1.0f);
  g.run("tap btn-go-shop\nwait 1");
  EXPECT_EQ(g.scene(), "shop") << "the hand's lesson goes on";
}

}  // namespace
}  // namespace game
