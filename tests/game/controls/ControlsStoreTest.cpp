/*
 * Text is written as /data/controls.json in an in-memory file system, loaded through ControlsStore
 * into a ControlBindings, and judged by the bindings that result and the lines logged. The tests
 * keep three outcomes apart. A file of the wrong shape is moved aside and the defaults used, a
 * readable file with bad names is repaired without being moved, and a good or absent file loads
 * silently. Each of the first two logs exactly one line. The file system and log belong to the
 * fixture, so the loops renew both before each case.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/save/MemoryFileSystem.h"
#include "game/controls/ControlActions.h"
#include "game/controls/ControlBindings.h"
#include "game/controls/ControlsStore.h"

namespace game {
namespace {

using ink::Action;

class ControlsStoreTest : public ::testing::Test {
 protected:
  ControlsStoreTest() {
    // The sink is global and the lambda holds this fixture's address, so the previous sink is kept
    // and put back in the destructor; otherwise later logging would write into a destroyed object.
    previous_ = ink::setLogSink([this](std::string_view l) { log.emplace_back(l); });
  }
  ~ControlsStoreTest() override { ink::setLogSink(previous_); }
  void writeFile(const std::string& text) {
    auto f = fs->openForWrite("/data/controls.json");
    // A fatal assertion leaves only this helper: the calling test records the failure and carries
    // on.
    ASSERT_TRUE(f && f->write(text) && f->close());
  }
  std::string read(const std::string& path) { return fs->readFile(path, 1 << 24).value_or("<none>"); }

  std::shared_ptr<ink::MemoryFileSystem> fs = std::make_shared<ink::MemoryFileSystem>();
  std::vector<std::string> log;
  std::function<void(std::string_view)> previous_;
};

TEST_F(ControlsStoreTest, DamagedOrHostileFilesAreKeptAsideAndTheDefaultsUsed) {
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  struct Case {
    const char* what;
    std::string text;
  };
  // One value of the wrong type condemns the whole file: padFade 2 is damage here, while the
  // unknown string "glow" is merely repaired in the next test. A list of five keys counts as
  // damage too.
  const Case cases[] = {
      {"not JSON", "controls, please"},
      {"truncated", R"({"version": 1, "bindings": {"Attack": {"keys": ["U"])"},
      {"root a list", "[1, 2]"},
      {"no version", R"({"bindings": {}})"},
      {"version a string", R"({"version": "1"})"},
      {"huge version", R"({"version": 1e308})"},
      {"huge integer version", R"({"version": 99999999999999999999})"},
      {"bindings a number", R"({"version": 1, "bindings": 7})"},
      {"keys a string", R"({"version": 1, "bindings": {"Attack": {"keys": "U"}}})"},
      {"a key a number", R"({"version": 1, "bindings": {"Attack": {"keys": [85]}}})"},
      {"a long list", R"({"version": 1, "bindings": {"Attack": {"keys": ["U","I","O","P","M"]}}})"},
      {"100k-deep nesting", R"({"version": 1, "bindings": )" + deep + "}"},
      {"padFade a number", R"({"version": 1, "padFade": 2})"},
      {"over 64 KB", R"({"version": 1, "pad": ")" + std::string(70000, 'x') + "\"}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The previous case left a kept file and a saved one; in a new file system neither can satisfy
    // this case's checks.
    fs = std::make_shared<ink::MemoryFileSystem>();
    log.clear();
    writeFile(c.text);
    ControlBindings b;
    b.rebind(GameAction::Attack, InputKind::Key, "Y");  // whatever was there is replaced
    b.padFade = PadFade::Hidden;
    ControlsStore store("/data", fs);
    store.load(b);
    EXPECT_TRUE(b.isDefault());
    // Checked separately because isDefault() stays true even with padFade at Hidden.
    EXPECT_EQ(b.padFade, PadFade::Faint);
    EXPECT_EQ(store.keptAside(), "/data/controls.json.damaged");
    // Kept unchanged under the new name, and gone from the old one: moved, not copied.
    EXPECT_EQ(read("/data/controls.json.damaged"), c.text);
    EXPECT_FALSE(fs->exists("/data/controls.json"));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("/data/controls.json is damaged"), std::string::npos) << log[0];
    // The next save writes a good file beside the one kept.
    ASSERT_TRUE(store.save(b));
    ControlBindings again;
    ControlsStore(std::string("/data"), fs).load(again);
    EXPECT_TRUE(again.isDefault());
    // Still the one line from the first load, so neither the save nor the second load logged
    // anything.
    EXPECT_EQ(log.size(), 1u);
  }
}

TEST_F(ControlsStoreTest, UnknownNamesAndSharedKeysAreRepairedNotObeyed) {
  struct Case {
    const char* what;
    const char* text;
    std::vector<std::string> attackKeys;
    std::vector<std::string> slideKeys;
  };
  // The defaults are J for Attack and Space for Slide. Dropping "Hyper" leaves U, but dropping the
  // only name leaves nothing, so J returns. With U given to both actions, neither gets it.
  const Case cases[] = {
      {"an unknown key dropped", R"({"version":1,"bindings":{"Attack":{"keys":["Hyper","U"]}}})", {"U"}, {"Space"}},
      {"only unknown keys", R"({"version":1,"bindings":{"Attack":{"keys":["rm -rf /"]}}})", {"J"}, {"Space"}},
      {"an unknown action", R"({"version":1,"bindings":{"Fly":{"keys":["U"]},"Slide":{"keys":["M"]}}})", {"J"}, {"M"}},
      {"one key for two",
       R"({"version":1,"bindings":{"Attack":{"keys":["U"]},"Slide":{"keys":["U"]}}})",
       {"J"},
       {"Space"}},
      {"Esc taken", R"({"version":1,"bindings":{"Attack":{"keys":["Escape"]}}})", {"J"}, {"Space"}},
      {"an unknown pad look",
       R"({"version":1,"padFade":"glow","bindings":{"Attack":{"keys":["U"]}}})",
       {"U"},
       {"Space"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs = std::make_shared<ink::MemoryFileSystem>();
    log.clear();
    writeFile(c.text);
    ControlBindings b;
    ControlsStore store("/data", fs);
    store.load(b);
    EXPECT_EQ(b.names(GameAction::Attack, InputKind::Key), c.attackKeys);
    EXPECT_EQ(b.names(GameAction::Slide, InputKind::Key), c.slideKeys);
    // Pause keeps Escape even when the file gives it to Attack.
    EXPECT_EQ(b.names(GameAction::Pause, InputKind::Key).front(), "Escape");
    EXPECT_EQ(store.keptAside(), "");
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("repaired"), std::string::npos) << log[0];
  }
}

// How the buttons look with a pad in use: a file from before the choice loads with the
// default, the choice is written and read back.
TEST_F(ControlsStoreTest, ThePadChoiceIsKeptAndOlderFilesLoadWithTheDefault) {
  struct Case {
    const char* what;
    const char* text;
    PadFade padFade;
  };
  const Case cases[] = {
      {"a file from before the choice", R"({"version":1,"bindings":{"Attack":{"keys":["U"]}}})", PadFade::Faint},
      {"faint", R"({"version":1,"padFade":"faint"})", PadFade::Faint},
      {"hidden", R"({"version":1,"padFade":"hidden"})", PadFade::Hidden},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs = std::make_shared<ink::MemoryFileSystem>();
    log.clear();
    writeFile(c.text);
    ControlBindings b;
    ControlsStore store("/data", fs);
    store.load(b);
    EXPECT_EQ(b.padFade, c.padFade);
    // The streamed message is evaluated only on failure, when the log has a line, so front() is
    // valid.
    EXPECT_TRUE(log.empty()) << log.front();
  }
  ControlBindings b;
  b.padFade = PadFade::Hidden;
  ControlsStore store("/data", fs);
  ASSERT_TRUE(store.save(b));
  // The last case's file is still there but has no space after the colon, so this match can only
  // come from the save.
  EXPECT_NE(read("/data/controls.json").find(R"("padFade": "hidden")"), std::string::npos);
  ControlBindings again;
  store.load(again);
  EXPECT_EQ(again.padFade, PadFade::Hidden);
  EXPECT_TRUE(again.isDefault());
}

TEST_F(ControlsStoreTest, NoFileIsTheDefaultsInSilence) {
  ControlBindings b;
  ControlsStore store("/data", fs);
  store.load(b);
  EXPECT_TRUE(b.isDefault());
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace game
