/*
 * Checks that the save format returns what was stored and treats bad input at two levels. Text
 * that is broken as a whole is refused with an error and no data, while a single value of the
 * wrong type is dropped by key and its neighbours are kept. Both levels are run as parameterised
 * tests over lists of inputs, and the remaining tests settle duplicate keys, unknown keys and
 * versions.
 */
#include <gtest/gtest.h>

#include "engine/save/SaveFileCodec.h"

namespace ink {
namespace {

TEST(SaveFileCodec, RoundTripsIntsAndArrays) {
  // Covers the edges of what a value can be: both int limits, an empty array, and a key whose
  // quotes and line break must be escaped.
  SaveData d;
  d["TotalCoin"] = 12000;
  d["levelUpgrade"] = std::vector<int>{0, -1, -1, 5};
  d["empty"] = std::vector<int>{};
  d["min"] = INT_MIN;
  d["max"] = INT_MAX;
  d["key \"quoted\"\n"] = 3;
  std::string text = SaveFileCodec::serialize(d);
  SaveFileParse p = SaveFileCodec::parse(text);
  ASSERT_TRUE(p.ok) << p.error;
  EXPECT_EQ(p.version, SaveFileCodec::kFormatVersion);
  EXPECT_EQ(p.data, d);
  EXPECT_TRUE(p.droppedKeys.empty());
  // Writing the parsed data again must give the same text, so loading and saving alone never
  // alters a file.
  EXPECT_EQ(SaveFileCodec::serialize(p.data), text);
}

TEST(SaveFileCodec, EmptyStoreRoundTrips) {
  SaveFileParse p = SaveFileCodec::parse(SaveFileCodec::serialize({}));
  ASSERT_TRUE(p.ok) << p.error;
  EXPECT_TRUE(p.data.empty());
}

// `name` becomes part of the generated test's name, so it must be unique in its list and made of
// letters, digits or underscores.
struct RefusedCase {
  const char* name;
  std::string text;
};

class SaveFileRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(SaveFileRefused, WholeFileIsRefused) {
  SaveFileParse p = SaveFileCodec::parse(GetParam().text);
  // A refusal leaves no partial data: the truncated case breaks off after a readable TotalCoin,
  // and that value must not come through.
  EXPECT_FALSE(p.ok);
  EXPECT_FALSE(p.error.empty());
  EXPECT_TRUE(p.data.empty());
}

// The nesting sits under an unknown key, so even a value that will be ignored may not recurse
// without limit; 100000 levels could exhaust the stack. The oversized text holds 2 << 20 = 2097152
// characters in one string.
INSTANTIATE_TEST_SUITE_P(
    Hostile, SaveFileRefused,
    ::testing::Values(RefusedCase{"empty", ""}, RefusedCase{"truncated", R"({"version":1,"values":{"TotalCoin":12)"},
                      RefusedCase{"garbage", "\x01\x02\xff\xfe not json"}, RefusedCase{"topLevelArray", "[1,2,3]"},
                      RefusedCase{"topLevelNumber", "42"}, RefusedCase{"noVersion", R"({"values":{"a":1}})"},
                      RefusedCase{"versionString", R"({"version":"1","values":{"a":1}})"},
                      RefusedCase{"versionZero", R"({"version":0,"values":{"a":1}})"},
                      RefusedCase{"noValues", R"({"version":1})"},
                      RefusedCase{"valuesArray", R"({"version":1,"values":[1,2]})"},
                      RefusedCase{"otherFormat", R"({"format":"photo","version":1,"values":{}})"},
                      RefusedCase{"trailingJunk", R"({"version":1,"values":{}} x)"},
                      RefusedCase{"deepNesting", R"({"version":1,"values":{},"x":)" + std::string(100000, '[') +
                                                     std::string(100000, ']') + "}"},
                      RefusedCase{"tooLarge", R"({"version":1,"values":{"a":")" + std::string(2 << 20, 'x') + "\"}}"}),
    [](const auto& info) { return std::string(info.param.name); });

struct DropCase {
  const char* name;
  std::string value;  // JSON text stored under "bad"
};

class SaveFileDropsEntry : public ::testing::TestWithParam<DropCase> {};

TEST_P(SaveFileDropsEntry, BadEntryIsDroppedOthersKept) {
  // The bad value stands between two good ones, so the parser has to skip exactly its extent to
  // reach "arr".
  std::string text = R"({"version":1,"values":{"good":7,"bad":)" + GetParam().value + R"(,"arr":[1,2]}})";
  SaveFileParse p = SaveFileCodec::parse(text);
  ASSERT_TRUE(p.ok) << p.error;
  EXPECT_EQ(p.data.count("bad"), 0u);
  EXPECT_EQ(std::get<int>(p.data.at("good")), 7);
  EXPECT_EQ(std::get<std::vector<int>>(p.data.at("arr")), (std::vector<int>{1, 2}));
  ASSERT_EQ(p.droppedKeys.size(), 1u);
  EXPECT_EQ(p.droppedKeys[0], "bad");
}

// Numbers must be written as integers: 3.0 and 1e3 are dropped though their values are whole.
// 2147483648 is one above the int limit and is dropped, not clamped. One bad element drops its
// whole array.
INSTANTIATE_TEST_SUITE_P(Hostile, SaveFileDropsEntry,
                         ::testing::Values(DropCase{"string", R"("12000")"}, DropCase{"boolean", "true"},
                                           DropCase{"null", "null"}, DropCase{"float", "1.5"},
                                           DropCase{"integralFloat", "3.0"}, DropCase{"exponent", "1e3"},
                                           DropCase{"aboveInt32", "2147483648"}, DropCase{"belowInt32", "-2147483649"},
                                           DropCase{"hugeNumber", "123456789012345678901234567890"},
                                           DropCase{"object", R"({"a":1})"}, DropCase{"nestedArray", "[1,[2],3]"},
                                           DropCase{"arrayWithString", R"([1,"2",3])"},
                                           DropCase{"arrayWithFloat", "[1,2.5]"},
                                           DropCase{"hugeArray", "[" +
                                                                     [] {
                                                                       // Makes 5001 valid ints, so only the array's length
                                                                       // can be the reason for dropping it.
                                                                       std::string s = "0";
                                                                       for (int i = 0; i < 5000; ++i) s += ",1";
                                                                       return s;
                                                                     }() +
                                                                     "]"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The last entry decides. "a" goes from 1 to 2, but "b" is 3 and then a string, so it disappears
// altogether instead of falling back to the 3.
TEST(SaveFileCodec, DuplicateKeyKeepsTheLastGoodValueUnlessALaterOneIsBad) {
  SaveFileParse p = SaveFileCodec::parse(R"({"version":1,"values":{"a":1,"a":2,"b":3,"b":"x"}})");
  ASSERT_TRUE(p.ok);
  EXPECT_EQ(std::get<int>(p.data.at("a")), 2);
  EXPECT_EQ(p.data.count("b"), 0u);
}

// The version comes back as written, 7, so a caller can tell that the file is newer. The unknown
// "note" has to be skipped with all its nesting.
TEST(SaveFileCodec, UnknownTopLevelKeysAndNewerVersionsAreTolerated) {
  SaveFileParse p =
      SaveFileCodec::parse(R"({"note":{"x":[1,{"y":2}]},"format":"inkblade-save","version":7,"values":{"a":[-1,0]}})");
  ASSERT_TRUE(p.ok) << p.error;
  EXPECT_EQ(p.version, 7);
  EXPECT_EQ(std::get<std::vector<int>>(p.data.at("a")), (std::vector<int>{-1, 0}));
}

}  // namespace
}  // namespace ink
