#pragma once
// Length and levels of every clip and music track, for the gallery tool's table.
#include <string>
#include <vector>

namespace ink {

struct AudioReviewRow {
  std::string name;
  bool music = false;    // a music track rather than a sound-effect clip
  double seconds = 0.0;  // clip length or loop length
  float peakDbfs = 0.0f; // highest sample, dB full scale
  float loudness = 0.0f; // K-weighted gated loudness, LUFS-like
};

// Renders the game's clips and tracks from assetDir (the tracks in parallel): clips first in
// the game's order, then the tracks. Throws AudioAssetError for a broken file.
std::vector<AudioReviewRow> reviewGameAudio(const std::string& assetDir);
// A fixed-width text table of the rows with a header line.
std::string formatAudioReview(const std::vector<AudioReviewRow>& rows);

}  // namespace ink
