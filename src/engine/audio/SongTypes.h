#pragma once
// Plain definitions of a music track: instruments built from synth voices, patterns of notes
// on a step grid, and the song order that strings patterns together into one loop.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/SynthTypes.h"

namespace ink {

struct Instrument {
  std::vector<VoiceDef> voices;  // a voice's freq is its pitch when the note is A4
  bool fixedPitch = false;       // drums: every note plays the voices as written
  float gain = 1.0f;             // linear, multiplies note velocity
  float gate = 0.9f;             // fraction of the note length the gate stays open
  float echo = 0.0f;             // send level into the song's echo, 0..1
  float reverb = 0.0f;           // send level into the song's reverb, 0..1
};

struct SongNote {
  int step = 0;           // first step within the pattern
  int length = 1;         // steps
  int midi = 69;          // note number, 69 = A4
  float velocity = 0.8f;  // 0..1.5
};

struct PatternTrack {
  std::string instrument;
  std::vector<SongNote> notes;
};

struct Pattern {
  int steps = 16;  // length in steps
  std::vector<PatternTrack> tracks;
};

struct SongSection {
  std::vector<std::string> patterns;  // played together; shorter ones repeat to the longest
  int transpose = 0;                  // semitones, for pitched instruments
  int repeat = 1;                     // how many times the section plays in a row
};

struct EchoDef {
  float beats = 0.75f;      // delay time in beats
  float feedback = 0.35f;   // 0..0.9, per bounce
  float lowpass = 3500.0f;  // Hz, darkens each repeat
  float level = 0.6f;       // return gain into the mix
};

struct Song {
  std::string name;
  float tempo = 140.0f;     // beats per minute
  int stepsPerBeat = 4;     // grid resolution
  float swing = 0.0f;       // 0..0.5: delay of every second step, as a fraction of a step
  float loudness = -18.0f;  // target loudness of the rendered loop (LUFS-like)
  EchoDef echo;
  ReverbDef reverb;
  std::map<std::string, Instrument> instruments;
  std::map<std::string, Pattern> patterns;
  std::vector<SongSection> order;
};

}  // namespace ink
