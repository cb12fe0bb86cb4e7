#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/Behaviour.h"
#include "engine/script/ScriptRegistry.h"
#include "engine/script/ScriptRunner.h"

using namespace ink;

namespace {
struct Shop : Behaviour {
  std::vector<int> prices{10, 20};
  const char* typeName() const override { return "Shop"; }
};
}  // namespace

// Game operations and field accessors use the standard library, which throws on a bad
// index or number: a script naming one is a script error (status 2, with the line), never
// a crash of the run.
TEST(ScriptErrors, ExceptionsFromGameCodeAreScriptErrors) {
  struct Case {
    const char* script;
    const char* message;
  };
  const Case cases[] = {
      {"call Shop.Buy 7\n", "line 1: error:"}, {"call Store.Refresh\n", "refresh failed"},
      {"get Shop.price\n", "line 1: error:"},  {"set Shop.price 5\n", "line 1: error:"},
      {"get Store.Broken\n", "broken"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    Engine e;
    e.world.create("shop").AddComponent<Shop>();
    e.registry.cls<Shop>("Shop")
        .op("Buy", [](Shop& s, const ScriptArgs& a) { s.prices.at(static_cast<size_t>(a.i(0))) = 0; })
        .field(
            "price", [](Shop& s) { return formatValue(s.prices.at(5)); },
            [](Shop& s, const std::string& t) {
              s.prices.at(5) = std::stoi(t);
              return true;
            });
    e.registry.globalOp("Store.Refresh", [](const ScriptArgs&) { throw std::runtime_error("refresh failed"); });
    e.registry.global("Store.Broken", GlobalField{[]() -> std::string { throw std::logic_error("broken"); }, {}});
    std::ostringstream out;
    ScriptRunner runner({e.world, e.registry, &e.touch, [&e] { e.step(); }, {}}, out);
    EXPECT_EQ(runner.runText(c.script), ScriptRunner::Error);
    EXPECT_NE(out.str().find(c.message), std::string::npos) << out.str();
  }
}

// The registry's own entry points report a throwing operation as an error, as scripts do.
TEST(ScriptErrors, RegistryCallReportsThrowingOperation) {
  Engine e;
  e.world.create("shop").AddComponent<Shop>();
  e.registry.cls<Shop>("Shop").op("Buy",
                                  [](Shop& s, const ScriptArgs& a) { s.prices.at(static_cast<size_t>(a.i(0))) = 0; });
  std::string error;
  EXPECT_FALSE(e.registry.call(e.world, "Shop.Buy", ScriptArgs({"9"}), error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(e.registry.call(e.world, "Shop.Buy", ScriptArgs({"1"}), error));
}
