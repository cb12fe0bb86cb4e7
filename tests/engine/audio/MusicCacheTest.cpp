#include <gtest/gtest.h>

#include <cstring>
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

namespace ink {
namespace {

namespace fs = std::filesystem;

// Keeps a copy of every track handed over, so renders can be compared sample for sample.
class RecordingDevice final : public AudioDevice {
 public:
  void registerClip(const std::string& name, const PcmBuffer& pcm) override { inner.registerClip(name, pcm); }
  void registerTrack(const std::string& name, const PcmBuffer& pcm) override {
    tracks[name] = pcm;
    inner.registerTrack(name, pcm);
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

  SilentAudioDevice inner;
  std::map<std::string, PcmBuffer> tracks;
};

// A two-bar track that renders in milliseconds.
std::string tinySong(const std::string& notes = "A2 - . . C3 - . . E3 - . . A3 - . .") {
  return R"({ "tempo": 150, "stepsPerBeat": 4,
    "instruments": { "bass": { "voices": [ { "wave": "saw", "freq": 440,
      "env": { "attack": 0.01, "decay": 0.1, "sustain": 0.6, "release": 0.05 } } ] } },
    "patterns": { "a": { "steps": 16, "tracks": [ { "instrument": "bass", "notes": ")" +
         notes + R"(" } ] } },
    "order": [ { "patterns": ["a"], "repeat": 2 } ] })";
}

class MusicCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("inkblade_music_cache_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "assets" / "sounds");
    fs::create_directories(root_ / "assets" / "music");
    std::ofstream(root_ / "assets" / "sounds" / "ok.json") << R"({"voices": [{}]})";
  }
  void TearDown() override { fs::remove_all(root_); }

  void writeTrack(const std::string& name, const std::string& json) {
    std::ofstream(root_ / "assets" / "music" / songFileName(name), std::ios::binary | std::ios::trunc) << json;
  }
  std::string assetDir() const { return (root_ / "assets").string(); }
  std::string cacheDir() const { return (root_ / "data" / "cache").string(); }

  // Makes the tracks with the cache in cacheDir(); returns the arrivals, the device holds the PCM.
  std::vector<MusicArrival> deliver(std::vector<std::string_view> tracks, RecordingDevice& device,
                                    uint32_t rendererVersion = MusicCache::kRendererVersion) {
    const std::string_view clips[] = {"ok"};
    AudioAssets assets(assetDir(), clips, tracks, MusicCache(cacheDir(), rendererVersion));
    assets.waitForMusic(device);
    EXPECT_TRUE(assets.allMusicDelivered());
    return assets.arrivals();
  }

  fs::path root_;
};

TEST_F(MusicCacheTest, CachedTrackIsTheFreshRenderSampleForSample) {
  writeTrack("song", tinySong());
  RecordingDevice first, second;
  const auto rendered = deliver({"song"}, first);
  ASSERT_EQ(rendered.size(), 1u);
  EXPECT_FALSE(rendered[0].fromCache);
  EXPECT_TRUE(fs::exists(MusicCache(cacheDir()).pathFor("song")));
  const auto cached = deliver({"song"}, second);
  ASSERT_EQ(cached.size(), 1u);
  EXPECT_TRUE(cached[0].fromCache);

  const PcmBuffer& a = first.tracks.at("song");
  const PcmBuffer& b = second.tracks.at("song");
  ASSERT_GT(a.frames(), 0u);
  ASSERT_EQ(a.samples.size(), b.samples.size());
  EXPECT_EQ(std::memcmp(a.samples.data(), b.samples.data(), a.samples.size() * sizeof(float)), 0);
  // And both are the sequencer's own render, only rounded to the device's int16.
  const Pcm16Buffer direct = toPcm16(Sequencer::render(parseSongText(tinySong(), "song")));
  EXPECT_EQ(toPcm16(b).samples, direct.samples);
}

TEST_F(MusicCacheTest, ChangedTrackOrRendererVersionRendersAgain) {
  writeTrack("song", tinySong());
  RecordingDevice d0, d1, d2, d3, d4;
  EXPECT_FALSE(deliver({"song"}, d0).at(0).fromCache);
  EXPECT_TRUE(deliver({"song"}, d1).at(0).fromCache);
  writeTrack("song", tinySong("A2 - . . C3 - . . E3 - . . G3 - . ."));
  EXPECT_FALSE(deliver({"song"}, d2).at(0).fromCache);
  EXPECT_NE(d2.tracks.at("song").samples, d0.tracks.at("song").samples);
  EXPECT_TRUE(deliver({"song"}, d3).at(0).fromCache);
  EXPECT_FALSE(deliver({"song"}, d4, MusicCache::kRendererVersion + 1).at(0).fromCache);
}

