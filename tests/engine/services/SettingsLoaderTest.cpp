/*
 * Checks how settings are built from JSON, both from files in layers and from text applied
 * directly to a Settings object. Load takes three paths in rising priority: shipped defaults, the
 * user's file and the command line's file. Apply handles one piece of JSON, and a value it cannot
 * use leaves the field as it was and produces one warning. The warnings go to the caller's list
 * and to the log, so each test redirects the log to inspect it or keep it quiet.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/services/SettingsLoader.h"

namespace ink {
namespace {

// Holds the log sink for the length of a test and restores the previous one at the end. The sink
// points at this object, so it must not be copied or moved.
struct QuietLog {
  std::vector<std::string> lines;
  std::function<void(std::string_view)> previous;
  QuietLog() {
    previous = setLogSink([this](std::string_view l) { lines.emplace_back(l); });
  }
  ~QuietLog() { setLogSink(previous); }
};

TEST(SettingsLoader, ShippedDefaultsLoadCleanly) {
  QuietLog log;
  std::vector<std::string> warnings;
  Settings s = SettingsLoader::Load({SettingsLoader::ShippedPath(), "", ""}, &warnings);
  // The streamed message is evaluated only when the check fails, and then the list has a first
  // element to show.
  EXPECT_TRUE(warnings.empty()) << warnings.front();
  EXPECT_EQ(s.advertAppKey.size(), 8u);
  EXPECT_FALSE(s.storePageUrl.empty());
  EXPECT_FALSE(s.socialWebUrl.empty());
  EXPECT_TRUE(s.remoteSettingsUrl.empty());  // no remote settings unless configured
  EXPECT_TRUE(s.demoAdverts.rewardedAvailable);
}

TEST(SettingsLoader, LayersOverrideOnlyTheKeysTheyHold) {
  namespace fsys = std::filesystem;
  QuietLog log;
  fsys::path dir = fsys::temp_directory_path() / ("inkblade_settings_" + std::to_string(::getpid()));
  fsys::create_directories(dir);
  // Groups merge key by key at every depth. The command line's "demo" group holds only
  // load_failures, so it turns 4 into 1 but leaves the user's rewarded_seconds of 2 in place.
  std::ofstream(dir / "user.json") << R"({"adverts":{"demo":{"load_failures":4,"rewarded_seconds":2}}})";
  std::ofstream(dir / "cli.json")
      << R"({"adverts":{"demo":{"load_failures":1}},"remote_settings_url":"file:///x.json"})";
  std::vector<std::string> warnings;
  Settings s = SettingsLoader::Load(
      {SettingsLoader::ShippedPath(), (dir / "user.json").string(), (dir / "cli.json").string()}, &warnings);
  EXPECT_TRUE(warnings.empty());
  EXPECT_EQ(s.demoAdverts.loadFailures, 1);           // command line wins
  EXPECT_EQ(s.demoAdverts.rewardedSeconds, 2.0);      // user file over shipped
  EXPECT_EQ(s.demoAdverts.interstitialSeconds, 2.0);  // shipped
  EXPECT_EQ(s.remoteSettingsUrl, "file:///x.json");
  // A missing user file is normal; a missing --settings file is worth a word.
  warnings.clear();
  SettingsLoader::Load({"", (dir / "none.json").string(), ""}, &warnings);
  EXPECT_TRUE(warnings.empty());
  // The same missing path is quiet in the second place and gives one warning in the third.
  SettingsLoader::Load({"", "", (dir / "none.json").string()}, &warnings);
  EXPECT_EQ(warnings.size(), 1u);
  fsys::remove_all(dir);
}

// One row of bad input. Each JSON text holds a single mistake, since the test expects exactly one
// warning.
struct BadCase {
  const char* name;
  const char* json;
  const char* mentions;  // the key the warning must name
};

class SettingsBadValue : public ::testing::TestWithParam<BadCase> {};

TEST_P(SettingsBadValue, ReportsKeyAndKeepsDefault) {
  QuietLog log;
  Settings s;
  // A copy of the built-in values, taken before Apply, so the checks below hold whatever those
  // defaults are.
  Settings before = s;
  std::vector<std::string> warnings;
  SettingsLoader::Apply(s, GetParam().json, "test.json", &warnings);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find(GetParam().mentions), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[0].find("test.json"), std::string::npos);
  // Both lists must match in text and order, so a warning is neither logged twice nor worded
  // differently in the log.
  EXPECT_EQ(log.lines, warnings);
  EXPECT_EQ(s.advertAppKey, before.advertAppKey);
  EXPECT_EQ(s.demoAdverts.loadFailures, before.demoAdverts.loadFailures);
  EXPECT_EQ(s.demoAdverts.loadDelaySeconds, before.demoAdverts.loadDelaySeconds);
  EXPECT_EQ(s.remoteSettingsUrl, before.remoteSettingsUrl);
  EXPECT_EQ(s.storePageUrl, before.storePageUrl);
  EXPECT_EQ(s.demoAdverts.rewardedAvailable, before.demoAdverts.rewardedAvailable);
}

// Near misses are chosen so that one rule rejects each. keyNotHex has the right length, and
// keyNumber has eight digits but no quotes. 1e9 is a valid number outside the accepted range,
// while 1e999 does not fit a double, so the whole text is refused and no key is named. In "{oops"
// the bad byte is the second, counting from 1. storeScheme needs the x delimiter because its text
// contains a bracket followed by a quote, which would end a plain raw string.
INSTANTIATE_TEST_SUITE_P(
    Table, SettingsBadValue,
    ::testing::Values(
        BadCase{"keyShort", R"({"adverts":{"app_key":"abc"}})", "adverts.app_key"},
        BadCase{"keyNotHex", R"({"adverts":{"app_key":"zzzzzzzz"}})", "adverts.app_key"},
        BadCase{"keyNumber", R"({"adverts":{"app_key":12345678}})", "adverts.app_key"},
        BadCase{"failuresNegative", R"({"adverts":{"demo":{"load_failures":-1}}})", "adverts.demo.load_failures"},
        BadCase{"failuresFloat", R"({"adverts":{"demo":{"load_failures":1.5}}})", "adverts.demo.load_failures"},
        BadCase{"delayString", R"({"adverts":{"demo":{"load_delay_seconds":"1"}}})", "load_delay_seconds"},
        BadCase{"delayHuge", R"({"adverts":{"demo":{"load_delay_seconds":1e9}}})", "load_delay_seconds"},
        BadCase{"boolAsInt", R"({"adverts":{"demo":{"rewarded_available":1}}})", "rewarded_available"},
        BadCase{"groupNotObject", R"({"adverts":{"demo":true}})", "adverts.demo"},
        BadCase{"remoteScheme", R"({"remote_settings_url":"ftp://x/y"})", "remote_settings_url"},
        BadCase{"storeScheme", R"x({"store_page_url":"javascript:alert(1)"})x", "store_page_url"},
        BadCase{"unknownTop", R"({"colour":"red"})", "colour"},
        BadCase{"unknownNested", R"({"adverts":{"demo":{"speed":3}}})", "adverts.demo.speed"},
        BadCase{"notJson", "{oops", "not valid JSON (byte 2)"}, BadCase{"notObject", "[1]", "not a JSON object"},
        BadCase{"numberTooLarge", R"({"adverts":{"demo":{"load_delay_seconds":1e999}}})", "not valid JSON"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsLoader, TheApplicationKeyIsNeverLogged) {
  QuietLog log;
  Settings s;
  std::vector<std::string> warnings;
  // Nine hex digits, one too many. The search below uses the first eight, so a message that cut
  // the key short would be caught too.
  SettingsLoader::Apply(s, R"({"adverts":{"app_key":"deadbeef0"}})", "t", &warnings);
  SettingsLoader::Apply(s, R"({"adverts":{"app_key":"cafe"}})", "t", &warnings);
  SettingsLoader::Apply(s, R"({"adverts":{"app_key":"beadfeed"}})", "t", &warnings);
  EXPECT_EQ(s.advertAppKey, "beadfeed");
  // Two refused keys give two lines; the accepted third key is not logged at all.
  ASSERT_EQ(log.lines.size(), 2u);
  for (const auto& l : log.lines) {
    EXPECT_EQ(l.find("deadbeef"), std::string::npos);
    EXPECT_EQ(l.find("cafe"), std::string::npos);
  }
}

TEST(SettingsLoader, ImpressionRevenueCanBeAbsent) {
  QuietLog log;
  Settings s;
  // null is a legal way to say there is no revenue, distinct from 0 and not worth a warning. The
  // network beside it is still applied.
  SettingsLoader::Apply(s, R"({"adverts":{"demo":{"impression":{"revenue":null,"network":"n1"}}}})", "t");
  EXPECT_FALSE(s.demoAdverts.impressionRevenue.has_value());
  EXPECT_EQ(s.demoAdverts.impressionNetwork, "n1");
  SettingsLoader::Apply(s, R"({"adverts":{"demo":{"impression":{"revenue":0.25}}}})", "t");
  // An empty optional never equals a number, so this also proves that a value is present.
  EXPECT_EQ(s.demoAdverts.impressionRevenue, 0.25);
  EXPECT_TRUE(log.lines.empty());
}

}  // namespace
}  // namespace ink
