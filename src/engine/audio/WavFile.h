#pragma once
// 16-bit stereo WAV files of our buffers, so a person can listen to a clip or a loop outside
// the game (the gallery tool writes them).
#include <optional>
#include <string>

#include "engine/audio/PcmBuffer.h"

namespace ink {

// Writes a 44.1 kHz stereo int16 WAV; false when the file cannot be written.
bool writeWav(const std::string& path, const PcmBuffer& pcm);
// Reads back what writeWav writes (PCM int16 stereo); nullopt for anything else.
std::optional<PcmBuffer> readWav(const std::string& path);

}  // namespace ink
