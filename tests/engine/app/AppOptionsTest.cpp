/*
 * Feeds made-up command lines to an OptionTable and checks the return value, the error text and
 * the variables its rows fill in. One test runs the engine's own rows through good and bad values;
 * the other adds a row and checks that the usage text and the parser both pick it up. A local
 * helper turns word lists into the argc and argv form the table expects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/AppOptions.h"

namespace ink {
namespace {

// Takes the words by value because argv points into their buffers, which have to be writable and
// outlive the call to table.parse.
bool parse(OptionTable& table, std::vector<std::string> words, std::string& error) {
  // Goes in before any pointer is taken, since inserting moves the strings. It fills argv[0], the
  // program name's place.
  words.insert(words.begin(), "inkblade");
  std::vector<char*> argv;
  for (auto& w : words) argv.push_back(w.data());
  return table.parse(static_cast<int>(argv.size()), argv.data(), error);
}

TEST(OptionTable, EngineRowsParseTheirValuesAndRefuseBadOnes) {
  struct Case {
    std::vector<std::string> args;
    bool ok;
    const char* error;  // part of the message when refused
  };
  // 10x10 is well formed yet refused, and so is a good size with text after it: both the range and
  // the leftovers count.
  for (const Case& c : {Case{{"--headless", "--seed", "42", "--size", "640x360", "--frames", "9"}, true, ""},
                        Case{{"--anim-sheet", "Player/1", "idle", "out.png"}, true, ""}, Case{{"-h"}, true, ""},
                        Case{{"--seed", "4x"}, false, "--seed needs a number"},
                        Case{{"--frames", "-1"}, false, "--frames needs a non-negative number"},
                        Case{{"--size", "10x10"}, false, "--size needs WxH"},
                        Case{{"--size", "640x360junk"}, false, "--size needs WxH"},
                        Case{{"--anim-sheet", "a", "b"}, false, "--anim-sheet needs NAME ANIMATION OUT.png"},
                        Case{{"--data-dir"}, false, "--data-dir needs DIR"},
                        Case{{"--stage", "3"}, false, "unknown option '--stage'"}}) {
    // The rows write into o, so each case gets fresh options and a fresh table, and no value
    // carries over.
    AppOptions o;
    OptionTable table;
    addEngineOptions(table, o);
    std::string error;
    EXPECT_EQ(parse(table, c.args, error), c.ok) << c.args[0];
    // Accepted cases have an empty error text, which is found in any string, so this line tests
    // only the refused ones.
    EXPECT_NE(error.find(c.error), std::string::npos) << c.args[0] << ": " << error;
    if (c.ok && c.args[0] == "--headless") {
      EXPECT_TRUE(o.headless);
      EXPECT_EQ(o.seed, 42u);
      EXPECT_TRUE(o.seedGiven);
      EXPECT_EQ(o.width, 640);
      EXPECT_EQ(o.height, 360);
      EXPECT_EQ(o.frames, 9);
    }
  }
}

TEST(OptionTable, UsageIsMadeFromTheRowsAndRowsAddedLaterParse) {
  AppOptions o;
  OptionTable table;
  addEngineOptions(table, o);
  int level = 0;
  // The accepted range is 1 to 90: below, 12 gets through and 91 does not.
  table.add("--level", "L", "start at level L\nsecond line", OptionTable::number(level, 1, 90, "a level"));
  const std::string usage = table.usage();
  for (const OptionRow& row : table.rows()) {
    EXPECT_NE(usage.find("  " + row.flag + (row.words.empty() ? "" : " " + row.words)), std::string::npos) << row.flag;
    // Only the first help line is compared, because later lines are indented in the usage text.
    // Without a newline the whole help is taken.
    EXPECT_NE(usage.find(row.help.substr(0, row.help.find('\n'))), std::string::npos) << row.flag;
  }
  // The second help line starts in the same column as the first.
  EXPECT_NE(usage.find("  --level L             start at level L\n                        second line\n"),
            std::string::npos)
      << usage;
  std::string error;
  EXPECT_TRUE(parse(table, {"--level", "12", "--headless"}, error)) << error;
  EXPECT_EQ(level, 12);
  EXPECT_TRUE(o.headless);
  EXPECT_FALSE(parse(table, {"--level", "91"}, error));
  EXPECT_EQ(error, "needs a level");
}

}  // namespace
}  // namespace ink
