#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "engine/audio/ClipNames.h"
#include "engine/audio/Loudness.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/AssetFolder.h"
#include "game/audio/GameAudio.h"

namespace ink {
namespace {

// The shipped sounds and music are the game's: its catalogue names them.
using game::kGameClipNames;
using game::kMusicTracks;

class GameClips : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    bank_ = new SoundBank(SoundBank::load(findAssetFolder() + "/sounds", kGameClipNames));
  }
  static void TearDownTestSuite() {
    delete bank_;
    bank_ = nullptr;
  }
  static SoundBank* bank_;
};
SoundBank* GameClips::bank_ = nullptr;

// An engine that ends before its clips are made (a quit at start-up) stops its workers: once
// cancelled, no further clip is started, so the wait is only for clips already under way.
TEST(SoundBankCancel, NoClipStartsOnceCancelled) {
  const std::atomic<bool> cancelled{true};
  const SoundBank bank = SoundBank::load(findAssetFolder() + "/sounds", kGameClipNames, &cancelled);
  EXPECT_TRUE(bank.clips().empty());
  EXPECT_TRUE(bank.failures().empty());
}

TEST_F(GameClips, EveryGameClipRendersWithSound) {
  for (std::string_view name : kGameClipNames) {
    const PcmBuffer* clip = bank_->find(name);
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_GT(clip->seconds(), 0.03) << name;
    EXPECT_LT(clip->seconds(), 4.0) << name;
    EXPECT_GT(peakDbfs(*clip), -20.0f) << name;
  }
}

TEST_F(GameClips, PeaksStayUnderOneDbBelowFullScale) {
  for (const auto& [name, clip] : bank_->clips()) EXPECT_LE(peakDbfs(clip), -1.0f) << name;
}

TEST_F(GameClips, LoudnessOfAllClipsFitsASixDbBand) {
  // Both start at the far end of the expected range, so the first clip with a loudness between
  // -200 and 0 replaces both.
  float lo = 0.0f, hi = -200.0f;
  for (const auto& [name, clip] : bank_->clips()) {
    const AudioLevels lv = measureLevels(clip);
    std::printf("%-18s %6.3f s  peak %6.2f dBFS  loudness %6.2f\n", name.c_str(), clip.seconds(), lv.peakDbfs,
                lv.loudness);
    lo = std::min(lo, lv.loudness);
    hi = std::max(hi, lv.loudness);
  }
  EXPECT_LE(hi - lo, 6.0f) << "quietest " << lo << ", loudest " << hi;
}

}  // namespace
}  // namespace ink
