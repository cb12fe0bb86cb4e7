/*
 * Exercises the recording format from both ends: ReplayWriter turns a record and its events into
 * lines of JSON, and ReadReplay must give back the same values or refuse the text with an error.
 * SampleFile() is the common input, read back whole in one test and damaged in many ways in
 * another. The end line closes a recording and carries a checksum over it, so truncation and
 * altered bytes are noticed even where the JSON still parses. The last test covers the object
 * paths that inputs use to name their targets.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/replay/ReplayFile.h"

namespace ink {
namespace {

// A small recording with one of each line.
std::string SampleFile() {
  // Writes nine lines: the header, four inputs, an advert, a remote result, a hash mark and the
  // end. Line numbers in the damage test rest on this count, so adding a line here moves the
  // expected 9 and 10.
  ReplayRecord r;
  r.game = "1.2.3";
  r.seed = 99;
  r.args = {"--stage", "3"};
  r.save = {{"TotalCoin", 500}, {"levelUpgrade", std::vector<int>{0, -1, 2}}};
  std::ostringstream out;
  ReplayWriter w(out);
  w.header(r);
  w.input({12, false, ReplayInput::Kind::Touch, 0, {{"Canvas", 0}, {"Attack", 1}}, false});
  w.input({13, true, ReplayInput::Kind::Press, 7, {{"Left", 0}}, false});
  w.input({14, false, ReplayInput::Kind::Touch, 1, {}, false});
  w.input({15, false, ReplayInput::Kind::Release, 0, {}, true});
  w.advert({20, "rewarded", "reborn", true});
  w.remote({33, true, {{"Android_INT_1511", 2.0}}});
  // The state hash has its top bit set, so it fits neither a signed 64-bit integer nor a double;
  // reading it back exactly shows that no such conversion loses digits.
  w.hashMark({1, 60, {0xfedcba9876543210ull, {{"Player#0", 0x1234abcdu}}}});
  w.end(61);
  return out.str();
}

TEST(ReplayFile, ReadsBackWhatWasWritten) {
  std::istringstream in(SampleFile());
  ReplayRecord r;
  std::string error;
  ASSERT_TRUE(ReadReplay(in, "1.2.3", r, error)) << error;
  EXPECT_EQ(r.seed, 99u);
  EXPECT_EQ(r.args, (std::vector<std::string>{"--stage", "3"}));
  // std::get throws when the variant holds the other type, so this checks that an int did not
  // return as an array as well as its value.
  EXPECT_EQ(std::get<int>(r.save.at("TotalCoin")), 500);
  EXPECT_EQ(std::get<std::vector<int>>(r.save.at("levelUpgrade")), (std::vector<int>{0, -1, 2}));
  // Sizes are asserted before indexing, so that a short list ends the test instead of being read
  // out of bounds.
  ASSERT_EQ(r.inputs.size(), 4u);
  EXPECT_EQ(r.inputs[0].path, (ObjectPath{{"Canvas", 0}, {"Attack", 1}}));
  EXPECT_TRUE(r.inputs[1].inStep);
  EXPECT_EQ(r.inputs[1].kind, ReplayInput::Kind::Press);
  EXPECT_TRUE(r.inputs[2].path.empty());  // a touch on nothing
  EXPECT_EQ(r.inputs[3].kind, ReplayInput::Kind::Release);
  EXPECT_TRUE(r.inputs[3].inside);
  ASSERT_EQ(r.adverts.size(), 1u);
  EXPECT_EQ(r.adverts[0].text, "reborn");
  ASSERT_TRUE(r.remote);
  EXPECT_EQ(r.remote->frame, 33u);
  EXPECT_EQ(r.remote->values.at("Android_INT_1511"), 2.0);
  ASSERT_EQ(r.hashes.size(), 1u);
  EXPECT_EQ(r.hashes[0].state.hash, 0xfedcba9876543210ull);
  EXPECT_EQ(r.hashes[0].state.objects[0].hash, 0x1234abcdu);
  EXPECT_EQ(r.endFrame, 61u);
}

// A recording started mid-session keeps where the clock stood and the game's other start
// values; one published while it goes on reads as a whole recording up to that step.
TEST(ReplayFile, MidSessionStartAndPublishedEndReadBack) {
  ReplayRecord r;
  r.game = "1.2.3";
  r.seed = 7;
  r.args = {"--scene", "GamePlay"};
  r.save = {{"TotalCoin", 500}};
  r.run = {{"stage", 12}, {"isHard", 1}};
  // In order: frame, scaled time, unscaled time and time scale. The time has a long fraction on
  // purpose of the exact comparison below.
  r.clock = ReplayClock{4321, 72.0166666666667, 75.25, 1.3f};
  std::ostringstream out;
  ReplayWriter w(out);
  w.header(r);
  w.input({4400, false, ReplayInput::Kind::Touch, 0, {{"Canvas", 0}}, false});
  // endLine() returns the closing line without putting it into `out`, so the recording can go on.
  // The published text is the header, one input and an end at frame 4500.
  const std::string published = out.str() + w.endLine(4500) + "\n";
  w.input({4600, false, ReplayInput::Kind::Release, 0, {}, true});  // goes on after publishing
  // The first file stops at the published end and holds one input, the second goes on to frame
  // 4700 and holds two. Both must pass their checksum, so asking for an end line early may not
  // disturb the later one.
  const std::pair<std::string, size_t> files[] = {{published, 1}, {out.str() + w.endLine(4700) + "\n", 2}};
  for (const auto& [text, inputs] : files) {
    std::istringstream in(text);
    ReplayRecord back;
    std::string error;
    ASSERT_TRUE(ReadReplay(in, "1.2.3", back, error)) << error;
    EXPECT_EQ(std::get<int>(back.run.at("stage")), 12);
    EXPECT_EQ(std::get<int>(back.run.at("isHard")), 1);
    ASSERT_TRUE(back.clock);
    EXPECT_EQ(back.clock->frame, 4321u);
    EXPECT_EQ(back.clock->time, 72.0166666666667);  // exactly: the replay's seconds line up
    EXPECT_EQ(back.clock->unscaledTime, 75.25);
    EXPECT_EQ(back.clock->timeScale, 1.3f);
    EXPECT_EQ(back.inputs.size(), inputs);
  }
  std::istringstream plain(SampleFile());
  ReplayRecord fresh;
  std::string error;
  ASSERT_TRUE(ReadReplay(plain, "1.2.3", fresh, error)) << error;
  EXPECT_FALSE(fresh.clock);  // from program start
  EXPECT_TRUE(fresh.run.empty());
  // Only the header line is kept, so that the damage below is the first thing the reader can
  // object to.
  const std::string header = published.substr(0, published.find('\n') + 1);
  for (const char* bad : {R"("clock":{"f":-1)", R"("run":{"stage":"x")"}) {
    std::string damaged = header;
    // Seven characters are enough to find either key: `"clock"` or `"run":{`. The text from there
    // to the next closing brace is replaced, which works because both objects are flat.
    const std::string key = std::string(bad).substr(0, 7);
    const size_t at = damaged.find(key);
    ASSERT_NE(at, std::string::npos) << bad;
    damaged.replace(at, damaged.find('}', at) + 1 - at, std::string(bad) + "}");
    std::istringstream in(damaged + "{\"end\":1,\"sum\":\"0\"}\n");
    ReplayRecord back;
    EXPECT_FALSE(ReadReplay(in, "1.2.3", back, error)) << bad;
    EXPECT_NE(error.find("line 1: expected"), std::string::npos) << bad << ": " << error;
  }
}

// Every damage names its line and what was expected; none is read as a recording.
TEST(ReplayFile, DamagedOrForeignFilesAreRefusedWithTheirLine) {
  const std::string good = SampleFile();
  struct Case {
    const char* name;
    std::string text;
    const char* error;
  };
  std::string flippedDigit = good;
  flippedDigit[good.find("\"f\":14") + 5] = '5';  // still JSON, still a number
  std::string newerFormat = good;
  // 19 is the length of the key with its quotes, the colon and the old version digit.
  newerFormat.replace(good.find("\"inkblade_replay\":1"), 19, "\"inkblade_replay\":7");
  std::vector<Case> cases = {
      {"empty", "", "line 1: expected the replay header"},
      {"foreign", "{\"hello\": 1}\n", "line 1: expected the replay header"},
      {"notJson", "PK\x03\x04 zip\n", "line 1: expected a JSON object"},
      {"otherGame", good, "recorded by inkblade 1.2.3, this is inkblade 9.9.9"},
      {"unknownVersion", newerFormat, "line 1: replay format version 7 is not known"},
      {"truncatedMidLine", good.substr(0, good.size() / 2), "is truncated"},
      {"truncatedAtLineEnd", good.substr(0, good.rfind("{\"end\"")), "expected the end line: the file is truncated"},
      {"flippedDigit", flippedDigit, "line 9: the checksum does not match"},
      {"badPath", good.substr(0, good.find('\n') + 1) + "{\"f\":3,\"touch\":[\"A\"],\"finger\":0}\n",
       "line 2: expected an object path"},
      {"noFrame", good.substr(0, good.find('\n') + 1) + "{\"touch\":null,\"finger\":0}\n",
       "line 2: expected a frame number"},
      {"afterEnd", good + "{\"f\":1}\n", "line 10: expected nothing after the end line"},
      {"pathIndexOverInt",
       good.substr(0, good.find('\n') + 1) + "{\"f\":3,\"touch\":[\"A\",4294967296],\"finger\":0}\n",
       "line 2: expected an object path"},
      {"stepNotTrueOrFalse", good.substr(0, good.find('\n') + 1) + "{\"f\":3,\"press\":null,\"finger\":0,\"step\":1}\n",
       "line 2: expected \"step\": true or false"},
  };
  for (const Case& c : cases) {
    std::istringstream in(c.text);
    ReplayRecord r;
    std::string error;
    // One case holds an undamaged file and differs only in the version that asks for it.
    EXPECT_FALSE(ReadReplay(in, std::string(c.name) == "otherGame" ? "9.9.9" : "1.2.3", r, error)) << c.name;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
  }
  // Every single flipped byte is caught.
  for (size_t i = 0; i < good.size(); ++i) {
    std::string damaged = good;
    damaged[i] = static_cast<char>(damaged[i] ^ 0x04);
    std::istringstream in(damaged);
    ReplayRecord r;
    std::string error;
    EXPECT_FALSE(ReadReplay(in, "1.2.3", r, error)) << "byte " << i;
  }
}

// A path step is a name and an index counted among siblings of that same name. The second Button
// under the first Canvas is therefore {"Button", 1}, and the two roots called Canvas are told
// apart in the same way.
TEST(ReplayFile, ObjectPathsTellSameNamedSiblingsApart) {
  World world;
  GameObject& canvas = world.create("Canvas");
  world.create("Canvas");
  world.create("Button", &canvas);
  GameObject& second = world.create("Button", &canvas);
  const ObjectPath path = PathOf(second);
  EXPECT_EQ(path, (ObjectPath{{"Canvas", 0}, {"Button", 1}}));
  EXPECT_EQ(FindByPath(world, path), &second);
  // The second Canvas exists but has no Button: a path that breaks off gives null, not the nearest
  // match. An empty path names no object either.
  EXPECT_EQ(FindByPath(world, {{"Canvas", 1}, {"Button", 0}}), nullptr);
  EXPECT_EQ(FindByPath(world, {}), nullptr);
}

}  // namespace
}  // namespace ink
