/*
 * Runs SaveGameController in a small World over an in-memory file system and checks what reaches
 * GameManager's static values and the save file. SetUp and TearDown reset those statics, which
 * would otherwise carry over from one test to the next. StartRun builds a new store and world over
 * the same files, so calling it twice in a test acts as a restart. A save meant to be found at
 * startup has to be put into the file system before StartRun. OnDisk then reads the file back
 * through a store of its own.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/save/MemoryFileSystem.h"
#include "engine/save/SaveStore.h"
#include "game/state/GameManager.h"
#include "game/state/SaveGameController.h"

namespace game {
namespace {

const char* const kKeys[] = {"key_sound",    "key_music",       "LevelPlayer",    "ExpEnemyDie",    "levelUpgrade",
                             "key_stage",    "key_stageHard",   "Tutorial",       "BonusStage",     "BonusStageHard",
                             "numberHealth", "numberBigHealth", "TotalCoin",      "indexVukhi",     "Dog",
                             "rate",         "numberRate",      "Key_numberkill", "countAdsWeapon", "countAdsItem"};

class SaveGameControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameManager::ResetToInitialValues();
    // setLogSink hands back the sink it replaces. The new one captures this fixture, so TearDown
    // has to put the old one back before the fixture goes away.
    previousSink_ = ink::setLogSink([this](std::string_view l) { log.emplace_back(l); });
    fs = std::make_shared<ink::MemoryFileSystem>();
  }
  void TearDown() override {
    // The world goes first, while the capturing sink is still in place and the store it points to
    // still exists.
    world.reset();
    ink::setLogSink(previousSink_);
    GameManager::ResetToInitialValues();
  }
  // A new run of the game over the same files.
  void StartRun() {
    // The old world holds a raw pointer to the old store, so it must be gone before the next line
    // replaces that store.
    world.reset();
    store = std::make_unique<ink::SaveStore>("/data", fs);
    world = std::make_unique<ink::World>();
    world->setService<ink::SaveStore>(store.get());
    // The scenes build nothing. They are registered so that tests can load them by name, since
    // whether a pause saves depends on the current scene.
    for (const char* scene : {"LoadingSpash", "Menu", "SelectMap", "shop", "GamePlay"})
      world->registerScene(scene, [](ink::World&) {});
    world->loadSceneNow("LoadingSpash");
    world->create("SaveGameController").AddComponent<SaveGameController>();
  }
  // What a fresh process would read from disk.
  ink::SaveData OnDisk() {
    // A value changed in GameManager but not written does not show up here, because this store
    // knows only the file. The data is returned by value and so outlives it.
    ink::SaveStore s("/data", fs);
    s.load();
    return s.data();
  }

  std::shared_ptr<ink::MemoryFileSystem> fs;
  std::unique_ptr<ink::SaveStore> store;
  std::unique_ptr<ink::World> world;
  std::vector<std::string> log;

 private:
  std::function<void(std::string_view)> previousSink_;
};

TEST_F(SaveGameControllerTest, FreshStoreEndsCreationWithAllTwentyKeys) {
  StartRun();
  ASSERT_NE(SaveGameController::instance, nullptr);
  ink::SaveData d = OnDisk();
  // The count and the loop work together: the loop finds a missing key, the count a surplus one.
  // The last check ties the store in memory to the file.
  EXPECT_EQ(d.size(), 20u);
  for (const char* k : kKeys) EXPECT_TRUE(store->HasKey(k)) << k;
  EXPECT_EQ(store->GetInt("TotalCoin"), 12000);
  EXPECT_EQ(store->GetInt("LevelPlayer"), 1);
  EXPECT_EQ(store->GetInt("numberHealth"), 3);
  EXPECT_EQ(store->GetInt("numberBigHealth"), 1);
  EXPECT_EQ(store->GetInt("key_sound"), 1);
  EXPECT_EQ(store->GetIntArray("levelUpgrade"), (std::vector<int>{0, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
  EXPECT_EQ(store->GetIntArray("BonusStage"), std::vector<int>(60, -1));
  EXPECT_EQ(store->GetIntArray("countAdsItem"), std::vector<int>(3, 0));
  EXPECT_FALSE(store->HasKey("levelPlayer"));  // the key is "LevelPlayer"
  EXPECT_EQ(d, store->data());
}

TEST_F(SaveGameControllerTest, ProgressSurvivesARestart) {
  StartRun();
  GameManager::TotalCoin = 777;
  GameManager::levelPlayer = 42;
  GameManager::levelUpgrade[4] = 3;
  GameManager::BonusStage[5] = 0;
  GameManager::Dog = 1;
  GameManager::isHard = true;  // not saved
  GameManager::stage = 12;     // not saved
  SaveGameController::SaveGame();
  // With the statics back at their initial values, 777 coins or level 42 can only come from the
  // file. For the two unsaved fields the same reset gives the expected false and 1.
  GameManager::ResetToInitialValues();
  StartRun();
  EXPECT_EQ(GameManager::TotalCoin, 777);
  EXPECT_EQ(GameManager::levelPlayer, 42);
  EXPECT_EQ(GameManager::levelUpgrade[4], 3);
  EXPECT_EQ(GameManager::BonusStage[5], 0);
  EXPECT_EQ(GameManager::Dog, 1);
  EXPECT_FALSE(GameManager::isHard);
  EXPECT_EQ(GameManager::stage, 1);
}

TEST_F(SaveGameControllerTest, OldSevenWeaponUpgradeArrayIsLengthened) {
  ink::SaveData old;
  // Seven entries gain three of -1 at the end, making ten; the stored seven keep their places.
  old["levelUpgrade"] = std::vector<int>{0, 2, -1, 5, -1, 1, -1};
  fs->putFile("/data/save.json", ink::SaveFileCodec::serialize(old));
  StartRun();
  std::vector<int> expected{0, 2, -1, 5, -1, 1, -1, -1, -1, -1};
  EXPECT_EQ(GameManager::levelUpgrade, expected);
  EXPECT_EQ(SaveGameController::instance->listLevelUpgrade, expected);
  SaveGameController::SaveGame();
  EXPECT_EQ(std::get<std::vector<int>>(OnDisk().at("levelUpgrade")), expected);
}

TEST_F(SaveGameControllerTest, TenEntryUpgradeArrayIsUnchanged) {
  ink::SaveData d;
  std::vector<int> stored{3, -1, 0, 5, -1, -1, 2, -1, 4, 1};
  d["levelUpgrade"] = stored;
  fs->putFile("/data/save.json", ink::SaveFileCodec::serialize(d));
  StartRun();
  EXPECT_EQ(GameManager::levelUpgrade, stored);
  // The list is filled only when an array was lengthened, as in the test before, so ten stored
  // entries leave it empty.
  EXPECT_TRUE(SaveGameController::instance->listLevelUpgrade.empty());
  EXPECT_TRUE(log.empty());
}

// Each bad value is mended on its own: too high goes to the top of its range, too low to the
// bottom, a short array is filled up with -1, and a value of the wrong kind gives way to the
// starting 12000. All five repairs share one log line.
TEST_F(SaveGameControllerTest, ValuesThatWouldCrashAreRepairedWithOneLogLine) {
  ink::SaveData d;
  d["indexVukhi"] = 14;
  d["LevelPlayer"] = 0;
  d["numberHealth"] = -2;
  d["BonusStage"] = std::vector<int>{0, 0};
  d["TotalCoin"] = std::vector<int>{1};  // wrong kind
  fs->putFile("/data/save.json", ink::SaveFileCodec::serialize(d));
  StartRun();
  EXPECT_EQ(GameManager::indexVukhi, 9);
  EXPECT_EQ(GameManager::levelPlayer, 1);
  EXPECT_EQ(GameManager::numberHealth, 0);
  EXPECT_EQ(GameManager::BonusStage.size(), 60u);
  EXPECT_EQ(GameManager::BonusStage[1], 0);
  EXPECT_EQ(GameManager::BonusStage[2], -1);
  EXPECT_EQ(GameManager::TotalCoin, 12000);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("indexVukhi 14 -> 9"), std::string::npos) << log[0];
}

TEST_F(SaveGameControllerTest, PauseSavesOutsideSplashAndMenu) {
  StartRun();
  struct Case {
    const char* scene;
    bool saves;
  };
  for (Case c : {Case{"LoadingSpash", false}, Case{"Menu", false}, Case{"SelectMap", true}, Case{"shop", true},
                 Case{"GamePlay", true}}) {
    world->loadSceneNow(c.scene);
    ASSERT_EQ(SaveGameController::instance != nullptr, true) << "lost across the scene load";
    // The coin count changes before each event, so the file shows whether that event saved. In the
    // first scene 12000 becomes 12001 and the file stays at 12000; in SelectMap the new number has
    // to be there.
    int before = GameManager::TotalCoin;
    GameManager::TotalCoin = before + 1;
    world->broadcastApplicationPause(true);
    EXPECT_EQ(std::get<int>(OnDisk().at("TotalCoin")) == before + 1, c.saves) << c.scene;
    // Resuming never saves.
    GameManager::TotalCoin += 1;
    world->broadcastApplicationPause(false);
    EXPECT_NE(std::get<int>(OnDisk().at("TotalCoin")), GameManager::TotalCoin) << c.scene;
  }
}

// Uses Menu on purpose: a pause there does not save, but quitting must.
TEST_F(SaveGameControllerTest, QuitSaves) {
  StartRun();
  world->loadSceneNow("Menu");
  GameManager::TotalCoin = 31;
  world->broadcastApplicationQuit();
  EXPECT_EQ(std::get<int>(OnDisk().at("TotalCoin")), 31);
}

TEST_F(SaveGameControllerTest, SecondCopyDestroysItselfBeforeLoading) {
  StartRun();
  SaveGameController* first = SaveGameController::instance;
  GameManager::TotalCoin = 5;  // not yet saved: a second load would overwrite it
  ink::GameObject& dup = world->create("SaveGameController");
  dup.AddComponent<SaveGameController>();
  // Carries out the pending destruction of the duplicate, so that the count below sees one
  // controller.
  world->flushPending();
  EXPECT_EQ(SaveGameController::instance, first);
  EXPECT_EQ(GameManager::TotalCoin, 5);
  EXPECT_EQ(world->findObjectsOfType<SaveGameController>().size(), 1u);
}

}  // namespace
}  // namespace game
