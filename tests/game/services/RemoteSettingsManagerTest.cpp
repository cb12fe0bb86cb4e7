/*
 * Starts a small world holding one RemoteSettingsManager and checks which integers it ends with
 * when the remote address answers, answers badly, refuses or is empty. StartGame builds the client
 * and the world and adds a step hook that lands the client's answer and drains the queue, so
 * values reach the manager only while the world is stepped. RunUntilSettled does that stepping
 * until the manager reports Activated or Stopped. The log is captured for the whole test, which
 * lets tests demand silence or one single message.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/services/LoopbackHttpServer.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/services/RemoteSettingsClient.h"
#include "game/services/RemoteSettingsManager.h"

namespace game {
namespace {

class RemoteSettingsManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sink captures this fixture, so TearDown has to put the previous one back before the
    // fixture is gone.
    previous_ = ink::setLogSink([this](std::string_view l) { log.emplace_back(l); });
  }
  void TearDown() override {
    // The world goes first because it and its step hook use the client through a raw pointer. The
    // sink is restored last, so lines logged while the world shuts down still land in log.
    world.reset();
    client.reset();
    ink::setLogSink(previous_);
  }
  // One game start with the remote settings at `address`.
  RemoteSettingsManager& StartGame(const std::string& address) {
    client = std::make_unique<ink::RemoteSettingsClient>(address, queue);
    world = std::make_unique<ink::World>();
    world->setService<ink::RemoteSettingsService>(client.get());
    world->addStepHook(ink::StepPhase::BeforeUpdate, [this](ink::World& w) {
      client->land(w.time().frameCount);  // as the game's services do each step
      queue.drain();
    });
    // The reference is good until the next StartGame or TearDown, which destroy the world that
    // owns the manager.
    return world->create("RemoteSettingsManager").AddComponent<RemoteSettingsManager>();
  }
  // Runs frames until the manager has settled (bounded: five seconds of wall time).
  void RunUntilSettled(RemoteSettingsManager& m) {
    // The answer arrives in wall time, not in frames, hence the clock and the short sleeps.
    // Running out of time is not reported here; callers find out by checking state() afterwards.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < until && m.state() != RemoteSettingsManager::State::Activated &&
           m.state() != RemoteSettingsManager::State::Stopped) {
      world->step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  // Declared before client and world, so it is destroyed after both.
  ink::MainThreadQueue queue;
  std::unique_ptr<ink::RemoteSettingsClient> client;
  std::unique_ptr<ink::World> world;
  std::vector<std::string> log;

 private:
  std::function<void(std::string_view)> previous_;
};

TEST_F(RemoteSettingsManagerTest, ServerValuesBecomeIntegersByDroppingTheFraction) {
  struct Case {
    std::string body;
    int ab, ab1901, period;
    bool nextButton;
  };
  // The fraction is dropped toward zero: 2.9 gives 2 and a period of 45, while -1.5 gives -1, not
  // -2, and a period of 0. The last two bodies lack the first key, which then reads 0.
  for (const Case& c :
       {Case{R"({"Android_INT_1511": 2, "Android_INT_1701": 3})", 2, 3, 30, true},
        Case{R"({"Android_INT_1511": 1, "Android_INT_1701": 2.9})", 1, 2, 45, false},
        Case{R"({"Android_INT_1701": 7})", 0, 7, 60, false}, Case{R"({"Android_INT_1701": -1.5})", 0, -1, 0, false}}) {
    ink::test::LoopbackHttpServer server(200, c.body);
    ASSERT_TRUE(server.ok());
    RemoteSettingsManager& m = StartGame(server.url());
    EXPECT_EQ(m.ab_interstitial_ad_19_01(), 0);  // nothing before the fetch is activated
    RunUntilSettled(m);
    EXPECT_EQ(m.state(), RemoteSettingsManager::State::Activated) << c.body;
    EXPECT_EQ(m.ab_interstitial_ad(), c.ab) << c.body;
    EXPECT_EQ(m.ab_interstitial_ad_19_01(), c.ab1901) << c.body;
    EXPECT_EQ(RemoteSettingsManager::InStageAdvertPeriodSeconds(m.ab_interstitial_ad_19_01()), c.period);
    EXPECT_EQ(RemoteSettingsManager::NextStageButtonShown(m.ab_interstitial_ad()), c.nextButton);
    EXPECT_EQ(server.requests(), 1);  // fetched once per start
  }
  EXPECT_TRUE(log.empty());
}

TEST_F(RemoteSettingsManagerTest, ServerDownOrJunkLeavesBothZero) {
  // 0 is no HTTP status but marks the round with a closed port. The 503 round sends a well-formed
  // body, so its 3 must be ignored because of the status alone.
  for (int status : {0, 200, 503}) {
    std::unique_ptr<ink::test::LoopbackHttpServer> server;
    const ink::test::ClosedLoopbackPort closed;
    std::string address;
    if (status == 0) {
      address = closed.url("/r.json");
    } else {
      server = std::make_unique<ink::test::LoopbackHttpServer>(
          status, status == 200 ? "not json" : R"({"Android_INT_1701": 3})");
      address = server->url();
    }
    RemoteSettingsManager& m = StartGame(address);
    RunUntilSettled(m);
    // Stopped proves the manager gave up by itself, so the zeros below are final and not just read
    // too early.
    EXPECT_EQ(m.state(), RemoteSettingsManager::State::Stopped) << status;
    EXPECT_EQ(m.ab_interstitial_ad(), 0);
    EXPECT_EQ(m.ab_interstitial_ad_19_01(), 0);
  }
}

TEST_F(RemoteSettingsManagerTest, NoAddressLogsTheDependencyStatusOnce) {
  RemoteSettingsManager& m = StartGame("");
  RunUntilSettled(m);
  EXPECT_EQ(m.state(), RemoteSettingsManager::State::Stopped);
  EXPECT_EQ(m.ab_interstitial_ad(), 0);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("unavailable"), std::string::npos) << log[0];
}

TEST_F(RemoteSettingsManagerTest, OneInstanceSurvivesSceneLoads) {
  RemoteSettingsManager& m = StartGame("");
  EXPECT_EQ(RemoteSettingsManager::singleton, &m);
  EXPECT_TRUE(m.gameObject().surviveSceneLoad());
  // The second manager must give way to the first; the step lets the world carry out its removal
  // before the count.
  world->create("copy").AddComponent<RemoteSettingsManager>();
  world->step();
  EXPECT_EQ(world->findObjectsOfType<RemoteSettingsManager>().size(), 1u);
  EXPECT_EQ(RemoteSettingsManager::singleton, &m);
}

TEST(RemoteSettingsManagerPeriod, NoticePeriodByValue) {
  // Value v is looked up at v + 1, so -1 reads the first entry and 3 reads expected[4], which is
  // 30. Values above 3 get the same 60 as value 1.
  const int expected[] = {0, 0, 60, 45, 30, 60, 60};  // values -1..5
  for (int v = -1; v <= 5; ++v) EXPECT_EQ(RemoteSettingsManager::InStageAdvertPeriodSeconds(v), expected[v + 1]) << v;
}

}  // namespace
}  // namespace game
