// The monkey plays the whole game from the splash with a seeded random finger. Each seed is its
// own test so that they share the cores; together they play well over 200,000 events a run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../frontend/FrontendGame.h"
#include "Monkey.h"
#include "engine/anim/SkeletonAnimation.h"
#include "game/player/PlayerController.h"

namespace game::testing {
namespace {

// Events per seed; INKBLADE_MONKEY_EVENTS overrides it for a longer hunt by hand.
long eventsPerSeed() {
  if (const char* v = std::getenv("INKBLADE_MONKEY_EVENTS")) return std::atol(v);
  return 12500;
}

// Steps until `fault` finds something or `seconds` of game time have passed; what it found.
std::string stepUntilFault(ink::Engine& engine, double seconds, Monkey& monkey) {
  const double until = engine.world.time().time + seconds;
  while (engine.world.time().time < until) {
    engine.step();
    if (std::string fault = monkey.brokenRule(); !fault.empty()) return fault;
  }
  return "";
}

class MonkeyPlay : public ::testing::TestWithParam<uint64_t> {};

TEST_P(MonkeyPlay, EveryRuleHoldsThroughEveryScene) {
  FrontendGame game;
  // Past the first-run tutorial half the time, so both its locks and the free game are played.
  if (GetParam() % 2 == 0) GameManager::Tutorial = 10;
  Monkey monkey(game.engine, GetParam());
  const long events = eventsPerSeed();
  const MonkeyReport report = monkey.play(events);
  EXPECT_EQ(report.fault, "");
  EXPECT_EQ(report.events, events);
  EXPECT_GT(report.taps, events / 2);
  EXPECT_GE(report.scenesSeen.size(), 5u) << "the monkey stayed in too few scenes";
  EXPECT_GT(report.fighterSeconds, 10.0) << "the monkey hardly fought";
  std::string scenes;
  for (const std::string& s : report.scenesSeen) scenes += " " + s;
  std::printf("monkey seed %llu: %ld events, %ld taps, %ld scene switches, %ld steps, %.0f s fighting, scenes:%s\n",
              static_cast<unsigned long long>(GetParam()), report.events, report.taps, report.sceneSwitches,
              report.steps, report.fighterSeconds, scenes.c_str());
}

// Each rule, broken on purpose in a running stage, is caught: the monkey can see what it hunts.
TEST(MonkeyRules, EachBrokenRuleIsCaught) {
  struct Case {
    const char* rule;
    void (*breakIt)(PlayerController&);
    const char* says;
  };
  const Case cases[] = {
      {"coins", [](PlayerController&) { GameManager::TotalCoin = -1; }, "coins negative"},
      {"small potions", [](PlayerController&) { GameManager::numberHealth = -2; }, "small potions negative"},
      {"big potions", [](PlayerController&) { GameManager::numberBigHealth = -1; }, "big potions negative"},
      {"health", [](PlayerController& p) { p.HealthMaxPlayer = p.healthLocal + 100; }, "above its maximum"},
      {"frozen", [](PlayerController& p) { p.skeletonAnimationHead->timeScale = 0; }, "the fighter is frozen"},
  };
  for (const Case& c : cases) {
    FrontendGame game;
    GameManager::Tutorial = 10;
    game.open("GamePlay");
    Monkey monkey(game.engine, 1);
    ASSERT_EQ(stepUntilFault(game.engine, 3.0, monkey), "") << c.rule;
    auto* fighter = game.engine.world.findObjectOfType<PlayerController>();
    ASSERT_NE(fighter, nullptr);
    c.breakIt(*fighter);
    const std::string fault = stepUntilFault(game.engine, 8.0, monkey);
    EXPECT_NE(fault.find(c.says), std::string::npos) << c.rule << ": " << fault;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyPlay, ::testing::Range<uint64_t>(1, 17));

}  // namespace
}  // namespace game::testing
