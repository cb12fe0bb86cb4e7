/*
 * Tests the loader with a good fixture, inline JSON that is wrong in a known place, seeded random
 * damage, and the example from the format document. A result converts to bool for success and
 * carries either the data or an error that starts with the file name the caller gave. The error
 * cases mostly share a two-bone skeleton, to which a macro appends the faulty part. Damaged text
 * that still loads is handed on to Skeleton and Animator, which holds the loader to producing data
 * they can run.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <random>

#include "AnimTestUtil.h"
#include "BuildPaths.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonLoader.h"

namespace ink::anim {
namespace {

TEST(SkeletonLoaderTest, LoadsTheDocumentedExample) {
  SkeletonLoadResult r = loadSkeletonFile(testing::fixturePath("mini.json"));
  ASSERT_TRUE(r) << r.error;
  const SkeletonData& d = *r.data;
  EXPECT_EQ(d.name, "mini");
  EXPECT_EQ(d.bones.size(), 7u);
  // Parents are stored as bone indices, the same numbers findBone returns.
  EXPECT_EQ(d.bones[d.findBone("head")].parent, d.findBone("hip"));
  EXPECT_EQ(d.slots.size(), 7u);
  EXPECT_EQ(d.slots[0].name, "armL");  // draw order is file order
  ASSERT_NE(d.findSkin("blue"), nullptr);
  // A limb without a length follows its bone.
  EXPECT_FLOAT_EQ(d.defaultSkinData().find(d.findSlot("legL"), "limb")->length, 0.95f);
  const Animation* attack = d.findAnimation("attack1");
  ASSERT_NE(attack, nullptr);
  EXPECT_FLOAT_EQ(attack->duration, 0.5f);
  ASSERT_EQ(attack->events.size(), 2u);
  EXPECT_EQ(attack->events[0].name, "attack");
  EXPECT_EQ(attack->events[1].name, "chuyen");
  EXPECT_EQ(d.findPoint("attack"), 0);
}

TEST(SkeletonLoaderTest, FileScaleAppliesToLengthsButNotAngles) {
  // The scale of 0.5 turns x 2 into 1, length 4 into 2 and the translate key's 2 into 1, while the
  // rotation stays 30. No duration is given, so the rotate key at time 1 supplies it; the
  // translate key at 0 ends earlier.
  auto r = parseSkeleton(R"({"skeleton":{"scale":0.5},
    "bones":[{"name":"root"},{"name":"a","parent":"root","x":2,"rotation":30,"length":4}],
    "animations":{"m":{"bones":{"a":{"translate":[{"time":0,"x":2}],"rotate":[{"time":1,"angle":10}]}}}}})",
                         "scaled.json");
  ASSERT_TRUE(r) << r.error;
  EXPECT_FLOAT_EQ(r.data->bones[1].x, 1.0f);
  EXPECT_FLOAT_EQ(r.data->bones[1].length, 2.0f);
  EXPECT_FLOAT_EQ(r.data->bones[1].rotation, 30.0f);
  // Index 0 here is the animation's first bone entry, not the skeleton's first bone: only "a",
  // which is bone 1, is animated.
  EXPECT_FLOAT_EQ(r.data->animations[0].bones[0].translate[0].v[0], 1.0f);
  EXPECT_FLOAT_EQ(r.data->animations[0].duration, 1.0f);  // from the last key
}

// The pointers are borrowed. They come from literals or from the namespace-scope strings below,
// which last for the whole run; a case built from a local std::string would be left dangling.
struct BadCase {
  // Also becomes the test's name suffix, so it has to be unique among the cases.
  const char* what;
  const char* json;
  const char* expected;  // must appear in the message
};

class SkeletonLoaderErrors : public ::testing::TestWithParam<BadCase> {};

TEST_P(SkeletonLoaderErrors, NameTheFileAndTheElement) {
  const BadCase& c = GetParam();
  SkeletonLoadResult r = parseSkeleton(c.json, "bad.json");
  EXPECT_FALSE(r);
  // rfind with position 0 can match only at the very start, which makes this a prefix test.
  EXPECT_EQ(r.error.rfind("bad.json: ", 0), 0u) << r.error;
  EXPECT_NE(r.error.find(c.expected), std::string::npos) << r.error;
}

// A fragment without its outer braces. WITH_BONES adds them, so whatever is appended has to begin
// with a comma.
constexpr const char* kBones = R"("bones":[{"name":"root"},{"name":"arm","parent":"root","length":1}])";
#define WITH_BONES(rest) ("{" + std::string(kBones) + rest + "}")

// Times run 0.4, 0.5, 0.3: the third key goes backwards, so the message has to point at rotate[2].
const std::string kBadAnimKey = WITH_BONES(R"(,"animations":{"hit":{"bones":{"arm":{"rotate":[
  {"time":0.4,"angle":1},{"time":0.5},{"time":0.3}]}}}})");
const std::string kBadCurve =
    WITH_BONES(R"(,"animations":{"hit":{"bones":{"arm":{"rotate":[{"time":0,"curve":"wobble"}]}}}})");
const std::string kBadSlotBone = WITH_BONES(R"(,"slots":[{"name":"s","bone":"leg"}])");
// The length of six is right, but G is not a hexadecimal digit.
const std::string kBadColour = WITH_BONES(R"(,"slots":[{"name":"s","bone":"arm","color":"12345G"}])");
// There are no skins at all here, so the name cannot be resolved.
const std::string kMissingAtt = WITH_BONES(R"(,"slots":[{"name":"s","bone":"arm","attachment":"sword"}])");
const std::string kBadType =
    WITH_BONES(R"(,"slots":[{"name":"s","bone":"arm"}],"skins":{"default":{"s":{"x":{"type":"blob"}}}})");
const std::string kBadPoly = WITH_BONES(
    R"(,"slots":[{"name":"s","bone":"arm"}],"skins":{"default":{"s":{"x":{"type":"polygon","points":[[0,0],[1,1]]}}}})");
// The first event is sound, so the error must name events[1]; an index stuck at 0 would be
// noticed.
const std::string kBadEvent =
    WITH_BONES(R"(,"animations":{"hit":{"events":[{"name":"attack","time":0.1},{"time":0.2}]}})");
// The event at 0.2 lies beyond the stated duration of 0.1.
const std::string kShortDuration =
    WITH_BONES(R"(,"animations":{"hit":{"duration":0.1,"events":[{"name":"attack","time":0.2}]}})");
// The slot itself exists, so the check has to get as far as the name inside the key.
const std::string kBadAttKey = WITH_BONES(
    R"(,"slots":[{"name":"s","bone":"arm"}],"animations":{"hit":{"slots":{"s":{"attachment":[{"time":0,"name":"ghost"}]}}}})");
const std::string kNumberType = WITH_BONES(R"(,"points":[{"name":"attack","bone":"arm","x":"far"}])");

// The expected texts spell out the path to the element, with array indices counted from 0.
// Changing the wording of a loader message means changing it here too.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkeletonLoaderErrors,
    ::testing::Values(
        BadCase{"not json", "{\"bones\": [", "not valid JSON"}, BadCase{"no bones", "{}", "missing \"bones\""},
        BadCase{"unknown parent", R"({"bones":[{"name":"root"},{"name":"leg","parent":"hipp"}]})",
                "bones[1] \"leg\": parent \"hipp\" is not an earlier bone"},
        BadCase{"duplicate bone", R"({"bones":[{"name":"root"},{"name":"root","parent":"root"}]})",
                "bones[1] \"root\": a bone of that name already exists"},
        BadCase{"second root", R"({"bones":[{"name":"root"},{"name":"b"}]})", "bones[1] \"b\": only the first"},
        BadCase{"nameless bone", R"({"bones":[{"x":1}]})", "bones[0]: missing \"name\""},
        BadCase{"slot bone", kBadSlotBone.c_str(), "slots[0] \"s\": bone \"leg\" does not exist"},
        BadCase{"colour", kBadColour.c_str(), "slots[0] \"s\" \"color\": colour \"12345G\""},
        BadCase{"missing attachment", kMissingAtt.c_str(), "slots[0] \"s\": attachment \"sword\" is in no skin"},
        BadCase{"attachment type", kBadType.c_str(), "skins \"default\" \"s\" \"x\": unknown attachment type \"blob\""},
        BadCase{"polygon", kBadPoly.c_str(), "\"points\" needs at least 3"},
        BadCase{"key order", kBadAnimKey.c_str(), "animations \"hit\" bones \"arm\" rotate[2]: time 0.3"},
        BadCase{"curve", kBadCurve.c_str(), "rotate[0]: unknown curve \"wobble\""},
        BadCase{"event", kBadEvent.c_str(), "animations \"hit\" events[1]: missing \"name\""},
        BadCase{"duration", kShortDuration.c_str(), "is shorter than its last key or event"},
        BadCase{"attachment key", kBadAttKey.c_str(), "attachment[0]: attachment \"ghost\" is in no skin"},
        BadCase{"number", kNumberType.c_str(), "points[0] \"attack\": \"x\" must be a number"}),
    [](const ::testing::TestParamInfo<BadCase>& i) {
      // Googletest allows only letters, digits and underscores in these names, so "unknown parent"
      // becomes "unknown_parent".
      std::string n = i.param.what;
      for (char& ch : n)
        if (ch == ' ') ch = '_';
      return n;
    });

TEST(SkeletonLoaderTest, MissingFileIsAnError) {
  // A file that cannot be opened comes back as an ordinary failed result, with the path as its
  // prefix.
  SkeletonLoadResult r = loadSkeletonFile("/nonexistent/skeleton.json");
  EXPECT_FALSE(r);
  EXPECT_NE(r.error.find("/nonexistent/skeleton.json: cannot open"), std::string::npos);
}

}  // namespace
}  // namespace ink::anim

namespace ink::anim {
namespace {

TEST(SkeletonLoaderTest, DamagedFilesAreReportedNeverACrash) {
  // Thousands of seeded corruptions of a good file: each loads or names the file in its error,
  // and whatever loads can be posed and animated.
  std::ifstream in(testing::fixturePath("mini.json"));
  std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // An unreadable fixture would come through as empty text; stop here, since there would be
  // nothing to damage.
  ASSERT_FALSE(good.empty());
  // The standard fixes mt19937's output for a given seed, and plain remainders avoid the library's
  // own distributions, so a failing round can be repeated.
  std::mt19937 rng(1234);
  // Drawn from JSON's own punctuation, digits and literals, so that many edits stay close to valid
  // JSON and get past the first syntax check.
  const std::string junk = "{}[]\":,-0123456789.eE nulltruefalse\\x";
  int loaded = 0;
  for (int i = 0; i < 3000; ++i) {
    std::string text = good;
    // One to four edits a round.
    const int edits = 1 + static_cast<int>(rng() % 4);
    // Erasing can use up the text, and the remainder below would then divide by zero.
    for (int e = 0; e < edits && !text.empty(); ++e) {
      size_t at = rng() % text.size();
      switch (rng() % 3) {
        case 0:
          text[at] = junk[rng() % junk.size()];
          break;
        case 1:
          // Removes 1 to 12 characters; erase stops at the end of the text if fewer are left.
          text.erase(at, 1 + rng() % 12);
          break;
        default:
          text.insert(at, 1, junk[rng() % junk.size()]);
          break;
      }
    }
    SkeletonLoadResult r = parseSkeleton(text, "damaged.json");
    if (!r) {
      EXPECT_EQ(r.error.rfind("damaged.json", 0), 0u) << r.error;
      continue;
    }
    ++loaded;
    Skeleton sk(r.data);
    Animator a(sk);
    for (const Animation& anim : r.data->animations) {
      a.setAnimation(0, anim.name, true);
      // In the undamaged file this lands inside attack1's 0.5 s, after its first event.
      a.update(0.37f);
    }
  }
  // If nothing loaded, the posing half of the loop would never have run and the test would prove
  // little.
  EXPECT_GT(loaded, 0);  // some edits land in harmless places
}

}  // namespace
}  // namespace ink::anim

namespace ink::anim {
namespace {

TEST(SkeletonLoaderTest, TheFormatDocumentsExampleLoadsAndMatchesTheFixture) {
  std::ifstream doc(std::string(INKBLADE_ASSET_DIR) + "/../docs/skeleton-format.md");
  std::string text((std::istreambuf_iterator<char>(doc)), std::istreambuf_iterator<char>());
  size_t section = text.find("## Complete example");
  ASSERT_NE(section, std::string::npos);
  // Searching from the heading skips JSON blocks that come earlier in the document.
  size_t start = text.find("```json\n", section);
  ASSERT_NE(start, std::string::npos);
  // Steps over the opening fence: three backticks, "json" and the newline make 8 characters.
  start += 8;
  size_t end = text.find("```", start);
  ASSERT_NE(end, std::string::npos);
  const std::string example = text.substr(start, end - start);
  SkeletonLoadResult fromDoc = parseSkeleton(example, "skeleton-format.md");
  ASSERT_TRUE(fromDoc) << fromDoc.error;
  std::ifstream fixture(testing::fixturePath("mini.json"));
  std::string fixtureText((std::istreambuf_iterator<char>(fixture)), std::istreambuf_iterator<char>());
  // Comparing parsed values ignores layout and key order, so the document may be formatted
  // differently; array order and numbers still have to agree.
  EXPECT_EQ(nlohmann::json::parse(example), nlohmann::json::parse(fixtureText));
}

}  // namespace
}  // namespace ink::anim
