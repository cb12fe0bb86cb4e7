/*
 * Checks how the preferences store saves, loads and repairs its file, using an in-memory file
 * system so that nothing touches the disk. The choices are static fields of Preferences, shared by
 * the whole process, so a test plants a file or saves one, loads it through a store, then reads
 * those fields. Log lines are captured as well, because a rejected or corrected file must be
 * reported exactly once and a good one not at all.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/save/MemoryFileSystem.h"
#include "game/prefs/Preferences.h"
#include "game/prefs/PreferencesStore.h"

namespace game {
namespace {

class PreferencesStoreTest : public ::testing::Test {
 protected:
  PreferencesStoreTest() {
    Preferences::reset();
    // The sink captures this fixture, so the destructor has to put the previous one back before
    // the log vector goes away.
    previousSink_ = ink::setLogSink([this](std::string_view l) { log.emplace_back(l); });
  }
  ~PreferencesStoreTest() override {
    ink::setLogSink(previousSink_);
    Preferences::reset();
  }
  void writeFile(const std::string& text) {
    auto f = fs->openForWrite("/data/preferences.json");
    ASSERT_TRUE(f && f->write(text) && f->close());
  }
  std::string fileText() { return fs->readFile("/data/preferences.json", 1 << 20).value_or(""); }

  std::shared_ptr<ink::MemoryFileSystem> fs = std::make_shared<ink::MemoryFileSystem>();
  std::vector<std::string> log;
  std::function<void(std::string_view)> previousSink_;
};

TEST_F(PreferencesStoreTest, ChoicesSurviveARestart) {
  {
    PreferencesStore store("/data", fs);
    store.load();
    Preferences::pickLanguage(Language::Vietnamese);
    Preferences::screenShake = 0;
    Preferences::hitFlash = 0;
    Preferences::damageNumbers = 0;
    Preferences::hudOpacity = 60;
    ASSERT_TRUE(store.save());
  }
  EXPECT_NE(fileText().find("\"version\": 1"), std::string::npos) << fileText();
  // Without this reset the second load would prove nothing: the statics would still hold the
  // choices made above.
  Preferences::reset();
  PreferencesStore again("/data", fs);
  again.load();
  EXPECT_EQ(Preferences::language, Language::Vietnamese);
  EXPECT_EQ(Preferences::screenShake, 0);
  EXPECT_EQ(Preferences::hitFlash, 0);
  EXPECT_EQ(Preferences::damageNumbers, 0);
  EXPECT_EQ(Preferences::hudOpacity, 60);
  // The streamed message is evaluated only on failure, when the log has a first line to show.
  EXPECT_TRUE(log.empty()) << log.front();
}

TEST_F(PreferencesStoreTest, NoFileGivesTodaysGame) {
  PreferencesStore store("/data", fs);
  store.load();
  EXPECT_EQ(Preferences::language, Language::English);
  EXPECT_EQ(Preferences::screenShake, 1);
  EXPECT_EQ(Preferences::hitFlash, 1);
  EXPECT_EQ(Preferences::damageNumbers, 1);
  EXPECT_EQ(Preferences::hudOpacity, 100);
  EXPECT_FALSE(fs->exists("/data/preferences.json"));  // nothing written until a choice is made
}

TEST_F(PreferencesStoreTest, DamagedFileIsSetAsideAndDefaultsServe) {
  // The text breaks off inside a key, after a complete "language": 1. English is still expected
  // below, so no value from a broken file may be half applied.
  writeFile("{\"format\": \"inkblade-save\", \"version\": 1, \"values\": {\"language\": 1, \"hitFl");
  // Set away from its default so that the 1 expected below can only come from load() restoring
  // defaults.
  Preferences::hitFlash = 0;
  PreferencesStore store("/data", fs);
  store.load();
  EXPECT_EQ(Preferences::language, Language::English);
  EXPECT_EQ(Preferences::hitFlash, 1);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("preferences.json"), std::string::npos) << log[0];
  EXPECT_FALSE(fs->exists("/data/preferences.json"));  // moved aside, not deleted
  ASSERT_TRUE(store.save());
  EXPECT_TRUE(fs->exists("/data/preferences.json"));
}

TEST_F(PreferencesStoreTest, HostileValuesAreBroughtIntoRangeWithOneLine) {
  struct Case {
    const char* values;
    int hudOpacity, screenShake;
    Language language;
  };
  // Numbers are clamped (-5 rises to the minimum, 100000 drops to 100, -1 becomes 0), while an
  // unknown language or a value of the wrong type falls back to the default. Valid neighbours are
  // kept, as the last row shows.
  const Case cases[] = {
      {"\"hudOpacity\": -5, \"screenShake\": 7, \"language\": 9", Preferences::kMinHudOpacity, 1, Language::English},
      {"\"hudOpacity\": 100000, \"screenShake\": -1, \"language\": [1]", 100, 0, Language::English},
      {"\"hudOpacity\": [50], \"screenShake\": 0, \"language\": 1", 100, 0, Language::Vietnamese},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.values);
    Preferences::reset();
    log.clear();
    writeFile(std::string("{\"format\": \"inkblade-save\", \"version\": 1, \"values\": {") + c.values + "}}");
    PreferencesStore store("/data", fs);
    store.load();
    EXPECT_EQ(Preferences::hudOpacity, c.hudOpacity);
    EXPECT_EQ(Preferences::screenShake, c.screenShake);
    EXPECT_EQ(Preferences::language, c.language);
    EXPECT_EQ(log.size(), 1u);
  }
}

TEST_F(PreferencesStoreTest, AFileFromANewerGameIsNotGuessedAt) {
  // The outer version is one the store reads; the 2 inside the values is what marks the file as
  // newer.
  writeFile("{\"format\": \"inkblade-save\", \"version\": 1, \"values\": {\"version\": 2, \"language\": 1}}");
  PreferencesStore store("/data", fs);
  store.load();
  EXPECT_EQ(Preferences::language, Language::English);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("newer"), std::string::npos);
}

}  // namespace
}  // namespace game
