/*
 * Measures clips and music tracks into rows and prints those rows as a table. Each track is
 * loaded, rendered and measured in its own asynchronous task while the calling thread loads and
 * measures the clips, and the results are then joined in a fixed order.
 */
#include "engine/audio/AudioReview.h"

#include <cstdio>
#include <future>

#include "engine/audio/ClipNames.h"
#include "engine/audio/Loudness.h"
#include "engine/audio/Sequencer.h"
#include "engine/audio/SongJson.h"
#include "engine/audio/SoundBank.h"

namespace ink {
namespace {

AudioReviewRow rowOf(const std::string& name, bool music, const PcmBuffer& pcm) {
  const AudioLevels lv = measureLevels(pcm);
  return {name, music, pcm.seconds(), lv.peakDbfs, lv.loudness};
}

}  // namespace

std::vector<AudioReviewRow> reviewAudio(const std::string& assetDir, std::span<const std::string_view> clips,
                                        std::span<const std::string_view> musicTracks) {
  std::vector<std::future<AudioReviewRow>> tracks;
  for (std::string_view t : musicTracks) {
    const std::string name(t), dir = assetDir + "/music";
    // The strings are captured by copy because the task outlives this loop iteration.
    tracks.push_back(std::async(std::launch::async,
                                [name, dir] { return rowOf(name, true, Sequencer::render(loadSong(dir, name))); }));
  }
  std::vector<AudioReviewRow> rows;
  const SoundBank bank = SoundBank::load(assetDir + "/sounds", clips);
  // Must come before the loop below, which dereferences find's result unchecked. The throw still
  // waits for running tracks, as futures from std::async block when destroyed.
  if (!bank.failures().empty()) throw bank.failures().front();
  for (std::string_view c : clips) rows.push_back(rowOf(std::string(c), false, *bank.find(c)));
  // get() rethrows a track's error here and keeps the given order, whichever finishes first.
  for (auto& f : tracks) rows.push_back(f.get());
  return rows;
}

std::string formatAudioReview(const std::vector<AudioReviewRow>& rows) {
  std::string out = "name                kind    seconds   peak dBFS   loudness\n";
  char line[128];
  for (const AudioReviewRow& r : rows) {
    // Widths follow the header: 19+1+6+1+8 ends the seconds at column 35, where its heading ends.
    std::snprintf(line, sizeof line, "%-19s %-6s %8.3f %11.2f %10.2f\n", r.name.c_str(), r.music ? "music" : "clip",
                  r.seconds, r.peakDbfs, r.loudness);
    out += line;
  }
  return out;
}

}  // namespace ink
