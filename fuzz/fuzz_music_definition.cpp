// Feeds arbitrary bytes to the music reader. A song it accepts is scheduled for one pass and
// its loop measured; the schedule must stay inside the loop.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/audio/AudioAssetError.h"
#include "engine/audio/Sequencer.h"
#include "engine/audio/SongJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  ink::Song song;
  try {
    song = ink::parseSongText(text, "fuzz");
  } catch (const ink::AudioAssetError&) {
    return 0;  // refused with the file and field named: what the game logs
  }
  fuzz::check(ink::Sequencer::loopSeconds(song) >= 0);
  const size_t loop = ink::Sequencer::loopFrames(song);
  for (const auto& note : ink::Sequencer::schedule(song, 1)) fuzz::check(note.play.startFrame <= loop);
  return 0;
}
