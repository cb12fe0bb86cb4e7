#pragma once
// Our own small synthesiser: renders voices (oscillator -> filter -> drive -> envelope -> pan)
// into 44.1 kHz stereo float buffers. Sound effects are whole recipes; the sequencer renders
// instrument voices note by note through renderVoice.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/audio/PcmBuffer.h"
#include "engine/audio/SynthTypes.h"

namespace ink {

// How one voice is played: the sequencer transposes, scales and re-gates instrument voices.
struct VoicePlay {
  float pitchScale = 1.0f;  // multiplies every frequency of the voice
  float velocity = 1.0f;    // multiplies the voice gain
  float gate = -1.0f;       // seconds the gate stays open; < 0 uses the voice's duration
  size_t startFrame = 0;    // first frame in the output buffer (the voice's own start is added)
  uint32_t seedSalt = 0;    // mixed into the noise seed so repeated notes differ
};

class Synth {
 public:
  // Seconds from the voice's start (including its offset and repeats) to the end of its release.
  static double voiceSeconds(const VoiceDef& voice, float gate = -1.0f);
  // Length of the voices; a recipe with a room grows by its tail when rendered.
  static double recipeSeconds(const SoundRecipe& recipe);

  // Adds the voice into interleaved stereo `out`. Frames past the end wrap round to the start
  // when `wrap` is set (loops), otherwise they are dropped.
  static void renderVoice(const VoiceDef& voice, const VoicePlay& play, std::span<float> out, bool wrap);

  // All voices of the recipe, unlevelled, with DC removed and a short fade at the very end.
  static PcmBuffer renderRaw(const SoundRecipe& recipe);
  // renderRaw brought to the recipe's loudness, peaks kept at or below the ceiling.
  static PcmBuffer render(const SoundRecipe& recipe, float ceilingDbfs = -1.0f);
};

}  // namespace ink
