// The application itself, run headless as CI and tools run it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "BuildPaths.h"
#include "TestPaths.h"

namespace {

struct RunResult {
  // The program's exit code, or -1 if it could not be started or did not exit normally, for
  // example when a signal ended it.
  int status;
  // Standard output and standard error together.
  std::string out;
};

// Runs the program through the shell with --headless and waits for it to end. args is pasted in
// unquoted, so it can hold several options, but a path inside it has to be free of spaces. An
// empty script means no --script option at all.
RunResult runInkblade(const std::string& args, const std::string& script = "",
                      const std::string& binary = INKBLADE_BINARY) {
  std::string scriptFile;
  // Nothing is put between runner and binary, so a runner has to bring its own trailing space.
  std::string cmd = INKBLADE_RUNNER + binary + " --headless " + args;
  if (!script.empty()) {
    // The process id keeps test processes running side by side apart; calls within one process
    // reuse the name one after another.
    scriptFile =
        (std::filesystem::temp_directory_path() / ("inkblade-script-" + std::to_string(::getpid()) + ".txt")).string();
    // The temporary stream is destroyed at the end of this statement, so the script is written and
    // closed before the program opens it.
    std::ofstream(scriptFile) << script;
    cmd += " --script " + scriptFile;
  }
  // Error messages have to reach the pipe too, since the tests search for them in out.
  cmd += " 2>&1";
  RunResult r{-1, ""};
  FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) return r;
  // Everything is read before pclose, so the program is not cut off by a closed pipe while still
  // writing.
  std::array<char, 4096> buf;
  size_t n;
  while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
  int st = ::pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  if (!scriptFile.empty()) std::filesystem::remove(scriptFile);
  return r;
}

}  // namespace

// Status 0 means the script ran and its expectations held, 1 that an expectation failed, and 2
// that the run itself was wrong: an unknown command, an unknown scene or a bad command line. Tools
// can thus tell a failed check from a broken script.
TEST(HeadlessBinary, ScriptExitStatus) {
  EXPECT_EQ(runInkblade("--scene TestScene", "expect Scene.active == TestScene\nframes 3\n").status, 0);
  RunResult failed =
      runInkblade("--scene TestScene", "expect Time.frameCount == 999\nexpect Scene.active == TestScene\n");
  // The second expectation holds, but it does not turn the status back to 0.
  EXPECT_EQ(failed.status, 1) << failed.out;
  EXPECT_NE(failed.out.find("line 1: expectation failed"), std::string::npos) << failed.out;
  RunResult error = runInkblade("--scene TestScene", "frames 2\nbogus command\n");
  EXPECT_EQ(error.status, 2) << error.out;
  EXPECT_NE(error.out.find("line 2"), std::string::npos);
  EXPECT_EQ(runInkblade("--scene NoSuchScene").status, 2);
  EXPECT_EQ(runInkblade("--frames").status, 2);  // bad command line
}

TEST(HeadlessBinary, WindowRefusesHeadlessOnlyOptionsInsteadOfIgnoringThem) {
  for (const char* option : {"--script -", "--frames 5", "--screenshot x.png"}) {
    // Built by hand because runInkblade adds --headless to each command. Standard input comes from
    // /dev/null, so a program that did read it would meet the end at once and not hang the test.
    const std::string cmd = INKBLADE_RUNNER + std::string(INKBLADE_BINARY) + " " + option + " </dev/null 2>&1";
    FILE* p = ::popen(cmd.c_str(), "r");
    ASSERT_TRUE(p);
    std::array<char, 4096> buf;
    std::string out;
    size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    const int st = ::pclose(p);
    EXPECT_EQ(WIFEXITED(st) ? WEXITSTATUS(st) : -1, 2) << option;
    EXPECT_NE(out.find("only with --headless"), std::string::npos) << out;
  }
}

TEST(HeadlessBinary, ScreenshotWithoutDisplay) {
  std::string png =
      (std::filesystem::temp_directory_path() / ("inkblade-headless-frame-" + std::to_string(::getpid()) + ".png"))
          .string();
  // Removes any file left under this name, so that finding one afterwards proves this run wrote
  // it.
  std::filesystem::remove(png);
  RunResult r = runInkblade("--scene TestScene --frames 10 --screenshot " + png);
  ASSERT_EQ(r.status, 0) << r.out;
  ASSERT_TRUE(std::filesystem::exists(png));
  EXPECT_GT(std::filesystem::file_size(png), 10000u);  // a real picture, not an empty frame
  std::filesystem::remove(png);
}

