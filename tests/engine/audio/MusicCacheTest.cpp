/*
 * Checks that a track's measured level is kept on disk and read back only while the song text and
 * the renderer version are unchanged. Each fixture test writes small songs into a folder of its
 * own, and every deliver() call builds a new AudioAssets over them, so an earlier delivery can
 * affect a later one only through the files on disk. The arrivals tell whether a level was read or
 * measured, and the recording device keeps the tracks so that their gains can be compared
 * afterwards.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>

#include "engine/audio/AudioAssets.h"
#include "engine/audio/MusicCache.h"
#include "engine/audio/Sequencer.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/audio/SongJson.h"
#include "engine/audio/SongStream.h"
#include "engine/audio/SongTrack.h"

namespace ink {
namespace {

namespace fs = std::filesystem;

// Keeps every track handed over, so levels can be compared.
class RecordingDevice final : public AudioDevice {
 public:
  using AudioDevice::registerClip;
  using AudioDevice::registerTrack;
  void registerClip(const std::string& name, std::shared_ptr<const Pcm16Buffer> pcm) override {
    inner.registerClip(name, std::move(pcm));
  }
  void registerTrack(const std::string& name, std::shared_ptr<const MusicTrack> track) override {
    // Has to come before the move below, which leaves the pointer empty.
    tracks[name] = track;
    inner.registerTrack(name, std::move(track));
  }
  bool hasClip(std::string_view name) const override { return inner.hasClip(name); }
  bool hasTrack(std::string_view name) const override { return inner.hasTrack(name); }
  SoundHandle playOneShot(std::string_view name, float volume) override { return inner.playOneShot(name, volume); }
  void stop(SoundHandle handle) override { inner.stop(handle); }
  bool isPlaying(SoundHandle handle) const override { return inner.isPlaying(handle); }
  double clipLength(std::string_view name) const override { return inner.clipLength(name); }
  int channelCount() const override { return inner.channelCount(); }
  MusicSource& music() override { return inner.music(); }
  void tick(double seconds) override { inner.tick(seconds); }

  // at() throws for a track that was not delivered, and the reference cast throws if the track is
  // not a SongTrack, so a test stops here instead of comparing a made-up gain.
  float gain(const std::string& track) const { return dynamic_cast<const SongTrack&>(*tracks.at(track)).gain(); }

  SilentAudioDevice inner;
  // Shares ownership, so the tracks stay usable after deliver() has destroyed its AudioAssets. A
  // second track of the same name replaces the first.
  std::map<std::string, std::shared_ptr<const MusicTrack>> tracks;
};

// A two-bar track that renders in milliseconds.
std::string tinySong(const std::string& notes = "A2 - . . C3 - . . E3 - . . A3 - . .") {
  // At 150 beats a minute and 4 steps a beat, a step lasts 60 / 150 / 4 = 0.1 s; 16 steps played
  // twice make 3.2 s. The notes are pasted into the JSON unescaped, so they must hold no quotes or
  // backslashes, and they fill the pattern with one entry for each of the 16 steps.
  return R"({ "tempo": 150, "stepsPerBeat": 4,
    "instruments": { "bass": { "voices": [ { "wave": "saw", "freq": 440,
      "env": { "attack": 0.01, "decay": 0.1, "sustain": 0.6, "release": 0.05 } } ] } },
    "patterns": { "a": { "steps": 16, "tracks": [ { "instrument": "bass", "notes": ")" +
         notes + R"(" } ] } },
    "order": [ { "patterns": ["a"], "repeat": 2 } ] })";
}

// Gives each test an asset folder with one valid clip, no tracks, and a cache path at which
// nothing exists yet.
class MusicCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id too: every checkout on the machine runs these tests at once.
    root_ = fs::temp_directory_path() /
            ("inkblade_music_cache_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
             "_" + std::to_string(::getpid()));
    // A run that was cut short may have left this folder behind, and an old cache file in it would
    // turn an expected measurement into a cache hit.
    fs::remove_all(root_);
    fs::create_directories(root_ / "assets" / "sounds");
    fs::create_directories(root_ / "assets" / "music");
    std::ofstream(root_ / "assets" / "sounds" / "ok.json") << R"({"voices": [{}]})";
  }
  void TearDown() override { fs::remove_all(root_); }

  void writeTrack(const std::string& name, const std::string& json) {
    // Truncating lets a test replace a song under the same name, and binary mode writes the text
    // byte for byte.
    std::ofstream(root_ / "assets" / "music" / songFileName(name), std::ios::binary | std::ios::trunc) << json;
  }
  std::string assetDir() const { return (root_ / "assets").string(); }
  // SetUp() creates neither of these two folders, so a test can tell whether a delivery made them
  // or put something else in their place.
  std::string cacheDir() const { return (root_ / "data" / "cache").string(); }

  // Makes the tracks with the cache in cacheDir(); returns the arrivals, the device holds the tracks.
  std::vector<MusicArrival> deliver(std::vector<std::string_view> tracks, RecordingDevice& device,
                                    uint32_t rendererVersion = MusicCache::kRendererVersion, bool level = true) {
    const std::string_view clips[] = {"ok"};
    // The cache object is new on each call too, with the version the caller picks, which lets a
    // test act as a program with another renderer.
    AudioAssets assets(assetDir(), clips, tracks, MusicCache(cacheDir(), rendererVersion), level);
    assets.waitForMusic(device);
    EXPECT_TRUE(assets.allMusicDelivered());
    // The assets end with this call, so the arrivals are returned by value.
    return assets.arrivals();
  }

  fs::path root_;
};

TEST_F(MusicCacheTest, CachedLevelsAreTheMeasuredOnes) {
  writeTrack("song", tinySong());
  RecordingDevice first, second;
  const auto measured = deliver({"song"}, first);
  ASSERT_EQ(measured.size(), 1u);
  EXPECT_FALSE(measured[0].fromCache);
  const std::string path = MusicCache(cacheDir()).pathFor("song");
  ASSERT_TRUE(fs::exists(path));
  // The size is fixed, whatever the length of the track.
  EXPECT_EQ(fs::file_size(path), MusicCache::kFileBytes);  // levels only, never samples
  const auto cached = deliver({"song"}, second);
  ASSERT_EQ(cached.size(), 1u);
  EXPECT_TRUE(cached[0].fromCache);
  // Compared exactly, not nearly: the gain must survive the trip through the file without any
  // rounding.
  EXPECT_EQ(first.gain("song"), second.gain("song"));
  // Measures the same text without AudioAssets or a cache, so the two deliveries are not only
  // compared with each other.
  const auto direct = measureSongLevels(std::make_shared<const Song>(parseSongText(tinySong(), "song")));
  ASSERT_TRUE(direct.has_value());
  EXPECT_EQ(second.gain("song"), direct->gain);
  // With a gain of exactly 1, the comparisons above could pass even if no level had been applied.
  EXPECT_NE(direct->gain, 1.0f);
  EXPECT_NEAR(second.tracks.at("song")->seconds(), 3.2, 1e-9);  // two bars of 16 steps at 150 bpm
}

TEST_F(MusicCacheTest, ChangedTrackOrRendererVersionMeasuresAgain) {
  writeTrack("song", tinySong());
  RecordingDevice d0, d1, d2, d3, d4;
  EXPECT_FALSE(deliver({"song"}, d0).at(0).fromCache);
  EXPECT_TRUE(deliver({"song"}, d1).at(0).fromCache);
  // The name and so the cache path stay the same; only the notes differ.
  writeTrack("song", tinySong("A2 - - - C3 - - - E3 - - - G3 - - -"));
  EXPECT_FALSE(deliver({"song"}, d2).at(0).fromCache);
  // A different gain shows that the level of the old notes was not carried over.
  EXPECT_NE(d2.gain("song"), d0.gain("song"));
  // The delivery before this one stored the level of the new notes, so they are now found.
  EXPECT_TRUE(deliver({"song"}, d3).at(0).fromCache);
  // The song is unchanged since the last hit, so the version alone has to cause the miss.
  EXPECT_FALSE(deliver({"song"}, d4, MusicCache::kRendererVersion + 1).at(0).fromCache);
}

TEST_F(MusicCacheTest, SilentDeviceNeedsNoLevelsAndWritesNothing) {
  writeTrack("song", tinySong());
  RecordingDevice device;
  // The last argument turns levelling off. The track must still arrive with its right length,
  // which therefore cannot depend on measuring.
  EXPECT_FALSE(deliver({"song"}, device, MusicCache::kRendererVersion, false).at(0).fromCache);
  EXPECT_TRUE(device.hasTrack("song"));
  EXPECT_NEAR(device.tracks.at("song")->seconds(), 3.2, 1e-9);
  // Even the folder must not be created, not just the file.
  EXPECT_FALSE(fs::exists(cacheDir()));
}

TEST_F(MusicCacheTest, WholeTracksKeptByEarlierVersionsAreRemoved) {
  writeTrack("song", tinySong());
  fs::create_directories(cacheDir());
  // Neither name belongs to the track delivered below, so the removal has to go by the kind of
  // file and not by the tracks asked for. One is a finished file, the other a temporary one with a
  // number at its end.
  for (const char* name : {"title.pcm", "gameplay0.pcm.tmp4242"})
    std::ofstream(fs::path(cacheDir()) / name) << "old samples";
  std::ofstream(fs::path(cacheDir()) / "notes.txt") << "not ours to remove";
  RecordingDevice device;
  deliver({"song"}, device);
  EXPECT_FALSE(fs::exists(fs::path(cacheDir()) / "title.pcm"));
  EXPECT_FALSE(fs::exists(fs::path(cacheDir()) / "gameplay0.pcm.tmp4242"));
  EXPECT_TRUE(fs::exists(fs::path(cacheDir()) / "notes.txt"));
  EXPECT_TRUE(fs::exists(MusicCache(cacheDir()).pathFor("song")));
}

TEST_F(MusicCacheTest, HashCoversTheBytesTheNameAndTheRenderer) {
  const MusicCache cache(cacheDir());
  const uint64_t h = cache.sourceHash("title", "{\"tempo\": 104}");
  // A separate cache object gives the same value, as it must for a later run to recognise the
  // file.
  EXPECT_EQ(h, MusicCache(cacheDir()).sourceHash("title", "{\"tempo\": 104}"));
  EXPECT_NE(h, cache.sourceHash("title", "{\"tempo\": 105}"));
  // The added space means nothing in JSON but still changes the hash: it is taken over the bytes,
  // not the parsed song.
  EXPECT_NE(h, cache.sourceHash("title", "{\"tempo\": 104} "));
  EXPECT_NE(h, cache.sourceHash("gameplay0", "{\"tempo\": 104}"));
  EXPECT_NE(h, MusicCache(cacheDir(), MusicCache::kRendererVersion + 1).sourceHash("title", "{\"tempo\": 104}"));
}

// Overwrites `bytes` at `offset` of the file.
void patch(const std::string& path, size_t offset, const std::vector<unsigned char>& bytes) {
  // Opening for reading as well as writing keeps the existing content; writing alone would empty
  // the file first.
  std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
  f.seekp(static_cast<std::streamoff>(offset));
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
// Lowest byte first: le64(3) gives a 3 followed by seven zeros.
std::vector<unsigned char> le64(uint64_t v) {
  std::vector<unsigned char> b(8);
  for (int i = 0; i < 8; ++i) b[static_cast<size_t>(i)] = static_cast<unsigned char>(v >> (8 * i));
  return b;
}

TEST_F(MusicCacheTest, DamagedFilesAreIgnoredAndReplaced) {
  struct Damage {
    const char* what;
    std::function<void(const std::string& path)> apply;
  };
  // The offsets are byte positions in the cache file, so a change to its layout has to be followed
  // here, or a case will damage another field than its label says.
  const Damage damages[] = {
      {"truncated", [](const std::string& p) { fs::resize_file(p, fs::file_size(p) - 6); }},
      {"empty", [](const std::string& p) { fs::resize_file(p, 0); }},
      {"missing", [](const std::string& p) { fs::remove(p); }},
      {"trailing bytes", [](const std::string& p) { std::ofstream(p, std::ios::binary | std::ios::app) << "junk"; }},
      {"flipped gain", [](const std::string& p) { patch(p, 41, {0x5a}); }},
      {"flipped checksum", [](const std::string& p) { patch(p, 60, {0x5a}); }},
      {"bad magic", [](const std::string& p) { patch(p, 0, {'X'}); }},
      {"other format version", [](const std::string& p) { patch(p, 8, {99}); }},
      {"other sample rate",
       [](const std::string& p) {
         // Lowest byte first, these four bytes read as 0x0000bb80.
         patch(p, 12, {0x80, 0xbb, 0, 0});
       }},  // 48000
      {"other loop length", [](const std::string& p) { patch(p, 24, le64(3)); }},
      {"other source hash",
       [](const std::string& p) {
         // Only the first two bytes are overwritten; a partly matching hash must be refused as
         // well.
         patch(p, 32, {0xff, 0xff});
       }},
  };
  writeTrack("song", tinySong());
  const std::string path = MusicCache(cacheDir()).pathFor("song");
  RecordingDevice reference;
  ASSERT_FALSE(deliver({"song"}, reference).at(0).fromCache);
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.what);
    // Each round starts from a good file: the reference delivery wrote the first one, and the
    // first delivery in each round replaces what was damaged.
    d.apply(path);
    RecordingDevice again, after;
    EXPECT_FALSE(deliver({"song"}, again).at(0).fromCache);
    EXPECT_EQ(again.gain("song"), reference.gain("song"));
    // Measuring again wrote a good file over the damaged one.
    EXPECT_TRUE(deliver({"song"}, after).at(0).fromCache);
    EXPECT_EQ(after.gain("song"), reference.gain("song"));
    // The replacement must be a whole new file: bytes written over the old one would leave the
    // appended junk at its end.
    EXPECT_EQ(fs::file_size(path), MusicCache::kFileBytes);
  }
  // No temporary files are left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(cacheDir()), fs::directory_iterator()), 1);
}

TEST_F(MusicCacheTest, UnwritableFolderStillDeliversMusic) {
  writeTrack("song", tinySong());
  fs::create_directories(root_ / "data");
  // With a plain file at that path no folder can be made there. Unlike taking away write
  // permission, this also stops a test run as root.
  std::ofstream(cacheDir()) << "a file where the folder should be";
  RecordingDevice d0, d1;
  EXPECT_FALSE(deliver({"song"}, d0).at(0).fromCache);
  // Nothing could be stored by the first delivery, so the second has to measure again and reach
  // the same gain.
  EXPECT_FALSE(deliver({"song"}, d1).at(0).fromCache);
  EXPECT_EQ(d0.gain("song"), d1.gain("song"));
}

TEST_F(MusicCacheTest, TracksArriveInTheOrderGivenOrTheOneAskedForFirst) {
  // "slow" is long enough that the later tracks are still queued when the game asks for one.
  std::string longNotes;
  // Four groups of four entries fill the 16 steps of the pattern below.
  for (int i = 0; i < 4; ++i) longNotes += "A2 - - - ";
  // One step a beat at tempo 60 is one second a step, so this song lasts 16 s against 3.2 s for
  // the others, and it has two voices to render.
  writeTrack("slow", R"({ "tempo": 60, "stepsPerBeat": 1,
    "instruments": { "pad": { "voices": [ { "wave": "saw", "detune": 7 }, { "wave": "saw", "detune": -7 } ] } },
    "patterns": { "p": { "steps": 16, "tracks": [ { "instrument": "pad", "notes": ")" +
                         longNotes + R"(" } ] } },
    "order": [ { "patterns": ["p"] } ] })");
  for (const char* t : {"b", "c", "d"}) writeTrack(t, tinySong());
  {
    RecordingDevice device;
    const auto order = deliver({"slow", "b", "c", "d"}, device);
    ASSERT_EQ(order.size(), 4u);
    EXPECT_EQ(order[0].track, "slow");
    EXPECT_EQ(order[1].track, "b");
    EXPECT_EQ(order[3].track, "d");
  }
  // Levels cached by the first half would let the slow track finish almost at once, and the queue
  // could be empty before prefer() is called.
  fs::remove_all(cacheDir());
  const std::string_view clips[] = {"ok"};
  const std::vector<std::string_view> tracks = {"slow", "b", "c", "d"};
  // Built here and not through deliver(), which waits for the music straight away and leaves no
  // moment to call prefer().
  AudioAssets assets(assetDir(), clips, tracks, MusicCache(cacheDir()));
  assets.prefer("d");
  RecordingDevice device;
  assets.waitForMusic(device);
  std::vector<std::string> got;
  for (const MusicArrival& a : assets.arrivals()) got.push_back(a.track);
  // "slow" may already have started; whatever it did, "d" jumped the rest of the queue.
  ASSERT_EQ(got.size(), 4u);
  // If the slow track had started, the order is slow, d, b, c and d is at index 1; if not, it is
  // d, slow, b, c and d is at index 0. In both cases b and c keep places 2 and 3.
  EXPECT_EQ(got[got[0] == "slow" ? 1 : 0], "d");
  EXPECT_EQ(got[2], "b");
  EXPECT_EQ(got[3], "c");
}

}  // namespace
}  // namespace ink