TEST_F(MusicCacheTest, HashCoversTheBytesTheNameAndTheRenderer) {
  const MusicCache cache(cacheDir());
  const uint64_t h = cache.sourceHash("title", "{\"tempo\": 104}");
  EXPECT_EQ(h, MusicCache(cacheDir()).sourceHash("title", "{\"tempo\": 104}"));
  EXPECT_NE(h, cache.sourceHash("title", "{\"tempo\": 105}"));
  EXPECT_NE(h, cache.sourceHash("title", "{\"tempo\": 104} "));
  EXPECT_NE(h, cache.sourceHash("gameplay0", "{\"tempo\": 104}"));
  EXPECT_NE(h, MusicCache(cacheDir(), MusicCache::kRendererVersion + 1).sourceHash("title", "{\"tempo\": 104}"));
}

// Overwrites `bytes` at `offset` of the file.
void patch(const std::string& path, size_t offset, const std::vector<unsigned char>& bytes) {
  std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
  f.seekp(static_cast<std::streamoff>(offset));
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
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
  const Damage damages[] = {
      {"truncated samples", [](const std::string& p) { fs::resize_file(p, fs::file_size(p) - 6); }},
      {"truncated header", [](const std::string& p) { fs::resize_file(p, 20); }},
      {"empty", [](const std::string& p) { fs::resize_file(p, 0); }},
      {"trailing bytes", [](const std::string& p) { std::ofstream(p, std::ios::binary | std::ios::app) << "junk"; }},
      {"flipped sample", [](const std::string& p) { patch(p, MusicCache::kHeaderBytes + 1000, {0x5a, 0xa5}); }},
      {"bad magic", [](const std::string& p) { patch(p, 0, {'X'}); }},
      {"other format version", [](const std::string& p) { patch(p, 8, {99}); }},
      {"other sample rate", [](const std::string& p) { patch(p, 12, {0x80, 0xbb, 0, 0}); }},  // 48000
      {"huge frame count", [](const std::string& p) { patch(p, 24, le64(uint64_t{1} << 40)); }},
      {"frame count past the cap, length to match",
       [](const std::string& p) {
         const uint64_t frames = MusicCache::kMaxFrames + 1;
         patch(p, 24, le64(frames));
         fs::resize_file(p, MusicCache::kHeaderBytes + frames * 4);
       }},
      {"frame count too small", [](const std::string& p) { patch(p, 24, le64(3)); }},
      {"other source hash", [](const std::string& p) { patch(p, 32, {0xff, 0xff}); }},
  };
  writeTrack("song", tinySong());
  const std::string path = MusicCache(cacheDir()).pathFor("song");
  RecordingDevice reference;
  ASSERT_FALSE(deliver({"song"}, reference).at(0).fromCache);
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.what);
    d.apply(path);
    RecordingDevice again, after;
    EXPECT_FALSE(deliver({"song"}, again).at(0).fromCache);
    EXPECT_EQ(again.tracks.at("song").samples, reference.tracks.at("song").samples);
    // The re-render wrote a good file over the damaged one.
    EXPECT_TRUE(deliver({"song"}, after).at(0).fromCache);
    EXPECT_EQ(fs::file_size(path), MusicCache::kHeaderBytes + reference.tracks.at("song").samples.size() * 2);
  }
  // No temporary files are left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(cacheDir()), fs::directory_iterator()), 1);
}

TEST_F(MusicCacheTest, UnwritableFolderStillDeliversMusic) {
  writeTrack("song", tinySong());
  fs::create_directories(root_ / "data");
  std::ofstream(cacheDir()) << "a file where the folder should be";
  RecordingDevice d0, d1;
  EXPECT_FALSE(deliver({"song"}, d0).at(0).fromCache);
  EXPECT_FALSE(deliver({"song"}, d1).at(0).fromCache);
  EXPECT_EQ(d0.tracks.at("song").samples, d1.tracks.at("song").samples);
}

TEST_F(MusicCacheTest, TracksArriveInTheOrderGivenOrTheOneAskedForFirst) {
  // "slow" is long enough that the later tracks are still queued when the game asks for one.
  std::string longNotes;
  for (int i = 0; i < 4; ++i) longNotes += "A2 - - - ";
  writeTrack("slow", R"({ "tempo": 60, "stepsPerBeat": 1,
    "instruments": { "pad": { "voices": [ { "wave": "saw", "detune": 7 }, { "wave": "saw", "detune": -7 } ] } },
    "patterns": { "p": { "steps": 16, "tracks": [ { "instrument": "pad", "notes": ")" + longNotes + R"(" } ] } },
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
  fs::remove_all(cacheDir());
  const std::string_view clips[] = {"ok"};
  const std::vector<std::string_view> tracks = {"slow", "b", "c", "d"};
  AudioAssets assets(assetDir(), clips, tracks, MusicCache(cacheDir()));
  assets.prefer("d");
  RecordingDevice device;
  assets.waitForMusic(device);
  std::vector<std::string> got;
  for (const MusicArrival& a : assets.arrivals()) got.push_back(a.track);
  // "slow" may already have started; whatever it did, "d" jumped the rest of the queue.
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(got[got[0] == "slow" ? 1 : 0], "d");
  EXPECT_EQ(got[2], "b");
  EXPECT_EQ(got[3], "c");
}

}  // namespace
}  // namespace ink
