/*
 * Loads clips and music from asset folders, the shipped one and a small one written on the spot,
 * and plays them on a silent device. Clips are usable as soon as registerClips() returns, while
 * tracks and their failures can be checked only after waitForMusic(). The last test holds the
 * review table to the game's catalogue.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "BuildPaths.h"
#include "engine/audio/AudioAssetError.h"
#include "engine/audio/AudioAssets.h"
#include "engine/audio/AudioReview.h"
#include "engine/audio/ClipNames.h"
#include "engine/audio/SilentAudioDevice.h"
#include "game/audio/GameAudio.h"

namespace ink {
namespace {

// The shipped sounds and music are the game's: its catalogue names them.
using game::kGameClipNames;
using game::kMusicTracks;

// The clip checks come before waitForMusic(), so they need no track to have arrived. The title is
// asked to play before its music is there, and must be playing once it is delivered.
TEST(AudioAssets, ClipsAtOnceMusicWhenRendered) {
  const std::string_view clips[] = {"ButtonAllGame", "Win"};
  const std::string_view tracks[] = {"title"};
  AudioAssets assets(INKBLADE_ASSET_DIR, clips, tracks);
  SilentAudioDevice device;
  assets.registerClips(device);
  EXPECT_TRUE(device.hasClip("Win"));
  EXPECT_NEAR(device.clipLength("Win"), assets.clip("Win")->seconds(), 1e-9);
  device.music().play("title");
  assets.waitForMusic(device);
  EXPECT_TRUE(assets.allMusicDelivered());
  EXPECT_TRUE(device.music().isPlaying());
  // waitForMusic() handed everything over, so one more pump has nothing left to deliver.
  EXPECT_EQ(assets.pumpMusic(device), 0);
}

TEST(AudioAssets, BrokenTrackSurfacesWithItsFile) {
  // The process id keeps test processes running side by side out of each other's folder.
  const auto dir =
      std::filesystem::temp_directory_path() / ("inkblade_audio_assets_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "sounds");
  std::filesystem::create_directories(dir / "music");
  std::ofstream(dir / "sounds" / "ok.json") << R"({"voices": [{}]})";
  // The tempo is text instead of a number, and the recorded failure must name that field.
  std::ofstream(dir / "music" / "bad.json") << R"({"tempo": "fast", "instruments": {}, "patterns": {}, "order": []})";
  const std::string_view clips[] = {"ok"};
  const std::string_view tracks[] = {"bad"};
  AudioAssets assets(dir.string(), clips, tracks);
  SilentAudioDevice device;
  assets.waitForMusic(device);
  EXPECT_TRUE(assets.allMusicDelivered());
  EXPECT_FALSE(device.hasTrack("bad")) << "a broken track must stay silent";
  ASSERT_EQ(assets.failures().size(), 1u);
  EXPECT_EQ(assets.failures()[0].file(), "bad.json");
  EXPECT_EQ(assets.failures()[0].field(), "tempo");
  std::filesystem::remove_all(dir);
}

TEST(AudioReview, ListsEveryClipThenEveryTrack) {
  const auto rows = reviewAudio(INKBLADE_ASSET_DIR, kGameClipNames, kMusicTracks);
  ASSERT_EQ(rows.size(), kGameClipNames.size() + kMusicTracks.size());
  for (size_t i = 0; i < kGameClipNames.size(); ++i) {
    EXPECT_EQ(rows[i].name, kGameClipNames[i]);
    EXPECT_FALSE(rows[i].music);
  }
  // Tracks follow the clips, so the last row is the last entry of kMusicTracks, and the test
  // relies on that being the title.
  const AudioReviewRow& title = rows.back();
  EXPECT_EQ(title.name, "title");
  EXPECT_TRUE(title.music);
  EXPECT_GE(title.seconds, 60.0);
  EXPECT_LE(title.peakDbfs, -1.0f);
  const std::string table = formatAudioReview(rows);
  EXPECT_NE(table.find("PlayerKatana"), std::string::npos);
  // The table has one line more than there are rows, each ended by a newline.
  EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), static_cast<long>(rows.size() + 1));
  std::printf("%s", table.c_str());
}

}  // namespace
}  // namespace ink
