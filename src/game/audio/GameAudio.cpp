/*
 * Copies the constexpr name tables into one catalogue, adding the title track first and skipping
 * its repeat in `kMusicTracks`.
 */
#include "game/audio/GameAudio.h"

namespace game {

ink::AudioCatalogue gameAudioCatalogue() {
  ink::AudioCatalogue c;
  for (std::string_view clip : kGameClipNames) c.clips.emplace_back(clip);
  c.tracks.emplace_back(kTitleTrack);
  for (std::string_view track : kMusicTracks)
    if (track != kTitleTrack) c.tracks.emplace_back(track);
  return c;
}

}  // namespace game
