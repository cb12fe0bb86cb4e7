// The last stage's replay watched from its result panel, through the buttons: the stage is
// played by the bot after the splash (so the recording starts mid-session), the panel's
// "watch replay" button plays it in an engine of its own, and the player's files, record,
// world and panel are exactly as they were afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/replay/ReplayFile.h"
#include "engine/replay/ReplayWatch.h"
#include "game/frontend/FrontendGame.h"
#include "game/stage/SharedState.h"
#include "game/stage/StageReplays.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::FrontendGame;

std::map<std::string, std::string> FilesOf(const fs::path& folder) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::directory_iterator(folder)) {
    std::ifstream in(e.path(), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    out[e.path().filename().string()] = s.str();
  }
  return out;
}

// What the player sees and keeps, read as a script reads it.
std::map<std::string, std::string> Readings(FrontendGame& g, const std::vector<std::string>& names) {
  std::map<std::string, std::string> out;
  for (const std::string& n : names) out[n] = g.get(n);
  return out;
}

struct WatchCase {
  const char* name;
  const char* stage;       // the script that plays the stage up to its panel
  const char* panelShown;  // the panel's condition
  std::vector<std::string> panelFields;
  int leaveAfterSteps;    // < 0: played to its end
  const char* mapButton;  // the panel's own way to the map
};

const char* kStart =
    "wait 3\nset StageReplays.recording 1\nset Autoplay.enabled 1\nset GameManager.Tutorial 10\n"
    "set GameManager.levelUpgrade[2] 0\nset GameManager.indexVukhi 2\n";

const std::vector<std::string> kRecord = {
    "GameManager.TotalCoin",      "GameManager.key_stage",   "GameManager.BonusStage",
    "GameManager.levelPlayer",    "GameManager.ExpEnemyDie", "GameManager.numberKill",
    "GameManager.TotalgoldStage", "GameManager.isWin",       "GameManager.stage"};

