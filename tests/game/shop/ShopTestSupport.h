#pragma once
// A whole game opened on the shop, driven by fingers on the screen: a tap lands
// on whatever is drawn on top at the object's centre, so locked, hidden or
// covered things cannot be hit.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/services/DemoAdvertService.h"
#include "game/Game.h"
#include "game/services/GameServices.h"
#include "game/shop/ShopController.h"
#include "game/state/GameManager.h"

namespace game::shoptest {

inline std::string FastAdvertSettings() {
  // One file per process: a name shared by every test process let one read the file while
  // another was rewriting it, so the game started with the default advert delays.
  auto path = std::filesystem::path(::testing::TempDir()) /
              ("inkblade-shop-test-settings-" + std::to_string(::getpid()) + ".json");
  std::ofstream(path) << R"({"adverts":{"demo":{"load_delay_seconds":0,"rewarded_seconds":1,)"
                         R"("interstitial_seconds":1}}})";
  return path.string();
}

inline ink::EngineConfig Config(const std::string& language) {
  ink::EngineConfig c;
  c.headless = true;  // a fresh temporary data folder
  c.language = language;
  c.settingsPath = FastAdvertSettings();
  return c;
}

class ShopGame {
 public:
  explicit ShopGame(const std::string& language = "en", ink::Vec2 screen = {1280, 720}) : engine_(Config(language)) {
    GameManager::ResetToInitialValues();
    engine_.camera.setViewport(screen);
    hooks().install(engine_);
    // The map is another folder's scene; a bare one does when it is not there
    // yet.
    if (!engine_.world.hasScene("SelectMap")) engine_.world.registerScene("SelectMap", [](ink::World&) {});
  }
  ~ShopGame() {
    engine_.world.shutdown();
    GameManager::ResetToInitialValues();
  }

  // Opens the shop with the state set so far and runs its first frames.
  void open() {
    engine_.world.loadSceneNow("shop");
    steps(2);
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) engine_.step();
  }
  void seconds(float s) { steps(static_cast<int>(s * 60.0f + 0.5f)); }

  // A finger down and up on the object's centre; false when something else is
  // on top there or the object cannot be pressed.
  bool tap(const std::string& name) {
    ink::GameObject* obj = engine_.world.find(name);
    if (!obj || !ink::TouchService::pressable(obj)) return false;
    ink::Vec2 px;
    engine_.touch.centerPixel(*obj, px);
    ink::Vec2 screen = engine_.camera.viewport();
    if (px.x < 0 || px.y < 0 || px.x >= screen.x || px.y >= screen.y) return false;  // off the screen
    if (engine_.touch.pick(px) != obj) return false;
    engine_.touch.fingerDown(0, px);
    engine_.world.flushPending();
    engine_.step();
    engine_.touch.fingerUp(0, px);
    engine_.world.flushPending();
    engine_.step();
    return true;
  }
  // Ends the advert on screen with its reward and lets the answer arrive.
  void finishAdvert() {
    adverts().finish();
    steps(3);
  }

  ShopController& shop() { return *engine_.world.findObjectOfType<ShopController>(); }
  ink::DemoAdvertService& adverts() { return *engine_.world.service<GameServices>()->adverts; }
  ink::Engine& engine() { return engine_; }
  ink::GameObject* find(const std::string& name) { return engine_.world.find(name, true); }
  bool active(const ink::ObjectRef& ref) { return ref && ref->activeSelf(); }
  std::string text(const ink::CompRef<ink::TextMesh>& ref) { return ref ? ref->text : "none"; }
  std::string toast() const { return engine_.toast.current(); }

 private:
  ink::Engine engine_;
};

}  // namespace game::shoptest
