// Feeds arbitrary bytes to the script language: a small scene with fighters, a bank of coins
// and buttons, read, set, called, tapped and stepped by whatever the input says. A script may
// fail or be refused; it must never crash the run. Steps are capped so that a long wait in the
// input ends as a refused line instead of a slow run.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/app/Engine.h"
#include "engine/core/Behaviour.h"
#include "engine/input/Button.h"
#include "engine/input/TouchCollider.h"
#include "engine/scene/Renderer.h"
#include "engine/script/ScriptRegistry.h"
#include "engine/script/ScriptRunner.h"

namespace {

constexpr int kMostSteps = 240;  // per input: four seconds of game

struct Fighter : ink::Behaviour {
  float health = 50.0f;  // hit points
  int rolls = 0;         // Roll calls
  void Hit(int damage) { health -= static_cast<float>(damage); }
  const char* typeName() const override { return "Fighter"; }
};

int gCoins = 0;            // the bank's coins
std::vector<int> gLevels;  // per weapon

struct Scene {
  ink::Engine engine;
  int clicks = 0;
  Scene() {
    auto& reg = engine.registry;
    reg.global("Bank.coins", ink::valueField(gCoins));
    reg.globalArray("Bank.levels", []() -> std::vector<int>& { return gLevels; });
    reg.cls<Fighter>("Fighter")
        .field("health", &Fighter::health)
        .field("rolls", &Fighter::rolls)
        .op("Hit", [](Fighter& f, const ink::ScriptArgs& a) { f.Hit(a.i(0)); });
    engine.world.registerScene("Arena", [this](ink::World& w) {
      w.create("f1").AddComponent<Fighter>();
      w.create("f2").AddComponent<Fighter>();
      ink::GameObject& ui = w.create("ui");
      ui.AddComponent<ink::ScreenSpace>();
      ink::GameObject& b = w.create("BtnGo", &ui);
      b.setLocalPosition({640, 360});
      b.AddComponent<ink::TouchCollider>(ink::Vec2{100, 100});
      b.AddComponent<ink::Button>().onClick = [this] { ++clicks; };
    });
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quietLog();
  static Scene* scene = new Scene;  // one engine for the run, the scene loaded anew per input
  gCoins = 100;
  gLevels = {0, -1, -1};
  scene->engine.world.loadSceneNow("Arena");
  int steps = 0;
  auto step = [&] {
    if (++steps > kMostSteps) throw std::runtime_error("step budget spent");
    scene->engine.step();
  };
  std::ostringstream out;
  ink::ScriptRunner::Context ctx{scene->engine.world, scene->engine.registry, &scene->engine.touch, step, {}};
  ink::ScriptRunner runner(ctx, out);
  const int status = runner.runText(std::string(reinterpret_cast<const char*>(data), size));
  fuzz::check(status == ink::ScriptRunner::Ok || status == ink::ScriptRunner::Failed ||
              status == ink::ScriptRunner::Error);
  return 0;
}
