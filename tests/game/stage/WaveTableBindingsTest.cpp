/*
 * Registers the wave table bindings on a bare engine and checks, first through script text and
 * then through direct registry calls, that the nested table can be read by chained index but
 * neither read past a row's end nor written.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/app/Engine.h"
#include "engine/script/ScriptRunner.h"
#include "game/stage/StageBindings.h"

namespace game {
namespace {

TEST(WaveTableBindings, ScriptsReadTheTableByIndex) {
  ink::Engine engine;
  RegisterWaveTableBindings(engine.registry);
  std::ostringstream out;
  ink::ScriptRunner runner({engine.world, engine.registry, nullptr, [&] { engine.step(); }, {}}, out);
  EXPECT_EQ(runner.runText("expect GameManager.Sinh.Count == 60\n"
                           "expect GameManager.Sinh[0].Count == 4\n"
                           "expect GameManager.Sinh[0][0] == 0,2,1\n"
                           "expect GameManager.Sinh[0][0][1] == 2\n"
                           "expect GameManager.Sinh[9][6][5] == 25\n"
                           "expect GameManager.Sinh[59].Count == 17\n"
                           "expect GameManager.Sinh[59][16].Count == 18\n"
                           "expect GameManager.Sinh[59][16][17] == 30\n"),
            ink::ScriptRunner::Ok)
      << out.str();
  // The row at [0][0] holds 0,2,1, so index 3 is one past its last entry. The write fails even at
  // index 0, which the script above has just read.
  std::string value, error;
  EXPECT_FALSE(engine.registry.get(engine.world, "GameManager.Sinh[0][0][3]", value, error));
  EXPECT_FALSE(engine.registry.set(engine.world, "GameManager.Sinh[0][0][0]", "7", error));
}

}  // namespace
}  // namespace game
