#pragma once
// Plain definitions of synthesised sounds: a recipe is a set of voices layered with offsets,
// each voice an oscillator through an envelope, a filter and a distortion stage.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ink {

enum class Waveform { Sine, Square, Saw, Triangle, Noise };

enum class FilterKind { None, OnePoleLowPass, OnePoleHighPass, LowPass, HighPass, BandPass };

struct Envelope {
  float attack = 0.002f;  // seconds from 0 to full level
  float decay = 0.1f;     // seconds from full level down to sustain
  float sustain = 0.0f;   // level 0..1 held until the gate closes
  float release = 0.05f;  // seconds from the level at gate close down to 0
  float curve = 2.0f;     // shape of decay and release: 1 linear, >1 falls fast then slow
};

struct FilterDef {
  FilterKind kind = FilterKind::None;
  float cutoff = 1000.0f;  // Hz at the voice start
  float cutoffEnd = 0.0f;  // Hz at the end of the sweep; 0 = fixed cutoff
  float q = 0.707f;        // resonance of the biquad kinds (0.5 soft .. 10 ringing)
};

struct VoiceDef {
  Waveform wave = Waveform::Sine;
  float freq = 440.0f;        // Hz at the start (for instruments: the pitch when playing A4)
  float freqEnd = 0.0f;       // Hz at the end of the sweep; 0 = no pitch sweep
  float sweepTime = 0.0f;     // seconds the pitch and cutoff sweeps take; 0 = gate + release
  float sweepCurve = 1.0f;    // 1 even in log-frequency, >1 slow start, <1 fast start
  float duty = 0.5f;          // square pulse width 0.05..0.95
  float vibratoRate = 0.0f;   // Hz
  float vibratoDepth = 0.0f;  // semitones
  float detune = 0.0f;        // cents added to every pitch
  float start = 0.0f;         // seconds after the sound starts
  float duration = 0.1f;      // gate length in seconds (release follows); with sustain 0 at
                              // least attack + decay
  float gain = 1.0f;          // linear
  float pan = 0.0f;           // -1 left .. 1 right
  float drive = 0.0f;         // soft-clip distortion amount, 0 clean .. 20 fuzz
  int repeat = 1;             // how many times the voice sounds
  float repeatEvery = 0.1f;   // seconds between repeats
  float repeatPitch = 1.0f;   // pitch ratio applied at each repeat
  float repeatGain = 1.0f;    // gain ratio applied at each repeat
  uint32_t seed = 1;          // noise seed
  Envelope env;
  FilterDef filter;
};

struct ReverbDef {
  float size = 0.8f;   // comb feedback 0..0.98: room size and tail length
  float damp = 0.35f;  // 0..1: how fast the tail darkens
  float level = 0.6f;  // return gain into the mix
};

struct SoundRecipe {
  std::string name;
  float loudness = -16.0f;  // target loudness (K-weighted, gated, LUFS-like) after levelling
  std::vector<VoiceDef> voices;
  std::optional<ReverbDef> room;  // a space around the whole sound; none by default
};

}  // namespace ink
