// The game run on a copy of its asset folder with one file damaged: cut in half, replaced by a
// document of the wrong shape, or naming something that does not exist. It must say which file
// and what is wrong, once, and still play the first stage to its end without that one thing;
// without the fighter's own figure it cannot fight, and ends with status 2 and that message.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "BuildPaths.h"
#include "TestPaths.h"

namespace {

namespace fs = std::filesystem;

enum class Harm { Truncate, Replace };

// One row is one test case. The flag comes last and defaults to false, so rows the game survives
// leave it out and only the fatal ones end in true.
struct Damage {
  const char* label;
  const char* file;  // under the asset folder
  Harm harm;
  const char* content;   // the replacement, for Harm::Replace
  const char* expected;  // what the log line must say besides the file's path
  bool fatal = false;    // the game cannot run without it
};

// googletest finds this by argument-dependent lookup, so it has to sit in the same namespace as
// Damage; without it a failing case would be shown as raw bytes.
void PrintTo(const Damage& d, std::ostream* os) { *os << d.label; }

// Each expected text is a fragment searched for in the log line, cut short where the rest would
// vary: "not valid JSON (byte" stops before the position, so a shipped file may change length
// without touching the table. Labels become test names, so they must be unique and hold no blanks.
const Damage kDamages[] = {
    {"EnemySkeletonTruncated", "skeletons/enemy/0.json", Harm::Truncate, "", "not valid JSON (byte"},
    {"EnemySkeletonArray", "skeletons/enemy/0.json", Harm::Replace, "[1, 2]", "the top level must be an object"},
    {"EnemySkeletonNumber", "skeletons/enemy/2.json", Harm::Replace, "3", "the top level must be an object"},
    {"EnemySkeletonOtherKeys", "skeletons/enemy/1.json", Harm::Replace, R"({"x": 1})", "missing \"bones\""},
    {"EnemySkeletonBadParent", "skeletons/enemy/0.json", Harm::Replace,
     R"({"bones": [{"name": "root"}, {"name": "arm", "parent": "nobody"}]})", "is not an earlier bone"},
    {"PlayerSkeletonTruncated", "skeletons/player/4.json", Harm::Truncate, "", "not valid JSON (byte", true},
    {"PlayerSkeletonWrongField", "skeletons/player/4.json", Harm::Replace, R"({"bones": {"name": "root"}})",
     "bones: must be an array", true},
    {"CloneSkeletonArray", "skeletons/player/clone.json", Harm::Replace, "[]", "the top level must be an object"},
    {"SoundTruncated", "sounds/ButtonAllGame.json", Harm::Truncate, "", "(syntax)"},
    {"SoundArray", "sounds/EnemyDeath.json", Harm::Replace, "[1, 2]", "expected an object"},
    {"SoundWrongFieldType", "sounds/Blood.json", Harm::Replace, R"({"voices": 3})", "voices"},
    {"SoundUnknownWave", "sounds/Blood.json", Harm::Replace, R"({"voices": [{"wave": "kazoo"}]})",
     "unknown wave \"kazoo\""},
    {"MusicTruncated", "music/gameplay0.json", Harm::Truncate, "", "(syntax)"},
    {"MusicNumber", "music/gameplay1.json", Harm::Replace, "7", "expected an object"},
    {"SpriteNotSvg", "sprites/BT_skill1_kiem.svg", Harm::Replace, "not a picture", "no size in its <svg> element"},
    {"FontGarbage", "fonts/NotoSansDisplay-Bold.ttf", Harm::Replace, "not a font at all", "not a usable font"},
    {"SettingsTruncated", "settings.json", Harm::Truncate, "", "not valid JSON (byte"},
};

// A status of -1 means no exit code was obtained: the command did not start, or did not end by a
// normal exit. It matches neither 0 nor 2, so the tests fail on it.
struct GameRun {
  int status = -1;
  std::string out;
};

// The command goes through the shell, which is what makes 2>&1 work: both streams arrive in out,
// so a message is found whichever one the game writes to. INKBLADE_RUNNER is joined directly to
// the binary's path, so a non-empty one has to bring its own trailing blank.
GameRun runGame(const std::string& args) {
  GameRun r;
  const std::string cmd = INKBLADE_RUNNER + std::string(INKBLADE_BINARY) + " --headless " + args + " 2>&1";
  FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
  // Reading to the end comes first: a child blocked on a full pipe would never exit, and pclose
  // waits for it.
  const int st = ::pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

size_t occurrences(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

class DamagedAsset : public testing::TestWithParam<Damage> {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("inkblade-damaged-" + std::to_string(::getpid()));
    // A recursive copy without an overwrite option throws on a file that already exists, so
    // leftovers under the same process id must go first.
    fs::remove_all(folder_);
    fs::copy(INKBLADE_ASSET_DIR, folder_, fs::copy_options::recursive);
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path damage(const Damage& d) {
    const fs::path file = folder_ / d.file;
    // A misspelt name in the table has to show up here, because the write below would otherwise
    // simply create a new file.
    EXPECT_TRUE(fs::exists(file)) << file << " is not a shipped asset";
    std::string text;
    if (d.harm == Harm::Truncate) {
      std::ifstream in(file, std::ios::binary);
      text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      // Integer division: 101 bytes leave the first 50.
      text.resize(text.size() / 2);
    } else {
      text = d.content;
    }
    // The temporary stream flushes and closes at the end of this statement, so the whole content
    // is written before the game starts.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    return file;
  }

  fs::path folder_;
};

TEST_P(DamagedAsset, NamedOnceAndTheStageStillPlaysToItsEnd) {
  const Damage& d = GetParam();
  const fs::path file = damage(d);
  // Kept inside the copied folder so that TearDown removes it too.
  const fs::path shot = folder_ / "last-frame.png";
  const GameRun run =
      runGame("--assets " + folder_.string() + " --seed 1 --stage 1 --weapon 4 --autoplay --frames 3000" +
              " --screenshot " + shot.string());
  if (d.fatal) {
    EXPECT_EQ(run.status, 2) << run.out;
    EXPECT_NE(run.out.find("inkblade: " + file.string() + ": " + d.expected), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("autoplay:"), std::string::npos) << run.out;
    return;
  }
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("autoplay: stage 1 weapon 4"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find(" won "), std::string::npos) << run.out;
  // The colon and blank are part of the search, so only messages in the form path, colon, text are
  // counted.
  EXPECT_EQ(occurrences(run.out, file.string() + ": "), 1u) << "the damaged file is named once\n" << run.out;
  const size_t at = run.out.find(file.string() + ": ");
  ASSERT_NE(at, std::string::npos);
  const std::string line = run.out.substr(at, run.out.find('\n', at) - at);
  EXPECT_NE(line.find(d.expected), std::string::npos) << line;
  EXPECT_GT(fs::file_size(shot), 0u);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, DamagedAsset, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.label); });

// A plain TEST, so the fixture of the same name is not used: no assets are copied, and the folder
// named here is one that nothing in these tests creates.
TEST(DamagedAsset, MissingAssetFolderExitsWithStatusTwoAndItsName) {
  const std::string missing = (fs::temp_directory_path() / "inkblade-no-such-assets").string();
  const GameRun run = runGame("--assets " + missing + " --frames 5");
  EXPECT_EQ(run.status, 2) << run.out;
  EXPECT_NE(run.out.find(missing), std::string::npos) << run.out;
}

}  // namespace
