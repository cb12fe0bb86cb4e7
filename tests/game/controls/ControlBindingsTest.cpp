/*
 * Checks how actions are given new keys and pad buttons, and that the result holds from the table
 * down to a button press. A rebinding changes a ControlBindings, a ControlsStore writes it to an
 * in-memory file system, and a second pair loads it back as a restart would. The loaded table is
 * then applied to an engine whose device events press two on-screen buttons, which log their
 * names. The remaining tests work on the table alone: refused names, swaps and the reset.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Button.h"
#include "engine/input/TouchCollider.h"
#include "engine/save/MemoryFileSystem.h"
#include "engine/scene/Renderer.h"
#include "game/controls/ControlActions.h"
#include "game/controls/ControlBindings.h"
#include "game/controls/ControlsStore.h"

namespace game {
namespace {

using ink::Action;

// Two on-screen buttons fed by the engine's devices through the player's bindings.
struct Hud {
  ink::Engine e;
  std::vector<std::string> log;
  ink::GameObject* attack = nullptr;

  // Each action is bound to an on-screen button by its object name, so the names given to button()
  // and to bind() must match. Only the attack button is kept, for the test that locks it.
  Hud() {
    ink::GameObject& ui = e.world.create("ui");
    ui.AddComponent<ink::ScreenSpace>();
    attack = &button(ui, "Attack", {900, 150});
    button(ui, "Slide", {1100, 150});
    e.actions.bind(GameAction::Attack, "Attack");
    e.actions.bind(GameAction::Slide, "Slide");
  }
  ink::GameObject& button(ink::GameObject& ui, const std::string& name, ink::Vec2 at) {
    ink::GameObject& b = e.world.create(name, &ui);
    b.setLocalPosition(at);
    b.AddComponent<ink::TouchCollider>(ink::Vec2{120, 120});
    // The handler holds this Hud's address, so a Hud must stay where it was built. The name is
    // captured by value because the parameter ends with the call.
    b.AddComponent<ink::Button>(ink::Button::Mode::Press).onClick = [this, name] { log.push_back(name); };
    return b;
  }
  // Press and release come with no engine step between or after, so the log is filled by the
  // device events themselves.
  void tapKey(const std::string& k) {
    e.devices.key(k, true);
    e.devices.key(k, false);
  }
};

TEST(ControlBindings, ARebindingAndASwapSurviveARestartAndPressTheSameButtons) {
  // The file system is shared by both stores and is all that outlives the inner block, so what the
  // second table knows came from the save.
  auto fs = std::make_shared<ink::MemoryFileSystem>();
  {
    ControlBindings b;
    ControlsStore store("/data", fs);
    store.load(b);
    EXPECT_EQ(b.rebind(GameAction::Attack, InputKind::Key, "U").outcome, RebindResult::Outcome::Bound);
    // The slide takes "a" and the attack gets the slide's old "b" in return, so neither action is
    // left without a button.
    RebindResult swap = b.rebind(GameAction::Slide, InputKind::Button, "a");  // the attack's button
    EXPECT_EQ(swap.outcome, RebindResult::Outcome::Swapped);
    EXPECT_EQ(swap.other, GameAction::Attack);
    ASSERT_TRUE(store.save(b));
  }
  ControlBindings restarted;
  ControlsStore again("/data", fs);
  again.load(restarted);
  EXPECT_EQ(restarted.names(GameAction::Attack, InputKind::Key), std::vector<std::string>{"U"});
  EXPECT_EQ(restarted.names(GameAction::Slide, InputKind::Button), std::vector<std::string>{"a"});
  EXPECT_EQ(restarted.names(GameAction::Attack, InputKind::Button), std::vector<std::string>{"b"});
  EXPECT_EQ(again.keptAside(), "");

  Hud h;
  // The engine's own table is replaced only here; before this call the Hud would still answer to
  // the default keys.
  restarted.applyTo(h.e.actions);
  h.tapKey("J");  // the old attack key does nothing now
  h.tapKey("U");
  h.e.devices.padButton("a", true);
  h.e.devices.padButton("a", false);
  // Two entries from three presses: J adds nothing, U presses Attack, and pad "a" now presses
  // Slide.
  EXPECT_EQ(h.log, (std::vector<std::string>{"Attack", "Slide"}));
  // A lock still refuses the remapped key as it refuses a finger.
  h.attack->GetComponent<ink::TouchCollider>()->setEnabled(false);
  h.tapKey("U");
  EXPECT_EQ(h.log.size(), 2u);
}

TEST(ControlBindings, EscAndStartStayWithPause) {
  struct Case {
    Action action;
    InputKind kind;
    const char* name;
    RebindResult::Outcome outcome;
  };
  const Case cases[] = {
      {GameAction::Attack, InputKind::Key, "Escape", RebindResult::Outcome::Refused},
      {GameAction::Slide, InputKind::Button, "start", RebindResult::Outcome::Refused},
      {GameAction::WalkLeft, InputKind::Key, "F1", RebindResult::Outcome::Refused},   // the window's key
      {GameAction::Pause, InputKind::Key, "P", RebindResult::Outcome::Bound},         // beside Esc
      {GameAction::Pause, InputKind::Button, "start", RebindResult::Outcome::Bound},  // already its own
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(actionName(c.action)) + " <- " + c.name);
    // A fresh table for each case, so no case sees what an earlier one bound.
    ControlBindings b;
    RebindResult r = b.rebind(c.action, c.kind, c.name);
    EXPECT_EQ(r.outcome, c.outcome);
    // Escape and start must stay first in pause's lists whether the request was refused, added a
    // name or asked for one already there.
    EXPECT_EQ(b.names(GameAction::Pause, InputKind::Key).front(), "Escape");
    EXPECT_EQ(b.names(GameAction::Pause, InputKind::Button).front(), "start");
    // A refusal must leave the whole table as it was, not just pause's part.
    if (c.outcome == RebindResult::Outcome::Refused) {
      EXPECT_TRUE(b.isDefault());
    }
  }
  ControlBindings b;
  b.rebind(GameAction::Pause, InputKind::Key, "P");
  EXPECT_EQ(b.names(GameAction::Pause, InputKind::Key), (std::vector<std::string>{"Escape", "P"}));
  // A key pause took beside Esc is swapped like any other.
  RebindResult r = b.rebind(GameAction::Attack, InputKind::Key, "P");
  // Attack takes P and hands over its J, which lands in P's old slot, so pause ends with Escape
  // and J.
  EXPECT_EQ(r.other, GameAction::Pause);
  EXPECT_EQ(b.names(GameAction::Pause, InputKind::Key), (std::vector<std::string>{"Escape", "J"}));
}

TEST(ControlBindings, ResetBringsBackTheGamesTable) {
  ControlBindings b;
  // J belongs to Attack, so this is a swap: Attack is left with K, the key Skill1 had. The reset
  // must therefore undo two actions, not one.
  b.rebind(GameAction::Skill1, InputKind::Key, "J");
  EXPECT_FALSE(b.isDefault());
  EXPECT_EQ(b.names(GameAction::Attack, InputKind::Key), std::vector<std::string>{"K"});
  b.resetToDefaults();
  EXPECT_TRUE(b.isDefault());
}

}  // namespace
}  // namespace game
