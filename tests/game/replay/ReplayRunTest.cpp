// Sessions recorded and played back by the game itself, headless and in a window (the dummy
// video driver), and what a damaged or drifting recording gives.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "TestPaths.h"
#include "engine/replay/ReplayFile.h"

extern char** environ;

namespace {
namespace fs = std::filesystem;

struct GameRun {
  int status = -1;
  std::string out;
};

// The game with `args` (stderr with stdout), `env` before it ("SDL_VIDEODRIVER=dummy").
GameRun inkblade(const std::string& args, const std::string& env = "") {
  GameRun r;
  const std::string cmd = env + " " + INKBLADE_RUNNER + std::string(INKBLADE_BINARY) + " " + args + " 2>&1";
  if (FILE* p = ::popen(cmd.c_str(), "r")) {
    std::array<char, 4096> buf;
    for (size_t n; (n = std::fread(buf.data(), 1, buf.size(), p)) > 0;) r.out.append(buf.data(), n);
    const int st = ::pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  }
  return r;
}

struct Folder {
  fs::path path;
  Folder() : path(fs::temp_directory_path() / ("inkblade-replay-test-" + std::to_string(::getpid()))) {
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~Folder() { fs::remove_all(path); }
  std::string operator/(const std::string& name) const { return (path / name).string(); }
};

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string line(const std::string& out, const std::string& start) {
  const size_t at = out.find(start);
  return at == std::string::npos ? "" : out.substr(at, out.find('\n', at) - at);
}

// The endless mode for two minutes: a pause through its buttons, the fighter's death, the
// revive through a rewarded video, and the bot fighting on.
const char* kEndlessScript =
    "frames 2\nwait 20\ntap Pause\nwait 2\nexpect Time.timeScale == 0\ntap Continue\n"
    "waituntil PlayerController.PlayerisDeath == true 200\nwaituntil count:SystemLose == 1 10\n"
    "wait 2\ntap Reborn\nwait 1\nad finish\nwaituntil PlayerController.PlayerisDeath == false 30\nwaitgame 20\n"
    "expect Time.time >= 120\n";

struct BotCase {
  const char* name;
  std::string args;
  const char* script;
  int seconds;           // state checks at least
  const char* contains;  // a line kind the recording must hold
};

class BotReplay : public ::testing::TestWithParam<BotCase> {};

// The bot's presses come back where it pressed them, a player's between steps; every
// per-second hash is equal and the bot's own result line is the same.
TEST_P(BotReplay, EverySecondsHashIsEqual) {
  const BotCase& c = GetParam();
  Folder dir;
  std::string args = "--headless " + c.args + " --record " + (dir / "r.jsonl");
  if (c.script) {
    std::ofstream(dir / "s.txt") << c.script;
    args += " --script " + (dir / "s.txt");
  }
  const GameRun recorded = inkblade(args);
  ASSERT_EQ(recorded.status, 0) << recorded.out;
  const std::string file = readAll(dir / "r.jsonl");
  EXPECT_NE(file.find("\"step\":true"), std::string::npos);  // the bot's presses
  EXPECT_NE(file.find(c.contains), std::string::npos) << c.contains;
  const GameRun replayed = inkblade("--headless --replay " + (dir / "r.jsonl"));
  ASSERT_EQ(replayed.status, 0) << replayed.out;
  int checks = 0;
  ASSERT_EQ(std::sscanf(line(replayed.out, "replay:").c_str(), "replay: %*d steps, %d state checks equal", &checks), 1)
      << replayed.out;
  EXPECT_GE(checks, c.seconds);
  EXPECT_EQ(line(replayed.out, "autoplay:"), line(recorded.out, "autoplay:"));
}

INSTANTIATE_TEST_SUITE_P(Stages, BotReplay,
                         ::testing::Values(BotCase{"regular", "--seed 3 --stage 3 --weapon 4 --autoplay --frames 2400",
                                                   nullptr, 35, "\"press\""},
                                           BotCase{"boss", "--seed 4 --stage 10 --weapon 7 --autoplay --frames 4800",
                                                   nullptr, 70, "\"press\""},
                                           BotCase{"endless", "--seed 5 --stage 61 --weapon 0 --autoplay",
                                                   kEndlessScript, 110, "\"advert\":\"rewarded\""}),
                         [](const auto& info) { return std::string(info.param.name); });

// Waits (bounded) until `path` holds `text`.
bool waitForText(const std::string& path, const std::string& text) {
  for (int i = 0; i < 3000; ++i) {
    if (readAll(path).find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

TEST(ReplayRun, AWindowRecordingReplaysHeadlessAndAHeadlessOneInAWindow) {
  Folder dir;
  // A window session (dummy video driver) ended by the player's quit signal.
  const std::string file = dir / "window.jsonl";
  const std::string cmd = "exec env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + std::string(INKBLADE_RUNNER) +
                          INKBLADE_BINARY + " --data-dir " + (dir / "data") +
                          " --stage 1 --weapon 4 --autoplay --record " + file + " >/dev/null 2>&1";
  const char* argv[] = {"/bin/sh", "-c", cmd.c_str(), nullptr};
  pid_t pid = 0;
  ASSERT_EQ(::posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ), 0);
  const bool reached = waitForText(file, "\"t\":4}");
  ::kill(pid, SIGTERM);
  int st = 0;
  ::waitpid(pid, &st, 0);
  ASSERT_TRUE(reached);
  ASSERT_NE(readAll(file).find("{\"end\":"), std::string::npos);
  const GameRun headless = inkblade("--headless --replay " + file);
  EXPECT_EQ(headless.status, 0) << headless.out;
  EXPECT_NE(headless.out.find("state checks equal"), std::string::npos) << headless.out;

  // And back: a headless recording played in a window, which closes when it has played.
  ASSERT_EQ(
      inkblade("--headless --seed 3 --stage 2 --weapon 1 --autoplay --frames 300 --record " + (dir / "h.jsonl")).status,
      0);
  const GameRun window = inkblade("--replay " + (dir / "h.jsonl"), "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy");
  EXPECT_EQ(window.status, 0) << window.out;
}

// The remote values a session fetched land on their recorded step in the replay, which has no
// address to ask: the same game, every hash equal.
TEST(ReplayRun, RecordedRemoteValuesLandWithoutAskingAnyone) {
  Folder dir;
  std::ofstream(dir / "remote.json") << R"({"Android_INT_1511": 2, "Android_INT_1701": 3})";
  std::ofstream(dir / "settings.json") << R"({"remote_settings_url": ")" << (dir / "remote.json") << R"("})";
  ASSERT_EQ(inkblade("--headless --seed 6 --stage 2 --weapon 3 --autoplay --frames 900 --settings " +
                     (dir / "settings.json") + " --record " + (dir / "r.jsonl"))
                .status,
            0);
  const std::string file = readAll(dir / "r.jsonl");
  EXPECT_NE(file.find("\"remote\":true"), std::string::npos) << file.substr(0, 400);
  std::filesystem::remove(dir / "remote.json");
  const GameRun r = inkblade("--headless --replay " + (dir / "r.jsonl"));
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("state checks equal"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("fetch failed"), std::string::npos) << r.out;
}

TEST(ReplayRun, DamagedRecordingsExitTwoAndADriftingOneExitsOneNamingSecondAndObjects) {
  Folder dir;
  ASSERT_EQ(
      inkblade("--headless --seed 3 --stage 1 --weapon 4 --autoplay --frames 900 --record " + (dir / "r.jsonl")).status,
      0);
  const std::string good = readAll(dir / "r.jsonl");
  std::string flipped = good;
  flipped[good.size() / 2] = static_cast<char>(flipped[good.size() / 2] ^ 0x01);
  std::string version = good, game = good;
  version.replace(good.find("\"inkblade_replay\":1"), 19, "\"inkblade_replay\":2");
  game.replace(good.find("\"game\":\""), 8, "\"game\":\"0.0.0-");
  struct Case {
    const char* name;
    std::string text;
    const char* message;
  };
  for (const Case& c :
       {Case{"truncated", good.substr(0, good.size() * 2 / 3), "is truncated"}, Case{"flipped", flipped, "line "},
        Case{"version", version, "line 1: replay format version 2"},
        Case{"game", game, "line 1: recorded by inkblade 0.0.0-"}, Case{"missing", "", "cannot read the replay"}}) {
    const std::string path = dir / (std::string(c.name) + ".jsonl");
    if (std::string(c.name) != "missing") std::ofstream(path, std::ios::binary) << c.text;
    const GameRun r = inkblade("--headless --replay " + path);
    EXPECT_EQ(r.status, 2) << c.name << ": " << r.out;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << c.name << ": " << r.out;
  }

  // One of the bot's presses taken out, the file otherwise whole: the fight goes otherwise.
  ink::ReplayRecord record;
  std::string error;
  std::istringstream in(good);
  ASSERT_TRUE(ink::ReadReplay(in, line(inkblade("--version").out, "inkblade ").substr(9), record, error)) << error;
  std::ofstream out(dir / "drift.jsonl", std::ios::binary);
  ink::ReplayWriter w(out);
  w.header(record);
  bool dropped = false;
  for (const ink::ReplayInput& i : record.inputs) {
    if (!dropped && i.inStep && i.kind == ink::ReplayInput::Kind::Press && i.path.back().first == "Attack") {
      dropped = true;
      continue;
    }
    w.input(i);
  }
  ASSERT_TRUE(dropped);
  for (const ink::ReplayHashMark& m : record.hashes) w.hashMark(m);
  w.end(record.endFrame);
  out.close();
  const GameRun drift = inkblade("--headless --replay " + (dir / "drift.jsonl"));
  EXPECT_EQ(drift.status, 1) << drift.out;
  EXPECT_NE(drift.out.find("the state differs at second "), std::string::npos) << drift.out;
  EXPECT_NE(drift.out.find("objects "), std::string::npos) << drift.out;
}

}  // namespace