// Presses the open panel's "watch replay", plays the replay to its end (or clicks Leave after
// `leaveAfterSteps`) and checks the player's files, record, world and `fields` are as they were.
void WatchAndCompare(FrontendGame& g, const std::vector<std::string>& panelFields, int leaveAfterSteps) {
  ASSERT_EQ(g.get("StageReplays.available"), "1");
  const fs::path data = g.engine.platform.dataDir();
  const std::string file = g.get("StageReplays.path");
  EXPECT_EQ(fs::path(file).parent_path(), data);
  EXPECT_FALSE(fs::exists(file + ".part"));  // written whole and renamed
  ink::ReplayRecord record;
  {
    std::ifstream in(file, std::ios::binary);
    std::string error;
    ASSERT_TRUE(ink::ReadReplay(in, ink::gameVersion(), record, error)) << error;
  }
  ASSERT_TRUE(record.clock);
  EXPECT_GT(record.clock->frame, 150u);  // the splash ran first
  EXPECT_GT(record.hashes.size(), 10u);
  std::vector<std::string> fields = kRecord;
  fields.insert(fields.end(), panelFields.begin(), panelFields.end());

  const auto filesBefore = FilesOf(data);
  const auto readingsBefore = Readings(g, fields);
  const SharedState sharedBefore = SharedState::Take();
  // The whole world as the state checks see it, but for the click's own sound, which every
  // button of the game plays as it is pressed.
  ink::StateHash worldHash = g.engine.stateHash;
  worldHash.addSkip([](const ink::GameObject& o) { return !o.parent() && o.name().rfind("Audio: ", 0) == 0; });
  const ink::StateHashResult worldBefore = worldHash.compute(g.engine.world);
  const ink::GameTime timeBefore = g.engine.world.time();

  // The finger goes down on the button and lifts (no step between): the watch starts.
  g.run("down WatchReplay\nup WatchReplay\n");
  ASSERT_EQ(g.get("StageReplays.watching"), "1");
  ink::ReplayWatch* watch = g.engine.watch();
  ASSERT_NE(watch, nullptr);
  EXPECT_EQ(g.get("GameManager.TotalCoin"), std::to_string(std::get<int>(record.save.at("TotalCoin"))))
      << "the replay plays from the stage's start";
  const ink::GameTime& guestTime = watch->guest().world.time();
  EXPECT_EQ(guestTime.frameCount, record.clock->frame);
  int steps = 0;
  while (!watch->over()) {
    if (steps == leaveAfterSteps) {
      const ink::Vec2 size = watch->guest().camera.screenSize();
      EXPECT_TRUE(watch->viewer().click(ink::ReplayViewer::leaveAt(size), size));
      break;
    }
    watch->step();  // what a step of the engine does while it watches, kept apart to read the end
    ++steps;
  }
  if (leaveAfterSteps < 0) {
    EXPECT_EQ(watch->status(), 0) << watch->message();
    EXPECT_EQ(guestTime.frameCount, record.endFrame);
    EXPECT_EQ(static_cast<uint64_t>(steps), record.endFrame - record.clock->frame);
    EXPECT_FLOAT_EQ(watch->progress(), 1.0f);
  } else {
    EXPECT_EQ(steps, leaveAfterSteps);
    EXPECT_LT(watch->progress(), 1.0f);
  }
  g.engine.settleWatch();  // as the window does each frame
  EXPECT_EQ(g.engine.watch(), nullptr);
  EXPECT_EQ(g.get("StageReplays.watching"), "0");

  EXPECT_EQ(FilesOf(data), filesBefore) << "the save and every other file of the player byte for byte";
  EXPECT_EQ(Readings(g, fields), readingsBefore);
  EXPECT_TRUE(SharedState::Take() == sharedBefore);
  const ink::StateHashResult worldAfter = worldHash.compute(g.engine.world);
  EXPECT_EQ(worldAfter.hash, worldBefore.hash);
  ASSERT_EQ(worldAfter.objects.size(), worldBefore.objects.size());
  for (size_t i = 0; i < worldAfter.objects.size(); ++i)
    EXPECT_EQ(worldAfter.objects[i].hash, worldBefore.objects[i].hash) << worldAfter.objects[i].key;
  EXPECT_EQ(g.engine.world.time().frameCount, timeBefore.frameCount);  // this world stood still
  EXPECT_EQ(g.engine.world.time().time, timeBefore.time);
  EXPECT_EQ(g.engine.world.time().timeScale, timeBefore.timeScale);
}

class WatchReplay : public ::testing::TestWithParam<WatchCase> {};

TEST_P(WatchReplay, PlaysOverThePanelAndLeavesEverythingAsItWas) {
  const WatchCase& c = GetParam();
  FrontendGame g;
  g.run(std::string(kStart) + c.stage);
  g.run(std::string("waituntil ") + c.panelShown + " 400\nwait 2\n");
  WatchAndCompare(g, c.panelFields, c.leaveAfterSteps);
  // The panel still works as before: its own button leaves for the map.
  g.run(std::string("tap ") + c.mapButton + "\nframes 2\n");
  EXPECT_EQ(g.scene(), "SelectMap");
}

const std::vector<std::string> kLoseFields = {"SystemLose.textMeshKill", "SystemLose.texhMeshCoin",
                                              "SystemLose.btnReborn"};

// Watched and left on the lose panel, revived through its video, lost again: the second
// replay holds the first panel with its button, the press on it and the revive, and plays
// through with every state check equal.
TEST(WatchReplayRevive, TheSecondPanelReplaysTheFirstWatchAndTheRevive) {
  FrontendGame g;
  g.run(std::string(kStart) + "set GameManager.stage 40\nset GameManager.isHard 1\nscene GamePlay\n");
  g.run("waituntil count:SystemLose == 1 400\nwait 2\n");
  WatchAndCompare(g, kLoseFields, 300);
  g.run(
      "tap Reborn\nwait 1\nad finish\nwaituntil PlayerController.PlayerisDeath == false 30\n"
      "waituntil count:SystemLose == 1 400\nwait 2\n");
  std::ifstream in(g.get("StageReplays.path"), std::ios::binary);
  ink::ReplayRecord second;
  std::string error;
  ASSERT_TRUE(ink::ReadReplay(in, ink::gameVersion(), second, error)) << error;
  EXPECT_TRUE(std::any_of(second.adverts.begin(), second.adverts.end(),
                          [](const ink::ReplayAdvert& a) { return a.event == "rewarded" && a.text == "reborn"; }));
  EXPECT_TRUE(std::any_of(second.inputs.begin(), second.inputs.end(), [](const ink::ReplayInput& i) {
    return !i.path.empty() && i.path.back().first == "WatchReplay";
  }));
  WatchAndCompare(g, kLoseFields, -1);
}

