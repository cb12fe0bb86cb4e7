/*
 * Takes the remote settings client from an address to a readable number, with loopback servers,
 * local files, FIFOs and recorded answers as the remote. Control moves in two beats: land(step)
 * tells the client which step it is and lets a finished answer through, then draining the queue
 * runs the callbacks on the test's own thread. Several tests share FetchAndActivate, which stops
 * at the first stage that does not succeed, so its result shows how far a run got. Tests about
 * exact steps call land and drain by hand. The last two cover the queue alone: its order and its
 * use from many threads.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/services/LoopbackHttpServer.h"
#include "engine/services/RemoteSettingsClient.h"
#include "engine/services/SilentLoopbackServer.h"

namespace ink {
namespace {

// Collects log lines while it lives, then puts the earlier sink back. The sink holds this object's
// address, so the object must stay where it was built. Tests declare it before the client, so the
// client is destroyed first and anything it logs on the way out is still captured.
struct LogCapture {
  std::vector<std::string> lines;
  std::function<void(std::string_view)> previous;
  LogCapture() {
    previous = setLogSink([this](std::string_view l) { lines.emplace_back(l); });
  }
  ~LogCapture() { setLogSink(previous); }
};

// Lands and drains like the game loop does, one "step" every millisecond, until `done`
// (bounded: five seconds).
bool PumpUntil(RemoteSettingsClient& client, MainThreadQueue& q, const bool& done) {
  // The counter is static, so step numbers keep rising from one call to the next and a client
  // pumped several times never sees them go backwards. The flag is a reference which a callback
  // sets during drain on this same thread, so the loop sees the change without a lock.
  static uint64_t step = 0;
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done && std::chrono::steady_clock::now() < until) {
    // Landing comes before draining so that a callback released by this step can run in the same
    // round.
    client.land(++step);
    q.drain();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done;
}

// Runs the full sequence the game uses: check, defaults, fetch, activate.
struct FetchRun {
  // The starting values stand for stages not reached: UnavailableOther if the check never
  // answered, NotFetched if no fetch was tried.
  DependencyStatus dependency = DependencyStatus::UnavailableOther;
  FetchStatus fetch = FetchStatus::NotFetched;
  bool activated = false;
};

// Each stage waits for its own callback before the next begins. A failed check or fetch returns
// early and leaves the later fields at their starting values.
FetchRun FetchAndActivate(RemoteSettingsClient& client, MainThreadQueue& q) {
  FetchRun run;
  bool checked = false;
  client.CheckAndFixDependencies([&](DependencyStatus s) {
    run.dependency = s;
    checked = true;
  });
  EXPECT_TRUE(PumpUntil(client, q, checked));
  if (run.dependency != DependencyStatus::Available) return run;
  bool defaults = false;
  client.SetDefaults({{"Android_INT_1511", 0.0}, {"Android_INT_1701", 0.0}}, [&] { defaults = true; });
  EXPECT_TRUE(PumpUntil(client, q, defaults));
  bool fetched = false;
  client.Fetch(0.0, [&] { fetched = true; });
  EXPECT_FALSE(fetched);  // continuations never run inside the call
  EXPECT_TRUE(PumpUntil(client, q, fetched));
  run.fetch = client.LastFetchStatus();
  if (run.fetch != FetchStatus::Success) return run;
  bool activated = false;
  // The flag records that the callback ran. The bool passed to it is not looked at, so activated
  // does not say whether any value changed.
  client.Activate([&](bool) { activated = true; });
  EXPECT_TRUE(PumpUntil(client, q, activated));
  run.activated = true;
  return run;
}

TEST(RemoteSettingsClient, FetchesNumbersOverLoopbackHttp) {
  // 2.9 shows that a fraction survives although the key says INT, and the text under "note" shows
  // that one unusable value does not fail the whole answer.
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
  EXPECT_DOUBLE_EQ(client.GetNumber("Android_INT_1701"), 2.9);
  EXPECT_EQ(client.GetNumber("note"), 0.0);  // not a number: skipped
  EXPECT_EQ(server.requests(), 1);
  // A good run is silent, even when it skips a value that is not a number.
  EXPECT_TRUE(log.lines.empty());
}

TEST(RemoteSettingsClient, ValuesChangeOnlyWhenActivated) {
  test::LoopbackHttpServer server(200, R"({"Android_INT_1701": 3})");
  MainThreadQueue q;
  RemoteSettingsClient client(server.url(), q);
  bool done = false;
  client.SetDefaults({{"Android_INT_1701", 1.0}}, [&] { done = true; });
  ASSERT_TRUE(PumpUntil(client, q, done));
  // The flag is shared by all three waits. Left true from the previous one, it would make
  // PumpUntil return at once, before the new callback had run.
  done = false;
  client.Fetch(0.0, [&] { done = true; });
  ASSERT_TRUE(PumpUntil(client, q, done));
  EXPECT_EQ(client.LastFetchStatus(), FetchStatus::Success);
  EXPECT_EQ(client.GetNumber("Android_INT_1701"), 1.0);  // fetched, not yet active
  done = false;
  client.Activate([&](bool) { done = true; });
  ASSERT_TRUE(PumpUntil(client, q, done));
  EXPECT_EQ(client.GetNumber("Android_INT_1701"), 3.0);
}

// One row of the failure table. The name becomes the end of the generated test name, so it has to
// be unique in the table and made of letters, digits or underscores.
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
  // Still false because FetchAndActivate returns before it calls Activate when the fetch fails.
  EXPECT_FALSE(run.activated);
  EXPECT_EQ(client.GetNumber("Android_INT_1701"), 0.0);
  // An ASSERT, since the next line reads element 0 and must not run on an empty list.
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("remote settings: fetch failed"), std::string::npos);
}

// Each row fails for one reason. serverError carries a valid body, so only the status can reject
// it; array is valid JSON but not an object; truncated stops after the colon. tooLarge is
// well-formed with status 200, and its 6 + 100000 + 2 = 100008 bytes are what must be refused.
INSTANTIATE_TEST_SUITE_P(Table, RemoteSettingsFailure,
                         ::testing::Values(FailCase{"serverError", 500, R"({"Android_INT_1701": 3})"},
                                           FailCase{"notFound", 404, "missing"},
                                           FailCase{"junk", 200, "<html>hello</html>"},
                                           FailCase{"array", 200, "[3, 2]"},
                                           FailCase{"truncated", 200, R"({"Android_INT_1701": )"},
                                           FailCase{"tooLarge", 200, "{\"k\":\"" + std::string(100000, 'x') + "\"}"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RemoteSettingsClient, ServerDownLeavesZero) {
  MainThreadQueue q;
  LogCapture log;
  const test::ClosedLoopbackPort closed;
  RemoteSettingsClient client(closed.url("/r.json"), q);
  FetchRun run = FetchAndActivate(client, q);
  // Failure, not NotFetched: the dependency check passes for an address where nobody listens, and
  // the trouble shows only in the fetch.
  EXPECT_EQ(run.fetch, FetchStatus::Failure);
  EXPECT_EQ(client.GetNumber("Android_INT_1511"), 0.0);
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST(RemoteSettingsClient, NoAddressMeansUnavailable) {
  MainThreadQueue q;
  RemoteSettingsClient client("", q);
  FetchRun run = FetchAndActivate(client, q);
  // The run ends at the first stage here, so no defaults are set and the 0.0 below is what
  // GetNumber gives for a key it does not know.
  EXPECT_EQ(run.dependency, DependencyStatus::UnavailableNotConfigured);
  EXPECT_NE(std::string(ToString(run.dependency)).find("unavailable"), std::string::npos);
  EXPECT_EQ(client.GetNumber("Android_INT_1701"), 0.0);
}

TEST(RemoteSettingsClient, ReadsALocalFile) {
  namespace fsys = std::filesystem;
  // The process id keeps test runs that share the temporary directory from overwriting each
  // other's file.
  fsys::path file = fsys::temp_directory_path() / ("inkblade_remote_" + std::to_string(::getpid()) + ".json");
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before a client reads it.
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
  // A server that never answers: the client goes at once and its fetch lands nowhere.
  test::SilentLoopbackServer server(test::SilentLoopbackServer::Mode::Silent);
  ASSERT_TRUE(server.ok());
  MainThreadQueue q;
  bool called = false;
  {
    // The inner scope destroys the client while its fetch is still open. The queue and the flag
    // are declared outside it, so they outlive whatever the client may have posted.
    RemoteSettingsClient client(server.url(), q);
    client.Fetch(0.0, [&] { called = true; });
    client.land(1);
  }
  // Runs anything left in the queue after the client has gone; the callback must not be among it.
  q.drain();
  EXPECT_FALSE(called);
}

// The addresses that never answer, each with a short time-out (the game's is 10 s).
class SilentRemote : public ::testing::TestWithParam<const char*> {};

TEST_P(SilentRemote, TimesOutInTheBackgroundAndKeepsTheDefaults) {
  const std::string kind = GetParam();
  namespace fsys = std::filesystem;
  const fsys::path fifo = fsys::temp_directory_path() / ("inkblade_fifo_" + std::to_string(::getpid()));
  std::unique_ptr<test::SilentLoopbackServer> server;
  std::string address;
  int writer = -1;
  if (kind == std::string("fifo")) {
    // A FIFO left by an earlier run would make mkfifo fail, because it does not replace an
    // existing path.
    fsys::remove(fifo);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // On Linux, opening a FIFO for both reading and writing does not wait for a peer. Holding it
    // open gives the reader a writer, so it sees neither data nor end of file and only the
    // time-out can end the wait.
    writer = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);  // a writer that never writes
    address = fifo.string();
  } else if (kind == std::string("fifoNobodyOpened")) {
    fsys::remove(fifo);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // With no writer, a blocking open for reading would hang before a single byte was asked for,
    // so the time limit has to cover opening as well.
    address = "file://" + fifo.string();
  } else {
    server = std::make_unique<test::SilentLoopbackServer>(kind == std::string("silentServer")
                                                              ? test::SilentLoopbackServer::Mode::Silent
                                                              : test::SilentLoopbackServer::Mode::Trickle);
    ASSERT_TRUE(server->ok());
    address = server->url();
  }
  MainThreadQueue q;
  LogCapture log;
  FetchOptions options;
  options.connectTimeoutMs = 300;
  // The total limit is what ends the trickle case. A byte comes about every 50 ms, so a limit on
  // silence alone would keep starting afresh, while 400 ms lets through only about eight bytes.
  options.totalTimeoutMs = 400;
  RemoteSettingsClient client(address, q, options);
  client.SetDefaults({{"Android_INT_1701", 1.0}}, nullptr);
  bool done = false;
  client.Fetch(0.0, [&] { done = true; });
  ASSERT_TRUE(PumpUntil(client, q, done));
  EXPECT_EQ(client.LastFetchStatus(), FetchStatus::Failure);
  EXPECT_EQ(client.GetNumber("Android_INT_1701"), 1.0);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("remote settings: fetch failed"), std::string::npos);
  if (writer >= 0) ::close(writer);
  // Removing a path that does not exist is not an error, so the server cases, which make no FIFO,
  // can share this line.
  fsys::remove(fifo);
}

INSTANTIATE_TEST_SUITE_P(Table, SilentRemote, ::testing::Values("fifo", "fifoNobodyOpened", "silentServer", "trickle"));

// Headless: the answer is handed over exactly `steps` steps after the fetch started, however
// soon it came; the step it landed on is reported.
TEST(RemoteSettingsClient, AfterStepsLandsOnTheFixedStepWhateverTheArrival) {
  test::LoopbackHttpServer server(200, R"({"Android_INT_1701": 3})");
  ASSERT_TRUE(server.ok());
  MainThreadQueue q;
  RemoteLanding landing;
  landing.mode = RemoteLanding::Mode::AfterSteps;
  // Counted from the step on which the fetch starts: started at 10, the answer lands at 10 + 5 =
  // 15, and steps 11 to 14 must show nothing.
  landing.steps = 5;
  RemoteSettingsClient client(server.url(), q, {}, landing);
  uint64_t landedOn = 0;
  client.setLandedObserver([&](uint64_t step, bool ok, const std::map<std::string, double>& v) {
    landedOn = step;
    EXPECT_TRUE(ok);
    EXPECT_EQ(v.at("Android_INT_1701"), 3.0);
  });
  // Tells the client that the current step is 10 before Fetch, which takes no step of its own.
  client.land(10);
  bool done = false;
  client.Fetch(0.0, [&] { done = true; });
  for (uint64_t step = 11; step < 15; ++step) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the answer is long there
    client.land(step);
    q.drain();
    EXPECT_FALSE(done) << step;
    // Pending even though the answer has had time to arrive: the status follows the landing, not
    // the network.
    EXPECT_EQ(client.LastFetchStatus(), FetchStatus::Pending);
  }
  client.land(15);
  q.drain();
  EXPECT_TRUE(done);
  EXPECT_EQ(landedOn, 15u);
  EXPECT_EQ(client.LastFetchStatus(), FetchStatus::Success);
}

// A replay asks nobody: the recorded outcome lands on the recorded step.
TEST(RemoteSettingsClient, RecordedLandsTheRecordedValuesWithoutAnAddress) {
  MainThreadQueue q;
  RemoteLanding landing;
  landing.mode = RemoteLanding::Mode::Recorded;
  landing.recordedLanded = true;
  landing.recordedStep = 40;
  landing.recordedOk = true;
  landing.recordedValues = {{"Android_INT_1511", 2.0}};
  RemoteSettingsClient client("", q, {}, landing);
  DependencyStatus status = DependencyStatus::UnavailableOther;
  // A drain is enough to deliver this answer; unlike a fetch, the check needs no land call.
  client.CheckAndFixDependencies([&](DependencyStatus s) { status = s; });
  q.drain();
  EXPECT_EQ(status, DependencyStatus::Available);
  bool done = false;
  // The fetch starts at step 3, but recordedStep is an absolute step: 39 is still too early and 40
  // releases the outcome.
  client.land(3);
  client.Fetch(0.0, [&] { done = true; });
  client.land(39);
  q.drain();
  EXPECT_FALSE(done);
  client.land(40);
  q.drain();
  ASSERT_TRUE(done);
  // The value is read with no drain in between, so activation takes effect inside the call. A null
  // callback is accepted.
  client.Activate(nullptr);
  EXPECT_EQ(client.GetNumber("Android_INT_1511"), 2.0);
}

TEST(MainThreadQueue, RunsTasksInOrderAndDefersNewOnesToTheNextDrain) {
  MainThreadQueue q;
  std::vector<int> order;
  q.post([&] {
    order.push_back(1);
    q.post([&] { order.push_back(3); });
  });
  q.post([&] { order.push_back(2); });
  // drain returns how many tasks it ran. The task posted by the first one is not counted and
  // waits, so a task that keeps posting itself cannot hold drain in an endless loop.
  EXPECT_EQ(q.drain(), 2u);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_EQ(q.pending(), 1u);
  q.drain();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

// Only post is called from several threads. The plain int is safe to add to because the increments
// run later, inside drain on this thread, after the joins. A lost or doubled task would move the
// total away from 8 x 1000.
TEST(MainThreadQueue, PostFromManyThreads) {
  MainThreadQueue q;
  int sum = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([&q, &sum] {
      for (int i = 0; i < 1000; ++i) q.post([&sum] { ++sum; });
    });
  for (auto& t : threads) t.join();
  q.drain();
  EXPECT_EQ(sum, 8000);
}

}  // namespace
}  // namespace ink
