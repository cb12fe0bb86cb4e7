#pragma once
// The sound clips and music tracks the game ships, and how a name maps to its asset file.
// Recipe files are assets/sounds/<stem>.json and tracks assets/music/<stem>.json, where the
// stem is the name with every character outside [A-Za-z0-9_-] written as %XX (hex of the
// byte), so the mapping is reversible; every name in use today maps to itself.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace ink {

// Clip names exactly as `AudioController` fields name them.
inline constexpr std::array<std::string_view, 25> kGameClipNames = {
    "ButtonUpgradeShop", "ButtonAllGame",   "KatanaStartGame", "PlayerDam",     "Win",
    "PlayerKatana",      "PlayerGay",       "PlayerSkillGay2", "PlayerSkillDao1", "PlayerSkillDao2",
    "PlayerSkillCloud2", "PlayerClaw",      "PlayerEatItem",   "PlayerDeath",   "EnemyDeath",
    "PlayerGetHit",      "Blood",           "Boss123Die",      "Boss4Die",      "lazeBoss3",
    "PlayLazeBoss3",     "BoomBoss3",       "PlayerCross",     "PlayerAxe",     "PlayerKich"};

// The three gameplay tracks (`GamePlayController.AudioClipClip` entries 0..2) and the title theme.
inline constexpr std::array<std::string_view, 3> kGameplayTracks = {"gameplay0", "gameplay1", "gameplay2"};
inline constexpr std::string_view kTitleTrack = "title";
inline constexpr std::array<std::string_view, 4> kMusicTracks = {"gameplay0", "gameplay1", "gameplay2",
                                                                 "title"};

std::string clipFileStem(std::string_view name);
// Inverse of clipFileStem; empty when the stem is not a valid encoding.
std::optional<std::string> clipNameFromStem(std::string_view stem);

}  // namespace ink
