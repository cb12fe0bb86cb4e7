// Scripts reach the controls classes by their names, the way tests and tools drive them.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "engine/app/Engine.h"
#include "engine/script/ScriptRunner.h"
#include "game/Game.h"
#include "game/prefs/Preferences.h"
#include "game/state/GameManager.h"

namespace game {
namespace {

// Each test gets the whole game on a new engine with the default configuration, and talks to it
// through script text. Preferences and GameManager keep their state outside the engine, so they
// are reset before it is built, and GameManager again after it is gone, to keep one test's values
// out of the next.
class ControlsScriptsTest : public ::testing::Test {
 protected:
  ControlsScriptsTest() {
    Preferences::reset();
    GameManager::ResetToInitialValues();
    engine = std::make_unique<ink::Engine>();
    game::hooks().install(*engine);
  }
  ~ControlsScriptsTest() override {
    // The world is shut down while the engine still exists, and only then is the engine destroyed.
    engine->world.shutdown();
    engine.reset();
    GameManager::ResetToInitialValues();
  }
  // Returns the runner's status instead of checking it, so that a test can also expect a script to
  // fail. Each call makes a new runner on the same engine, so a later script finds the world as
  // the earlier one left it.
  int run(const std::string& script, std::string* printed = nullptr) {
    std::ostringstream out;
    // The runner does not step the engine itself but calls back through this lambda, which is how
    // a script lets frames pass.
    ink::ScriptRunner::Context ctx{engine->world, engine->registry, &engine->touch, [this] { engine->step(); }, {}};
    ink::ScriptRunner runner(ctx, out);
    int status = runner.runText(script);
    // The output is handed over whatever the status, so a failed expectation can print it.
    if (printed) *printed = out.str();
    return status;
  }
  std::unique_ptr<ink::Engine> engine;
};

// The names are what scripts depend on, so renaming or dropping one in the registry fails here.
// Some have three parts, such as ControlBindings.Attack.keys, with the action in the middle. The
// test loads no scene itself before asking.
TEST_F(ControlsScriptsTest, EveryFieldAndOperationIsReachable) {
  const char* const names[] = {"ControlsScreen.rows",
                               "ControlsScreen.texhMeshKeys",
                               "ControlsScreen.texhMeshPads",
                               "ControlsScreen.texhMeshPadFade",
                               "ControlsScreen.texhMeshStatus",
                               "ControlsScreen.cursor",
                               "ControlsScreen.selected",
                               "ControlsScreen.listening",
                               "ControlsScreen.closes",
                               "ControlsScreen.OnclickRow",
                               "ControlsScreen.OnclickReset",
                               "ControlsScreen.OnclickPadFade",
                               "ControlsScreen.OnclickBack",
                               "ControlsScreen.Refresh",
                               "PadHud.buttons",
                               "PadHud.faint",
                               "PadHud.easeSeconds",
                               "PadHud.opacity",
                               "PadHud.padInUse",
                               "PadHud.glyphs",
                               "ControlBindings.Attack.keys",
                               "ControlBindings.Speed.buttons",
                               "ControlBindings.isDefault",
                               "ControlBindings.padFade",
                               "ControlBindings.rebind",
                               "ControlBindings.resetToDefaults",
                               "ControlsStore.path",
                               "ControlsStore.keptAside",
                               "ControlsStore.save",
                               "ControlsRoute.from",
                               "Devices.lastDevice",
                               "Devices.padsConnected",
                               "Devices.key",
                               "Devices.padButton",
                               "Devices.stickX",
                               "Devices.padAdded",
                               "Devices.padRemoved"};
  // EXPECT rather than ASSERT, so one run reports every name that cannot be reached, each by its
  // text.
  for (const char* name : names) EXPECT_TRUE(engine->registry.reaches(name)) << name;
}

// The screen and the bindings driven by name: a rebinding by script, the screen's operation,
// a pad used through the devices.
TEST_F(ControlsScriptsTest, ScriptsDriveTheBindingsTheScreenAndThePads) {
  std::string out;
  // The lines build on each other. Attack goes from J to U, which ends isDefault; the pad choice
  // then turns to hidden, written "hidden" in the bindings but "Hidden" on the screen. One
  // OnclickReset has to undo both changes before isDefault is true again. Pad 4 must be added
  // before its buttons are used, and its dpdown moves the selected row from 0 to 1.
  EXPECT_EQ(run("scene Controls\n"
                "frames 2\n"
                "expect ControlsScreen.selected == 0\n"
                "expect ControlBindings.Attack.keys == J\n"
                "call ControlBindings.rebind Attack key U\n"
                "expect ControlBindings.Attack.keys == U\n"
                "expect ControlBindings.isDefault == false\n"
                "call ControlsScreen.OnclickPadFade\n"
                "expect ControlBindings.padFade == hidden\n"
                "expect ControlsScreen.texhMeshPadFade == Hidden\n"
                "call ControlsScreen.OnclickReset\n"
                "expect ControlBindings.isDefault == true\n"
                "call Devices.padAdded 4\n"
                "expect Devices.padsConnected == 1\n"
                "call Devices.padButton 4 dpdown true\n"
                "call Devices.padButton 4 dpdown false\n"
                "expect Devices.lastDevice == Pad\n"
                "expect ControlsScreen.selected == 1\n",
                &out),
            ink::ScriptRunner::Ok)
      << out;
  // Any status but Ok will do: a value outside the known looks has to be reported to the script,
  // not quietly taken.
  EXPECT_NE(run("set ControlBindings.padFade glowing", &out), ink::ScriptRunner::Ok) << "a look the game lacks";
}

}  // namespace
}  // namespace game
