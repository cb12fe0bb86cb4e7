// The game run as a player or CI runs it, with remote settings that answer or never do.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "TestPaths.h"

extern char** environ;

namespace {
namespace fs = std::filesystem;

// A folder of its own per test and process, removed at the end.
struct TempFolder {
  fs::path path;
  explicit TempFolder(const std::string& name)
      : path(fs::temp_directory_path() / ("inkblade-" + name + "-" + std::to_string(::getpid()))) {
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~TempFolder() { fs::remove_all(path); }
};

std::string command(const std::string& args) {
  return std::string(INKBLADE_RUNNER INKBLADE_BINARY) + " --headless " + args + " 2>&1";
}

// Waits for a child, bounded so a hang fails the test instead of stalling it.
bool waitExit(pid_t pid, std::chrono::seconds bound, int& status) {
  const auto until = std::chrono::steady_clock::now() + bound;
  while (std::chrono::steady_clock::now() < until) {
    if (::waitpid(pid, &status, WNOHANG) == pid) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, &status, 0);
  return false;
}

// A FIFO nobody writes as the remote-settings address: the headless run waits for it at its
// landing step (up to 10 s), and a SIGTERM or SIGINT there ends the game at once, saving.
TEST(RemoteLandingBinary, QuitSignalDuringTheWaitForASilentRemoteEndsAtOnceAndSaves) {
  for (int signal : {SIGTERM, SIGINT}) {
    TempFolder dir("silent-remote");
    const fs::path fifo = dir.path / "remote.fifo", data = dir.path / "data", settings = dir.path / "settings.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directories(data);
    std::ofstream(settings) << R"({"remote_settings_url": ")" << fifo.string() << R"("})";
    const std::string cmd = "exec " + command("--frames 200 --data-dir " + data.string() + " --settings " +
                                              settings.string() + " >/dev/null");
    const char* argv[] = {"/bin/sh", "-c", cmd.c_str(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(::posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ), 0);
    // The save is seeded on the first frame; the quit must write it again.
    const fs::path save = data / "save.json";
    // Bounded against a hang only: under an emulator on a busy machine the start takes seconds.
    for (int i = 0; i < 6000 && !fs::exists(save); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(fs::exists(save));
    fs::remove(save);
    ::kill(pid, signal);
    int status = 0;
    // "At once" on the machine itself; an emulator (INKBLADE_RUNNER) runs the exit many times slower.
    const auto bound = std::chrono::seconds(std::string(INKBLADE_RUNNER).empty() ? 5 : 60);
    ASSERT_TRUE(waitExit(pid, bound, status)) << "still running after the signal";
    EXPECT_TRUE(WIFEXITED(status)) << status;
    EXPECT_TRUE(fs::exists(save)) << "no save written on the quit";
  }
}

// The remote values land on one fixed step of a headless run, whatever the machine's load:
// twenty runs of one script at once print the same bytes.
TEST(RemoteLandingBinary, TwentyRunsAtOnceUnderLoadPrintTheSameBytes) {
  TempFolder dir("remote-landing");
  const fs::path values = dir.path / "remote.json", settings = dir.path / "settings.json", script = dir.path / "s.txt";
  std::ofstream(values) << R"({"Android_INT_1511": 2, "Android_INT_1701": 2.9})";
  std::ofstream(settings) << R"({"remote_settings_url": ")" << values.string() << R"("})";
  // The first step the values can be read on, and the step before it.
  std::ofstream(script) << "frames 32\nget RemoteSettingsManager.ab_interstitial_ad\n"
                           "frames 1\nget RemoteSettingsManager.ab_interstitial_ad\n"
                           "get RemoteSettingsManager.ab_interstitial_ad_19_01\nwait 3\nget Time.frameCount\n";
  std::vector<FILE*> runs;
  for (int i = 0; i < 20; ++i)
    runs.push_back(
        ::popen(command("--seed 7 --settings " + settings.string() + " --script " + script.string()).c_str(), "r"));
  std::vector<std::string> outs;
  for (FILE* p : runs) {
    ASSERT_NE(p, nullptr);
    std::string out;
    std::array<char, 4096> buf;
    for (size_t n; (n = std::fread(buf.data(), 1, buf.size(), p)) > 0;) out.append(buf.data(), n);
    EXPECT_EQ(::pclose(p), 0) << out;
    outs.push_back(out);
  }
  EXPECT_NE(outs[0].find("ab_interstitial_ad = 0\n"), std::string::npos) << outs[0];
  EXPECT_NE(outs[0].find("ab_interstitial_ad = 2\n"), std::string::npos) << outs[0];
  EXPECT_NE(outs[0].find("ab_interstitial_ad_19_01 = 2\n"), std::string::npos) << outs[0];
  for (size_t i = 1; i < outs.size(); ++i) EXPECT_EQ(outs[i], outs[0]) << "run " << i;
}

}  // namespace