const WatchCase kCases[] = {
    {"WinPlayedThrough",
     "set GameManager.stage 3\nscene GamePlay\n",
     "GamePlayController.systemWin == active",
     {"GamePlayController.systemWin", "GamePlayController.btnNext", "GamePlayController.btnX2",
      "GamePlayController.systemWin.shown"},
     -1,
     "Map"},
    {"WinLeftMidway",
     "set GameManager.stage 2\nscene GamePlay\n",
     "GamePlayController.systemWin == active",
     {"GamePlayController.systemWin", "GamePlayController.btnX2"},
     900,
     "Map"},
    {"LosePlayedThrough",
     "set GameManager.stage 40\nset GameManager.isHard 1\nscene GamePlay\n",
     "count:SystemLose == 1",
     {"SystemLose.textMeshKill", "SystemLose.texhMeshCoin", "SystemLose.btnReborn"},
     -1,
     "LoseMap"},
};

INSTANTIATE_TEST_SUITE_P(Cases, WatchReplay, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The viewer's controls speak the language the player has when the watch starts, also when it
// was changed after the stage.
TEST(WatchReplayLabels, TheControlsSpeakThePlayersLanguage) {
  FrontendGame g;
  g.run(std::string(kStart) + "set GameManager.stage 2\nscene GamePlay\n");
  g.run("waituntil GamePlayController.systemWin == active 400\nwait 2\n");
  struct Case {
    const char* language;
    const char* play;
    const char* pause;
    const char* leave;
  };
  for (const Case& c : {Case{"en", "Play", "Pause", "Leave"}, Case{"vi", "Phát", "Dừng", "Thoát"}}) {
    g.run(std::string("set Preferences.language ") + c.language + "\ndown WatchReplay\nup WatchReplay\n");
    ink::ReplayWatch* watch = g.engine.watch();
    ASSERT_NE(watch, nullptr) << c.language;
    const ink::ReplayViewer::Labels& words = watch->viewer().labels;
    EXPECT_EQ(words.play, c.play);
    EXPECT_EQ(words.pause, c.pause);
    EXPECT_EQ(words.leave, c.leave);
    const ink::Vec2 size = watch->guest().camera.screenSize();
    EXPECT_TRUE(watch->viewer().click(ink::ReplayViewer::leaveAt(size), size));
    watch->step();
    g.engine.settleWatch();
    EXPECT_EQ(g.engine.watch(), nullptr);
  }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// A replay file damaged after the panel opened (cut short) is refused: nothing plays and the
// panel stays up as it was.
TEST(WatchReplayDamaged, ARefusedFileLeavesThePanelAsItIs) {
  FrontendGame g;
  g.run(std::string(kStart) + "set GameManager.stage 2\nscene GamePlay\n");
  g.run("waituntil GamePlayController.systemWin == active 400\nwait 2\n");
  const std::string file = g.get("StageReplays.path");
  const auto size = fs::file_size(file);
  fs::resize_file(file, size / 2);
  const SharedState before = SharedState::Take();
  g.run("down WatchReplay\nup WatchReplay\n");
  EXPECT_EQ(g.get("StageReplays.watching"), "0");
  EXPECT_EQ(g.engine.watch(), nullptr);
  EXPECT_TRUE(SharedState::Take() == before);
  EXPECT_EQ(g.get("GamePlayController.systemWin"), "active");
  EXPECT_EQ(fs::file_size(file), size / 2);  // a refused watch writes nothing
}

}  // namespace
}  // namespace game
