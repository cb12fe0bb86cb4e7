#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/render/OffscreenTarget.h"
#include "game/Game.h"
#include "game/state/GameManager.h"

namespace game {
namespace {

// Collects the log while it lives; the previous sink comes back after.
struct LogCapture {
  std::vector<std::string> lines;
  std::function<void(std::string_view)> previous;
  LogCapture() {
    previous = ink::setLogSink([this](std::string_view line) { lines.emplace_back(line); });
  }
  ~LogCapture() { ink::setLogSink(previous); }
  std::string notKnown() const {
    std::string out;
    for (const std::string& l : lines)
      if (l.find("not known") != std::string::npos) out += "\n  " + l;
    return out;
  }
};

void runAndDraw(ink::Engine& engine, ink::OffscreenTarget& target, int frames) {
  for (int i = 0; i < frames; ++i) {
    engine.step();
    engine.renderSystem.render(target.canvas());
  }
}

}  // namespace

// Every scene and every object template, built, run and drawn: a template, sprite, clip or
// scene name that nothing answers to is logged as "not known", and fails here.
TEST(SceneAndTemplateNames, EverySceneAndTemplateUsesKnownNames) {
  GameManager::ResetToInitialValues();
  LogCapture log;
  {
    ink::EngineConfig config;
    ink::Engine engine(config);
    hooks().install(engine);
    ink::OffscreenTarget target(1280, 720);
    const std::vector<std::string> scenes = engine.world.sceneNames();
    ASSERT_GE(scenes.size(), 6u);
    for (const std::string& scene : scenes) {
      SCOPED_TRACE(scene);
      ASSERT_TRUE(engine.world.loadSceneNow(scene));
      runAndDraw(engine, target, 3);
    }
    ASSERT_TRUE(engine.world.loadSceneNow("GamePlay"));
    runAndDraw(engine, target, 2);
    const std::vector<std::string> templates = engine.templates.names();
    ASSERT_GE(templates.size(), 50u);
    for (const std::string& name : templates) {
      SCOPED_TRACE(name);
      ink::GameObject* made = engine.templates.instantiate(name, {2, 0, 0});
      ASSERT_NE(made, nullptr);
      runAndDraw(engine, target, 2);
      engine.world.destroy(made);
      engine.world.flushPending();
    }
  }
  EXPECT_EQ(log.notKnown(), "") << "names nothing answers to:" << log.notKnown();
  GameManager::ResetToInitialValues();
}

}  // namespace game
