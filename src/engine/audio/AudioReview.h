#pragma once
// Length and levels of every clip and music track, for the gallery tool's table.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ink {

struct AudioReviewRow {
  std::string name;
  bool music = false;     // a music track rather than a sound-effect clip
  double seconds = 0.0;   // clip length or loop length
  float peakDbfs = 0.0f;  // highest sample, dB full scale
  float loudness = 0.0f;  // K-weighted gated loudness, LUFS-like
};

// Renders the given clips and tracks from assetDir (the tracks in parallel): the clips first in
// the order given, then the tracks. Throws AudioAssetError for a broken file.
std::vector<AudioReviewRow> reviewAudio(const std::string& assetDir, std::span<const std::string_view> clips,
                                        std::span<const std::string_view> tracks);
// A fixed-width text table of the rows with a header line.
std::string formatAudioReview(const std::vector<AudioReviewRow>& rows);

}  // namespace ink
