// The touch layout in controls.json: written with the bindings, read back entry by entry; a bad
// entry is refused (its button keeps the default place) without setting the file aside.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/save/MemoryFileSystem.h"
#include "game/controls/ControlActions.h"
#include "game/controls/ControlBindings.h"
#include "game/controls/ControlsStore.h"
#include "game/controls/TouchLayout.h"

namespace game {
namespace {

class TouchLayoutStoreTest : public ::testing::Test {
 protected:
  TouchLayoutStoreTest() {
    previous_ = ink::setLogSink([this](std::string_view l) { log.emplace_back(l); });
  }
  ~TouchLayoutStoreTest() override { ink::setLogSink(previous_); }
  void writeFile(const std::string& text) {
    auto f = fs->openForWrite("/data/controls.json");
    ASSERT_TRUE(f && f->write(text) && f->close());
  }
  // Loads the file into `layout` and `bindings` as the game does at start.
  ControlsStore& load() {
    store = std::make_unique<ControlsStore>("/data", fs);
    store->keepLayout(&layout);
    store->load(bindings);
    return *store;
  }

  std::shared_ptr<ink::MemoryFileSystem> fs = std::make_shared<ink::MemoryFileSystem>();
  std::unique_ptr<ControlsStore> store;
  TouchLayout layout;
  ControlBindings bindings;
  std::vector<std::string> log;
  std::function<void(std::string_view)> previous_;
};

TEST_F(TouchLayoutStoreTest, SavedLayoutAndBindingsComeBack) {
  TouchLayout moved = TouchLayout::leftHanded();
  moved.setPlace(touchButtonIndex("Attack"), {{0, 1}, {300.5f, -250}, 180});
  layout = moved;
  bindings.rebind(GameAction::Attack, InputKind::Key, "U");
  ControlsStore first("/data", fs);
  first.keepLayout(&layout);
  ASSERT_TRUE(first.save(bindings));
  layout = TouchLayout();
  bindings.resetToDefaults();
  load();
  EXPECT_TRUE(layout == moved);
  EXPECT_EQ(bindings.names(GameAction::Attack, InputKind::Key), std::vector<std::string>{"U"});
  EXPECT_TRUE(log.empty());
}

TEST_F(TouchLayoutStoreTest, DamagedEntriesAreRefusedAndTheRestKept) {
  const std::string good = R"("Pause": {"anchor": [0, 1], "offset": [80, -70], "size": 110})";
  struct Case {
    const char* what;
    std::string entry;    // beside the good Pause entry
    const char* refused;  // what the log names
  };
  const Case cases[] = {
      {"an unknown button", R"("Jump": {"anchor": [0, 0], "offset": [10, 10], "size": 100})", "Jump"},
      {"size a string", R"("Attack": {"anchor": [1, 0], "offset": [-136, 132], "size": "big"})", "Attack"},
      {"size NaN as a string", R"("Attack": {"anchor": [1, 0], "offset": [-136, 132], "size": "NaN"})", "Attack"},
      {"negative size", R"("Attack": {"anchor": [1, 0], "offset": [-136, 132], "size": -196})", "Attack"},
      {"huge size", R"("Attack": {"anchor": [1, 0], "offset": [-136, 132], "size": 1e300})", "Attack"},
      {"huge offset", R"("Attack": {"anchor": [1, 0], "offset": [-1e30, 132], "size": 196})", "Attack"},
      {"anchor not a corner", R"("Attack": {"anchor": [0.5, 0], "offset": [0, 132], "size": 196})", "Attack"},
      {"offset one number", R"("Attack": {"anchor": [1, 0], "offset": [-136], "size": 196})", "Attack"},
      {"no size", R"("Attack": {"anchor": [1, 0], "offset": [-136, 132]})", "Attack"},
      {"entry a list", R"("Attack": [1, 0, -136, 132, 196])", "Attack"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log.clear();
    writeFile(R"({"version": 2, "bindings": {"Attack": {"keys": ["U"]}}, "layout": {)" + c.entry + ", " + good + "}}");
    load();
    EXPECT_EQ(store->keptAside(), "");
    const TouchLayout defaults;
    const int attack = touchButtonIndex("Attack"), pause = touchButtonIndex("Pause");
    EXPECT_EQ(layout.place(attack).offset, defaults.place(attack).offset);
    EXPECT_EQ(layout.place(attack).size, defaults.place(attack).size);
    EXPECT_EQ(layout.place(pause).offset, (ink::Vec2{80, -70}));
    EXPECT_EQ(layout.place(pause).size, 110);
    EXPECT_EQ(bindings.names(GameAction::Attack, InputKind::Key), std::vector<std::string>{"U"});
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find(c.refused), std::string::npos) << log[0];
  }
}

// A file of the first version has no layout; one written by hand with a layout in it is not
// read either. A layout member of the wrong type is the default layout, said once.
TEST_F(TouchLayoutStoreTest, OlderFilesAndAWrongLayoutGiveTheDefaultLayout) {
  const char* texts[] = {
      R"({"version": 1, "bindings": {"Attack": {"keys": ["U"]}}, "layout": {"Pause": {"anchor": [0, 1], "offset": [80, -70], "size": 110}}})",
      R"({"version": 2, "bindings": {"Attack": {"keys": ["U"]}}, "layout": "left-handed"})",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    layout = TouchLayout::leftHanded();
    writeFile(text);
    load();
    EXPECT_TRUE(layout == TouchLayout());
    EXPECT_EQ(bindings.names(GameAction::Attack, InputKind::Key), std::vector<std::string>{"U"});
    EXPECT_EQ(store->keptAside(), "");
  }
}

}  // namespace
}  // namespace game
