// `inkblade --stage N [--hard] [--weapon W]`: the application straight into a stage.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "TestPaths.h"
#include "engine/app/AppOptions.h"
#include "game/GameOptions.h"

namespace {

// Checks the stage launch options at two levels. One test runs the built program headless through
// a shell, feeds it a script of expectations and judges it by exit status, with the captured
// output shown on failure. The other calls the command-line parser in-process, so bad values are
// covered without starting a game.
struct LaunchRun {
  int status;
  std::string out;
};

LaunchRun inkblade(const std::string& args, const std::string& script) {
  namespace fs = std::filesystem;
  // The process id keeps test processes running at the same time from overwriting each other's
  // script.
  fs::path file = fs::temp_directory_path() / ("inkblade-stage-launch-" + std::to_string(::getpid()) + ".txt");
  // The unnamed stream closes at the end of this statement, so the script is fully on disk before
  // the command reads it.
  std::ofstream(file) << script;
  std::string cmd =
      std::string(INKBLADE_RUNNER INKBLADE_BINARY) + " --headless " + args + " --script " + file.string() + " 2>&1";
  // Status stays -1 if the pipe can't be opened, so a run that never started can't pass as 0.
  LaunchRun r{-1, ""};
  if (FILE* p = ::popen(cmd.c_str(), "r")) {
    std::array<char, 4096> buf;
    // Reads to end of file before pclose, so the child never blocks on a full pipe.
    for (size_t n; (n = std::fread(buf.data(), 1, buf.size(), p)) > 0;) r.out.append(buf.data(), n);
    int st = ::pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  }
  fs::remove(file);
  return r;
}

TEST(StageLaunch, StartsTheStageAsAPlayerPastTheTutorial) {
  LaunchRun r = inkblade("--stage 12 --hard --weapon 4",
                         "frames 2\n"
                         "expect Scene.active == GamePlay\n"
                         "expect GameManager.stage == 12\n"
                         "expect GameManager.isHard == true\n"
                         "expect GameManager.map == 2\n"
                         "expect GameManager.Tutorial == 10\n"
                         "expect GameManager.indexVukhi == 4\n"
                         "expect GameManager.levelUpgrade[4] == 0\n"
                         "expect GamePlayController.skill1 == BT_skill1_kiem\n"
                         "expect GamePlayController.texhMeshStage == 12\n"
                         "expect count:SaveGameController == 1\n"
                         "expect count:AudioController == 1\n");
  EXPECT_EQ(r.status, 0) << r.out;
  // Stage 61 is the endless one: its label reads Endless rather than a number.
  LaunchRun endless = inkblade(
      "--stage 61", "frames 2\nexpect GameManager.map == 6\nexpect GamePlayController.texhMeshStage == Endless\n");
  EXPECT_EQ(endless.status, 0) << endless.out;
}

TEST(StageLaunch, OptionsAreChecked) {
  struct Case {
    std::vector<std::string> args;
    bool ok;
    int stage, weapon;
    bool hard;
  };
  // Both edges are tried: stages 1 and 61 pass, 0 and 62 fail; weapon 9 passes, 10 fails. Weapon
  // -1 means none was given.
  for (const Case& c :
       {Case{{"--stage", "1"}, true, 1, -1, false}, Case{{"--stage", "61", "--hard"}, true, 61, -1, true},
        Case{{"--stage", "30", "--weapon", "9"}, true, 30, 9, false}, Case{{"--stage", "0"}, false, 0, -1, false},
        Case{{"--stage", "62"}, false, 0, -1, false}, Case{{"--stage", "x"}, false, 0, -1, false},
        Case{{"--stage"}, false, 0, -1, false}, Case{{"--stage", "5", "--weapon", "10"}, false, 5, -1, false}}) {
    std::vector<std::string> words = {"inkblade"};
    words.insert(words.end(), c.args.begin(), c.args.end());
    std::vector<char*> argv;
    // These pointers go into the strings of words, which must not grow from here on.
    for (auto& w : words) argv.push_back(w.data());
    ink::AppOptions engine;
    game::GameOptions o;
    std::string error;
    bool ok = game::parseCommandLine(static_cast<int>(argv.size()), argv.data(), engine, o, error);
    EXPECT_EQ(ok, c.ok) << words[1] << " " << (words.size() > 2 ? words[2] : "");
    // A rejected line has only its result compared, so the 5 in the last case is never checked.
    if (ok) {
      EXPECT_EQ(o.stage, c.stage);
      EXPECT_EQ(o.weapon, c.weapon);
      EXPECT_EQ(o.hard, c.hard);
    }
  }
}

}  // namespace
