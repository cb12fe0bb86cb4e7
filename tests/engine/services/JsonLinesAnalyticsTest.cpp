/*
 * Logs events through JsonLinesAnalytics into an in-memory file system and reads the file back as
 * JSON, one object per line. The second test makes the file system fail and counts the warnings
 * that reach the log sink.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/save/MemoryFileSystem.h"
#include "engine/services/JsonLinesAnalytics.h"

namespace ink {
namespace {

// Parsing throws on a line that is not complete JSON, so a raw line break inside a record would
// fail the test. ordered_json keeps keys in file order, which the order check relies on.
std::vector<nlohmann::ordered_json> Lines(const std::string& text) {
  std::vector<nlohmann::ordered_json> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) out.push_back(nlohmann::ordered_json::parse(line));
  return out;
}

TEST(JsonLinesAnalytics, AppendsOneLinePerEventWithParametersInOrder) {
  auto fs = std::make_shared<MemoryFileSystem>();
  fs->putFile("/d/analytics.jsonl", R"({"event":"earlier","time":"t0","params":{}})"
                                    "\n");
  JsonLinesAnalytics a("/d/analytics.jsonl", fs);
  a.setClock([] { return std::string("2026-01-01T00:00:00Z"); });
  a.LogEvent("ad_impression_banner", {{"ad_platform", "demo"}, {"currency", "USD"}, {"value", ""}});
  // "z" before "a" would be swapped by a sorted map. The quote and the newline have to be escaped
  // to keep the record on one line.
  a.LogEvent("ad_impression_rewarded", {{"z", "1"}, {"a", "quote \" and\nnewline"}});
  auto lines = Lines(*fs->readFile("/d/analytics.jsonl", 1 << 20));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["event"], "earlier");  // appended, not replaced
  EXPECT_EQ(lines[1]["event"], "ad_impression_banner");
  EXPECT_EQ(lines[1]["time"], "2026-01-01T00:00:00Z");
  EXPECT_EQ(lines[1]["params"]["currency"], "USD");
  std::vector<std::string> keys;
  for (auto it = lines[2]["params"].begin(); it != lines[2]["params"].end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"z", "a"}));
  EXPECT_EQ(lines[2]["params"]["a"], "quote \" and\nnewline");
}

TEST(JsonLinesAnalytics, UnwritableFileWarnsOnceAndCarriesOn) {
  auto fs = std::make_shared<MemoryFileSystem>();
  std::vector<std::string> log;
  auto prev = setLogSink([&](std::string_view l) { log.emplace_back(l); });
  JsonLinesAnalytics a("/d/analytics.jsonl", fs);
  // Set before the first event, so both events below meet the fault.
  fs->injectFault(0, MemoryFileSystem::Fault::Crash);
  a.LogEvent("e", {});
  a.LogEvent("e", {});
  // The sink refers to the local log, so it must be replaced before that goes out of scope.
  setLogSink(prev);
  EXPECT_EQ(log.size(), 1u);
}

}  // namespace
}  // namespace ink
