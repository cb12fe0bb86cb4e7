/*
 * Holds the English and Vietnamese text tables to the same keys and the same places for values,
 * then checks how StringTable looks texts up and fills them in. A lookup falls back from the asked
 * language to English and at last to the key itself.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/text/StringTable.h"

namespace game {
namespace {

// Collects marks of one character between braces, so a text with {0} and {1} gives those two
// strings. As a set it ignores order and repeats, which leaves a translation free to move its
// values around.
std::set<std::string> Placeholders(const std::string& text) {
  std::set<std::string> out;
  for (size_t i = text.find('{'); i != std::string::npos; i = text.find('{', i + 1))
    if (i + 2 < text.size() && text[i + 2] == '}') out.insert(text.substr(i, 3));
  return out;
}

TEST(StringTableTest, BothLanguagesHaveEveryKeyWithTheSameValuesToFill) {
  std::map<std::string, std::string> english, vietnamese;
  // emplace refuses a key that is already there, so a duplicate fails here instead of being
  // dropped silently.
  for (const TextEntry& e : EnglishTexts()) EXPECT_TRUE(english.emplace(e.key, e.text).second) << "twice: " << e.key;
  for (const TextEntry& e : VietnameseTexts())
    EXPECT_TRUE(vietnamese.emplace(e.key, e.text).second) << "twice: " << e.key;
  for (const auto& [key, text] : english) {
    EXPECT_FALSE(text.empty()) << key;
    auto vi = vietnamese.find(key);
    if (vi == vietnamese.end()) {
      // Records the failure and goes on, so one run lists every missing key and the end iterator
      // is never dereferenced.
      ADD_FAILURE() << "no Vietnamese text for " << key;
      continue;
    }
    EXPECT_FALSE(vi->second.empty()) << key;
    EXPECT_EQ(Placeholders(text), Placeholders(vi->second)) << key;
  }
  // The loop above walks English keys only; this one catches keys that exist only in Vietnamese.
  for (const auto& [key, text] : vietnamese) EXPECT_TRUE(english.contains(key)) << "no English text for " << key;
}

TEST(StringTableTest, AMissingKeyShowsEnglishAndIsLoggedOnce) {
  std::vector<std::string> log;
  auto previous = ink::setLogSink([&](std::string_view l) { log.emplace_back(l); });
  // A key only English has stands for one a translator has not reached yet.
  EXPECT_EQ(StringTable::text("menu.play", Language::Vietnamese), "CHƠI");
  EXPECT_EQ(StringTable::text("no.such.key", Language::Vietnamese), "no.such.key");
  EXPECT_EQ(StringTable::text("no.such.key", Language::Vietnamese), "no.such.key");
  // The sink writes to a local vector, so it is taken out before the ASSERT, which can leave the
  // function early.
  ink::setLogSink(previous);
  ASSERT_EQ(log.size(), 2u);  // once for Vietnamese, once for English: never again per frame
  EXPECT_NE(log[0].find("no vi text for \"no.such.key\""), std::string::npos) << log[0];
  EXPECT_NE(log[1].find("no en text"), std::string::npos) << log[1];
}

// The wording is spelled out here, so an edit to either table shows up as a failure.
TEST(StringTableTest, TheToastsThatFollowTheDevicesLanguageKeepTheirWording) {
  struct Case {
    const char* key;
    const char* english;
    const char* vietnamese;
  };
  for (Case c :
       {Case{"toast.gift", "The Gift has been received successfully!", "Chúc mừng bạn đã nhận quà thành công!"},
        Case{"toast.maxLevel", "Max Level!", "Cấp độ đạt giới hạn tối đa!"}}) {
    EXPECT_EQ(StringTable::text(c.key, Language::English), c.english);
    EXPECT_EQ(StringTable::text(c.key, Language::Vietnamese), c.vietnamese);
  }
}

TEST(StringTableTest, ValuesFillTheirPlacesAndNumbersKeepTheirForm) {
  EXPECT_EQ(StringTable::format("map.stageRange", Language::English, {"11", "20"}), "Stages 11-20");
  EXPECT_EQ(StringTable::format("map.stageRange", Language::Vietnamese, {"11", "20"}), "Màn 11-20");
  // Values are passed as ready text and go in unchanged: "0" does not turn into "0.0".
  EXPECT_EQ(StringTable::format("training.cooldowns", Language::English, {"1.5", "0", "0.3"}),
            "Skill 1: 1.5 s   Skill 2: 0 s   Slide: 0.3 s");
  EXPECT_EQ(StringTable::format("hud.adsAfter", Language::English, {}), "Ads after s");  // a missing value is empty
}

}  // namespace
}  // namespace game
