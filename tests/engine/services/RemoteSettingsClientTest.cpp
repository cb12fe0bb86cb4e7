/*
 * Tests the remote settings client against a loopback HTTP server, local files and addresses that
 * cannot work, and tests the main-thread queue that delivers its results. The client's calls
 * return at once and their continuations arrive when the test drains the queue, so each step is a
 * call followed by PumpUntil. FetchAndActivate chains these steps and stops at the first one that
 * fails. In these tests the queue is declared before the client and so outlives it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/services/RemoteSettingsClient.h"
#include "engine/services/LoopbackHttpServer.h"

namespace ink {
namespace {

// Collects log lines for as long as it lives, then restores the earlier sink. The installed sink
// holds this object's address, so the object must stay where it was built.
struct LogCapture {
  std::vector<std::string> lines;
  std::function<void(std::string_view)> previous;
  LogCapture() { previous = setLogSink([this](std::string_view l) { lines.emplace_back(l); }); }
  ~LogCapture() { setLogSink(previous); }
};

// Drains the queue like the game loop does, one "frame" every millisecond, until `done`
// (bounded: five seconds).
bool PumpUntil(MainThreadQueue& q, const bool& done) {
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // The flag is taken by reference and set by a continuation that runs inside drain() on this same
  // thread, so a plain bool is enough. On a timeout the function returns false and the caller's
  // expectation fails instead of the test hanging.
  while (!done && std::chrono::steady_clock::now() < until) {
    q.drain();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done;
}

// Runs the full sequence the game uses: check, defaults, fetch, activate.
struct FetchRun {
  DependencyStatus dependency = DependencyStatus::UnavailableOther;
  FetchStatus fetch = FetchStatus::NotFetched;
  bool activated = false;
};

FetchRun FetchAndActivate(RemoteSettingsClient& client, MainThreadQueue& q) {
  FetchRun run;
  bool checked = false;
  client.CheckAndFixDependencies([&](DependencyStatus s) {
    run.dependency = s;
    checked = true;
  });
  EXPECT_TRUE(PumpUntil(q, checked));
  // An early return leaves the later fields at their initial values, so a caller can tell how far
  // the run got.
  if (run.dependency != DependencyStatus::Available) return run;
  bool defaults = false;
  client.SetDefaults({{"Android_INT_1511", 0.0}, {"Android_INT_1701", 0.0}}, [&] { defaults = true; });
  EXPECT_TRUE(PumpUntil(q, defaults));
  bool fetched = false;
  client.Fetch(0.0, [&] { fetched = true; });
  EXPECT_FALSE(fetched);  // continuations never run inside the call
  EXPECT_TRUE(PumpUntil(q, fetched));
  run.fetch = client.LastFetchStatus();
  if (run.fetch != FetchStatus::Success) return run;
  bool activated = false;
  // The bool passed to the continuation is ignored; activated records that the continuation
  // arrived.
  client.Activate([&](bool) { activated = true; });
  EXPECT_TRUE(PumpUntil(q, activated));
  run.activated = true;
  return run;
}

TEST(RemoteSettingsClient, FetchesNumbersOverLoopbackHttp) {
  test::LoopbackHttpServer server(200, R"({"Android_INT_1511": 2, "Android_INT_1701": 2.9, "note": "x"})");
  ASSERT_TRUE(server.ok());
  MainThreadQueue q;
  LogCapture log;
  RemoteSettingsClient client(server.url(), q);
  EXPECT_EQ(client.GetNumber("Android_INT_1701"), 0.0);
  FetchRun run = FetchAndActivate(client, q);
  EXPECT_EQ(run.dependency, DependencyStatus::Available);
  EXPECT_EQ(run.fetch, FetchStatus::Success);
  EXPECT_EQ(client.GetNumber("Android_INT_1511"), 2.0);
  // The fraction survives: 2.9 is not cut to 2, although the key has INT in its name.
  EXPECT_DOUBLE_EQ(client.GetNumber("Android_INT_1701"), 2.9);
  EXPECT_EQ(client.GetNumber("note"), 0.0);  // not a number: skipped
  EXPECT_EQ(server.requests(), 1);
  EXPECT_TRUE(log.lines.empty());
}

TEST(RemoteSettingsClient, ValuesChangeOnlyWhenActivated) {
  test::LoopbackHttpServer server(200, R"({"Android_INT_1701": 3})");
  MainThreadQueue q;
  RemoteSettingsClient client(server.url(), q);
  bool done = false;
  client.SetDefaults({{"Android_INT_1701", 1.0}}, [&] { done = true; });
  ASSERT_TRUE(PumpUntil(q, done));
  // The flag is reused for the next step. Left true, it would make PumpUntil return at once
  // without draining anything.
  done = false;
  client.Fetch(0.0, [&] { done = true; });
  ASSERT_TRUE(PumpUntil(q, done));
  EXPECT_EQ(client.LastFetchStatus(), FetchStatus::Success);
  // The server sent 3, but the default of 1 stays visible until Activate has run.
  EXPECT_EQ(client.GetNumber("Android_INT_1701"), 1.0);  // fetched, not yet active
  done = false;
  client.Activate([&](bool) { done = true; });
  ASSERT_TRUE(PumpUntil(q, done));
  EXPECT_EQ(client.GetNumber("Android_INT_1701"), 3.0);
}

struct FailCase {
  const char* name;
  int status;
  std::string body;
};

class RemoteSettingsFailure : public ::testing::TestWithParam<FailCase> {};

TEST_P(RemoteSettingsFailure, ActivatesNothingAndSaysWhy) {
  test::LoopbackHttpServer server(GetParam().status, GetParam().body);
  ASSERT_TRUE(server.ok());
  MainThreadQueue q;
  LogCapture log;
  RemoteSettingsClient client(server.url(), q);
  FetchRun run = FetchAndActivate(client, q);
  EXPECT_EQ(run.fetch, FetchStatus::Failure);
  EXPECT_FALSE(run.activated);
  EXPECT_EQ(client.GetNumber("Android_INT_1701"), 0.0);
  // Exactly one line: a failed fetch must neither stay silent nor report twice.
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("remote settings: fetch failed"), std::string::npos);
}

// Each row fails for its own reason. The serverError body is valid settings JSON, so the status
// code alone must reject it. The array is valid JSON but not an object. The tooLarge body is a
// well-formed object of 100008 bytes, so its size is what must stop it.
INSTANTIATE_TEST_SUITE_P(
    Table, RemoteSettingsFailure,
    ::testing::Values(FailCase{"serverError", 500, R"({"Android_INT_1701": 3})"},
                      FailCase{"notFound", 404, "missing"}, FailCase{"junk", 200, "<html>hello</html>"},
                      FailCase{"array", 200, "[3, 2]"}, FailCase{"truncated", 200, R"({"Android_INT_1701": )"},
                      FailCase{"tooLarge", 200, "{\"k\":\"" + std::string(100000, 'x') + "\"}"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RemoteSettingsClient, ServerDownLeavesZero) {
  MainThreadQueue q;
  LogCapture log;
  RemoteSettingsClient client("http://127.0.0.1:" + std::to_string(test::ClosedLoopbackPort()) + "/r.json", q);
  FetchRun run = FetchAndActivate(client, q);
  EXPECT_EQ(run.fetch, FetchStatus::Failure);
  EXPECT_EQ(client.GetNumber("Android_INT_1511"), 0.0);
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST(RemoteSettingsClient, NoAddressMeansUnavailable) {
  MainThreadQueue q;
  RemoteSettingsClient client("", q);
  FetchRun run = FetchAndActivate(client, q);
  // The run ends at the dependency check, so no fetch is attempted for an empty address.
  EXPECT_EQ(run.dependency, DependencyStatus::UnavailableNotConfigured);
  EXPECT_NE(std::string(ToString(run.dependency)).find("unavailable"), std::string::npos);
  EXPECT_EQ(client.GetNumber("Android_INT_1701"), 0.0);
}

TEST(RemoteSettingsClient, ReadsALocalFile) {
  namespace fsys = std::filesystem;
  // The process id in the name keeps test processes running at the same time from sharing the
  // file.
  fsys::path file = fsys::temp_directory_path() / ("inkblade_remote_" + std::to_string(::getpid()) + ".json");
  // The temporary stream closes at the end of this statement, so the text is on disk before a
  // client reads it.
  std::ofstream(file) << R"({"Android_INT_1701": 1})";
  for (std::string address : {file.string(), "file://" + file.string()}) {
    MainThreadQueue q;
    RemoteSettingsClient client(address, q);
    FetchRun run = FetchAndActivate(client, q);
    EXPECT_EQ(run.fetch, FetchStatus::Success) << address;
    EXPECT_EQ(client.GetNumber("Android_INT_1701"), 1.0);
  }
  fsys::remove(file);
}

TEST(RemoteSettingsClient, ClientDestroyedWhileFetchingIsSafe) {
  test::LoopbackHttpServer server(200, R"({"a": 1})");
  MainThreadQueue q;
  bool called = false;
  {
    RemoteSettingsClient client(server.url(), q);
    client.Fetch(0.0, [&] { called = true; });
  }
  // There is a single drain and no waiting, so the continuation has to be in the queue by the time
  // the client's destructor returns. The flag lives outside the inner scope because it is written
  // after the client is gone.
  q.drain();  // the continuation still arrives, on the main thread
  EXPECT_TRUE(called);
}

TEST(MainThreadQueue, RunsTasksInOrderAndDefersNewOnesToTheNextDrain) {
  MainThreadQueue q;
  std::vector<int> order;
  q.post([&] {
    order.push_back(1);
    // Posted from inside a running task, so it must wait. The first drain reports 2 tasks and
    // leaves this one pending, which keeps a task that reposts itself from trapping drain() in an
    // endless loop.
    q.post([&] { order.push_back(3); });
  });
  q.post([&] { order.push_back(2); });
  EXPECT_EQ(q.drain(), 2u);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_EQ(q.pending(), 1u);
  q.drain();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(MainThreadQueue, PostFromManyThreads) {
  MainThreadQueue q;
  int sum = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([&q, &sum] {
      // The threads only post; the increments run later in drain() on the test's thread, so sum
      // needs no lock. A total of 8 times 1000 shows that no post was lost.
      for (int i = 0; i < 1000; ++i) q.post([&sum] { ++sum; });
    });
  for (auto& t : threads) t.join();
  q.drain();
  EXPECT_EQ(sum, 8000);
}

}  // namespace
}  // namespace ink