TEST(HeadlessBinary, FirstSceneCarriesThePersistentSingletonsOnce) {
  // Counts the singletons in the first scene, after leaving it, and after coming back. The return
  // is the hard case, as the scene brings its own copies again; two frames pass before they are
  // counted.
  const std::string script =
      "expect Scene.active == LoadingSpash\n"
      "expect count:SaveGameController == 1\n"
      "expect count:AudioController == 1\n"
      "expect count:AdsVideoController == 1\n"
      "expect count:RemoteSettingsManager == 1\n"
      "scene TestScene\n"
      "expect count:SaveGameController == 1\n"
      "expect count:AudioController == 1\n"
      "scene LoadingSpash\n"  // met again: the new copies remove themselves
      "frames 2\n"
      "expect count:SaveGameController == 1\n"
      "expect count:AudioController == 1\n"
      "expect count:AdsVideoController == 1\n"
      "expect count:RemoteSettingsManager == 1\n"
      "get GameManager.TotalCoin\n";
  RunResult a = runInkblade("--seed 5", script);
  EXPECT_EQ(a.status, 0) << a.out;
  EXPECT_NE(a.out.find("GameManager.TotalCoin = 12000"), std::string::npos) << a.out;
  // The same seed and script must print exactly the same text, so output that varies from run to
  // run, such as a clock time, would fail here.
  RunResult b = runInkblade("--seed 5", script);
  EXPECT_EQ(a.out, b.out);
}

// Progress survives a restart: set in one run, saved, read back by the next run.
TEST(HeadlessBinary, ProgressSurvivesARestart) {
  auto dir = std::filesystem::temp_directory_path() / ("inkblade-restart-" + std::to_string(::getpid()));
  // Process ids are reused, and an old save under the same name would spoil the first run.
  std::filesystem::remove_all(dir);
  // All the runs below share this folder; it is the only thing that links one to the next.
  std::string args = "--data-dir " + dir.string();
  RunResult first = runInkblade(args,
                                "set GameManager.TotalCoin 4321\n"
                                "set GameManager.levelUpgrade[4] 3\n"
                                "set GameManager.isHard true\n"
                                "call SaveGameController.SaveGame\n");
  ASSERT_EQ(first.status, 0) << first.out;
  RunResult second = runInkblade(args,
                                 "expect GameManager.TotalCoin == 4321\n"
                                 "expect GameManager.levelUpgrade[4] == 3\n"
                                 "expect GameManager.isHard == false\n");  // not persisted
  EXPECT_EQ(second.status, 0) << second.out;
  // Quitting saves too, without an explicit save.
  ASSERT_EQ(runInkblade(args, "set GameManager.TotalCoin 777\n").status, 0);
  // The save from the first run held 4321, so reading 777 shows that quitting wrote over it.
  RunResult third = runInkblade(args, "expect GameManager.TotalCoin == 777\n");
  EXPECT_EQ(third.status, 0) << third.out;
  std::filesystem::remove_all(dir);
}

// A copy of the built game, moved away from the build tree, reads the assets it was shipped
// with: beside it, or in the share folder of the prefix it was installed under.
TEST(HeadlessBinary, MovedCopyFindsItsOwnAssets) {
  namespace fs = std::filesystem;
  const fs::path built(INKBLADE_BINARY);
  // Next to the build, so the binary can be hard-linked instead of copied.
  const fs::path root = built.parent_path() / ("moved-game-" + std::to_string(::getpid()));
  struct Layout {
    const char* binary;  // under root
    const char* assets;  // under root
  };
  for (const Layout& layout :
       {Layout{"game/inkblade", "game/assets"}, Layout{"usr/bin/inkblade", "usr/share/inkblade"}}) {
    // Each layout starts from an empty root, so the second cannot find the assets of the first.
    fs::remove_all(root);
    const fs::path binary = root / layout.binary, assets = root / layout.assets;
    fs::create_directories(binary.parent_path());
    fs::create_directories(assets.parent_path());
    std::error_code ec;
    // Linking can fail, for instance where the file system does not support it. The error code
    // overload reports that without throwing, and a real copy is made.
    fs::create_hard_link(built, binary, ec);
    if (ec) fs::copy_file(built, binary);
    fs::copy(INKBLADE_ASSET_DIR, assets, fs::copy_options::recursive);
    // The first scene loads skeletons, sounds and settings from the copy.
    RunResult r = runInkblade("--data-dir " + (root / "data").string(),
                              "expect Scene.active == LoadingSpash\nget Engine.assetDir\n", binary.string());
    EXPECT_EQ(r.status, 0) << layout.binary << ": " << r.out;
    // The trailing newline makes the whole path count; a longer path that merely starts the same
    // would not match.
    EXPECT_NE(r.out.find("Engine.assetDir = " + assets.lexically_normal().string() + "\n"), std::string::npos)
        << layout.binary << ": " << r.out;
  }
  // A folder asked for that is not there is named, and the game does not start.
  const std::string missing = (root / "nowhere").string();
  // The last round leaves the usr layout in place, so this binary has good assets within reach.
  // Status 2 shows that it does not fall back on them when the named folder is missing.
  RunResult r = runInkblade("--assets " + missing, "", (root / "usr/bin/inkblade").string());
  EXPECT_EQ(r.status, 2) << r.out;
  EXPECT_NE(r.out.find("'" + missing + "' not found"), std::string::npos) << r.out;
  fs::remove_all(root);
}
