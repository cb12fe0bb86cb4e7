/*
 * Feeds sound recipes as JSON to the parser and checks both the values read and the errors for bad
 * input. Each rejection is expected as the same exception type, which carries the file name, the
 * path of the field and a message; "(syntax)" and "(root)" stand in where no field can be named.
 * One test writes a broken file into a temporary folder, while the others work in memory. The last
 * test checks that clip names and file stems map onto each other without loss.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/ClipNames.h"
#include "engine/audio/SynthJson.h"
#include "game/audio/GameAudio.h"

namespace ink {
namespace {

// The shipped sounds and music are the game's: its catalogue names them.
using game::kGameClipNames;
using game::kMusicTracks;

using nlohmann::json;

TEST(SynthJson, ReadsEveryVoiceField) {
  const json j =
      json::parse(R"({"loudness": -15, "room": {"size": 0.7}, "voices": [{"wave": "square", "freq": 300, "freqEnd": 100,
      "duty": 0.25, "start": 0.2, "duration": 0.3, "gainDb": -6, "pan": 0.5, "drive": 2, "repeat": 3,
      "env": {"attack": 0.01, "decay": 0.2, "sustain": 0.4, "release": 0.3},
      "filter": {"type": "bandpass", "cutoff": 900, "cutoffEnd": 1800, "q": 3}}]})");
  const SoundRecipe r = parseRecipe(j, "X", AudioJsonReader("X.json"));
  // Fatal on failure, since the next line would read past an empty list.
  ASSERT_EQ(r.voices.size(), 1u);
  const VoiceDef& v = r.voices[0];
  EXPECT_EQ(r.loudness, -15.0f);
  ASSERT_TRUE(r.room.has_value());
  EXPECT_EQ(r.room->size, 0.7f);
  // The recipe's room gives only a size, so the level must keep the default of the struct.
  EXPECT_EQ(r.room->level, ReverbDef{}.level);
  EXPECT_EQ(v.wave, Waveform::Square);
  EXPECT_EQ(v.freqEnd, 100.0f);
  // Decibels become a factor on reading: 10^(-6 / 20) = 0.501.
  EXPECT_NEAR(v.gain, 0.501f, 0.001f);
  EXPECT_EQ(v.repeat, 3);
  EXPECT_EQ(v.env.sustain, 0.4f);
  EXPECT_EQ(v.filter.kind, FilterKind::BandPass);
  EXPECT_EQ(v.filter.cutoffEnd, 1800.0f);
}

TEST(SynthJson, ErrorsNameTheFileAndField) {
  struct Case {
    const char* text;
    const char* field;
    const char* says;
  };
  // Paths count list entries from 0, so the second voice is voices[1]. A misspelt key such as
  // "relase" is refused instead of leaving the default in place unnoticed, and a repeat of 1.5 is
  // refused instead of rounded.
  const Case cases[] = {
      {R"({"voices": [{"freq": "high"}]})", "voices[0].freq", "expected a number"},
      {R"({"voices": [{}, {"env": {"relase": 0.1}}]})", "voices[1].env.relase", "unknown field"},
      {R"({"voices": [{"wave": "sawtooth"}]})", "voices[0].wave", "unknown wave"},
      {R"({"voices": [{"filter": {"type": "notch"}}]})", "voices[0].filter.type", "unknown filter"},
      {R"({"voices": [{"env": {"sustain": 2}}]})", "voices[0].env.sustain", "outside"},
      {R"({"voices": [{"repeat": 1.5}]})", "voices[0].repeat", "expected an integer"},
      {R"({"voices": []})", "voices", "at least one"},
      {R"({"room": {"size": 2}, "voices": [{}]})", "room.size", "outside"},
      {R"({"loudness": -16})", "voices", "missing"},
      {R"({"voices": {}})", "voices", "expected an array"},
      {R"([1, 2])", "(root)", "expected an object"},
  };
  for (const Case& c : cases) {
    try {
      // The text itself must be valid JSON: a syntax error here would throw the JSON library's own
      // exception, which the catch below does not take.
      parseRecipe(json::parse(c.text), "Clip", AudioJsonReader("Clip.json"));
      ADD_FAILURE() << "accepted " << c.text;
    } catch (const AudioAssetError& e) {
      EXPECT_EQ(e.file(), "Clip.json") << c.text;
      EXPECT_EQ(e.field(), c.field) << c.text;
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
}

TEST(SynthJson, NumberTooLargeForADoubleIsASyntaxErrorOfTheFile) {
  try {
    // The number is well formed but far above the largest double, about 1.8e308. The JSON library
    // reports that as a range error, not a parse error, so parseText has to turn both kinds into
    // an asset error.
    AudioJsonReader::parseText(R"({"voices": [{"freq": 1e99999}]})", "Huge.json");
    ADD_FAILURE() << "overflowing number accepted";
  } catch (const AudioAssetError& e) {
    EXPECT_EQ(e.file(), "Huge.json");
    EXPECT_EQ(e.field(), "(syntax)");
  }
}

TEST(SynthJson, FileLevelErrorsNameTheFile) {
  // The process id keeps test runs at the same time out of each other's folder.
  const auto dir = std::filesystem::temp_directory_path() / ("inkblade_synthjson_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // The stream is a temporary that closes at the end of this statement, so the text is on disk
  // before the load.
  std::ofstream(dir / "Broken.json") << R"({"voices": [ {"wave": "sine",, } ]})";
  try {
    loadRecipe(dir.string(), "Broken");
    ADD_FAILURE() << "syntax error accepted";
  } catch (const AudioAssetError& e) {
    EXPECT_EQ(e.file(), "Broken.json");
    EXPECT_EQ(e.field(), "(syntax)");
  }
  // A missing file raises the same type as a broken one, so callers need one handler.
  EXPECT_THROW(loadRecipe(dir.string(), "Absent"), AudioAssetError);
  std::filesystem::remove_all(dir);
}

TEST(ClipNames, FileStemsMapBothWays) {
  struct Case {
    const char* name;
    const char* stem;
  };
  // Characters outside the plain set become % and two hex digits: colon 3A, space 20, slash 2F.
  // The percent sign is escaped too, as 25, or a name holding one could not be told from an
  // escape.
  const Case cases[] = {{"PlayerKatana", "PlayerKatana"},
                        {"Audio: hit", "Audio%3A%20hit"},
                        {"a/b%c", "a%2Fb%25c"},
                        {"dash-and_under", "dash-and_under"}};
  for (const Case& c : cases) {
    EXPECT_EQ(clipFileStem(c.name), c.stem);
    EXPECT_EQ(clipNameFromStem(c.stem), std::optional<std::string>(c.name));
  }
  // In turn: an escape cut short, digits that are not hex, an escape for "A", which needs none and
  // would give one name two stems, and a dot that was not escaped.
  for (const char* bad : {"a%2", "a%zz", "a%41", "a.b"}) EXPECT_EQ(clipNameFromStem(bad), std::nullopt) << bad;
  // The game's names need no escaping, so each file is called exactly like its clip.
  for (std::string_view n : kGameClipNames) EXPECT_EQ(clipFileStem(n), n);
}

}  // namespace
}  // namespace ink
