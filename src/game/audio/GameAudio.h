#pragma once
// The sound clips and music tracks the game ships, handed to the engine as its audio
// catalogue when the game installs.
#include <array>
#include <string_view>

#include "engine/audio/AudioCatalogue.h"

namespace game {

// Clip names exactly as `AudioController` fields name them.
inline constexpr std::array<std::string_view, 25> kGameClipNames = {
    "ButtonUpgradeShop", "ButtonAllGame", "KatanaStartGame", "PlayerDam",       "Win",
    "PlayerKatana",      "PlayerGay",     "PlayerSkillGay2", "PlayerSkillDao1", "PlayerSkillDao2",
    "PlayerSkillCloud2", "PlayerClaw",    "PlayerEatItem",   "PlayerDeath",     "EnemyDeath",
    "PlayerGetHit",      "Blood",         "Boss123Die",      "Boss4Die",        "lazeBoss3",
    "PlayLazeBoss3",     "BoomBoss3",     "PlayerCross",     "PlayerAxe",       "PlayerKich"};

// The three gameplay tracks (`GamePlayController.AudioClipClip` entries 0..2) and the title theme.
inline constexpr std::array<std::string_view, 3> kGameplayTracks = {"gameplay0", "gameplay1", "gameplay2"};
inline constexpr std::string_view kTitleTrack = "title";
inline constexpr std::array<std::string_view, 4> kMusicTracks = {"gameplay0", "gameplay1", "gameplay2", "title"};

// The clips, and the tracks with the title theme first: the first scene plays it.
ink::AudioCatalogue gameAudioCatalogue();

}  // namespace game
