/*
 * Turns recipe JSON into the structs the synthesiser renders from. loadRecipe reads the file and
 * passes it to parseRecipe, which calls parseVoice for each entry of the voice list. Fields left
 * out keep the defaults of their struct, and the path handed down with each value lets an error
 * name the exact field.
 */
#include "engine/audio/SynthJson.h"

#include <cmath>
#include <utility>

#include "engine/audio/ClipNames.h"

namespace ink {

using nlohmann::json;

namespace {

// Matches names exactly, including case. r.fail must not return, since no value follows it.
Waveform parseWave(const json& j, const std::string& field, const AudioJsonReader& r) {
  if (!j.is_string()) r.fail(field, "expected a string");
  const std::string s = j.get<std::string>();
  if (s == "sine") return Waveform::Sine;
  if (s == "square") return Waveform::Square;
  if (s == "saw") return Waveform::Saw;
  if (s == "triangle") return Waveform::Triangle;
  if (s == "noise") return Waveform::Noise;
  r.fail(field, "unknown wave \"" + s + "\" (sine, square, saw, triangle, noise)");
}

// The names ending in 1 select the gentler one-pole filters; the plain names select the biquads,
// which are the kinds that q applies to.
FilterKind parseFilterKind(const json& j, const std::string& field, const AudioJsonReader& r) {
  if (!j.is_string()) r.fail(field, "expected a string");
  const std::string s = j.get<std::string>();
  if (s == "none") return FilterKind::None;
  if (s == "lowpass1") return FilterKind::OnePoleLowPass;
  if (s == "highpass1") return FilterKind::OnePoleHighPass;
  if (s == "lowpass") return FilterKind::LowPass;
  if (s == "highpass") return FilterKind::HighPass;
  if (s == "bandpass") return FilterKind::BandPass;
  r.fail(field, "unknown filter type \"" + s + "\" (none, lowpass1, highpass1, lowpass, highpass, bandpass)");
}

}  // namespace

VoiceDef parseVoice(const json& j, const std::string& path, const AudioJsonReader& r) {
  r.object(j, path);
  // Lists every key read below. A new field has to be added here as well as read, or recipes using
  // it are rejected.
  r.onlyKeys(j, path, {"wave",        "freq",         "freqEnd", "sweepTime", "sweepCurve",  "duty",
                       "vibratoRate", "vibratoDepth", "detune",  "start",     "duration",    "gain",
                       "gainDb",      "pan",          "drive",   "repeat",    "repeatEvery", "repeatPitch",
                       "repeatGain",  "seed",         "env",     "filter"});
  VoiceDef v;
  if (j.contains("wave")) v.wave = parseWave(j["wave"], AudioJsonReader::join(path, "wave"), r);
  // The start frequency has a minimum of 1 because the renderer divides by it and takes a
  // logarithm; freqEnd may be 0, which means no sweep.
  r.number(j, "freq", path, v.freq, 1.0f, 20000.0f);
  r.number(j, "freqEnd", path, v.freqEnd, 0.0f, 20000.0f);
  r.number(j, "sweepTime", path, v.sweepTime, 0.0f, 30.0f);
  r.number(j, "sweepCurve", path, v.sweepCurve, 0.05f, 20.0f);
  r.number(j, "duty", path, v.duty, 0.05f, 0.95f);
  r.number(j, "vibratoRate", path, v.vibratoRate, 0.0f, 100.0f);
  r.number(j, "vibratoDepth", path, v.vibratoDepth, 0.0f, 24.0f);
  r.number(j, "detune", path, v.detune, -2400.0f, 2400.0f);
  r.number(j, "start", path, v.start, 0.0f, 30.0f);
  r.number(j, "duration", path, v.duration, 0.0f, 30.0f);
  r.number(j, "gain", path, v.gain, 0.0f, 10.0f);
  // Read after gain, so it wins when both are present. -6 dB becomes about 0.5, and the limit of
  // 20 dB equals the linear limit of 10.
  if (j.contains("gainDb")) {
    float db = 0.0f;
    r.number(j, "gainDb", path, db, -60.0f, 20.0f);
    v.gain = std::pow(10.0f, db / 20.0f);
  }
  r.number(j, "pan", path, v.pan, -1.0f, 1.0f);
  r.number(j, "drive", path, v.drive, 0.0f, 100.0f);
  r.integer(j, "repeat", path, v.repeat, 1, 64);
  r.number(j, "repeatEvery", path, v.repeatEvery, 0.0f, 10.0f);
  r.number(j, "repeatPitch", path, v.repeatPitch, 0.1f, 10.0f);
  r.number(j, "repeatGain", path, v.repeatGain, 0.0f, 4.0f);
  // Goes through an int for the reader, starting from the default so that a missing key changes
  // nothing. The upper limit fits in an int.
  int seed = static_cast<int>(v.seed);
  r.integer(j, "seed", path, seed, 0, 1 << 30);
  v.seed = static_cast<uint32_t>(seed);

  if (j.contains("env")) {
    const std::string p = AudioJsonReader::join(path, "env");
    const json& e = r.object(j["env"], p);
    r.onlyKeys(e, p, {"attack", "decay", "sustain", "release", "curve"});
    // The minimum for attack and decay is about four frames at 44.1 kHz, so neither stage becomes
    // an instant step.
    r.number(e, "attack", p, v.env.attack, 0.0001f, 10.0f);
    r.number(e, "decay", p, v.env.decay, 0.0001f, 30.0f);
    r.number(e, "sustain", p, v.env.sustain, 0.0f, 1.0f);
    r.number(e, "release", p, v.env.release, 0.0f, 30.0f);
    r.number(e, "curve", p, v.env.curve, 0.1f, 10.0f);
  }
  if (j.contains("filter")) {
    const std::string p = AudioJsonReader::join(path, "filter");
    const json& f = r.object(j["filter"], p);
    r.onlyKeys(f, p, {"type", "cutoff", "cutoffEnd", "q"});
    if (f.contains("type")) v.filter.kind = parseFilterKind(f["type"], AudioJsonReader::join(p, "type"), r);
    // As with freq, the starting cutoff must stay above zero for the sweep's logarithm, while a
    // cutoffEnd of 0 keeps the cutoff fixed.
    r.number(f, "cutoff", p, v.filter.cutoff, 10.0f, 20000.0f);
    r.number(f, "cutoffEnd", p, v.filter.cutoffEnd, 0.0f, 20000.0f);
    r.number(f, "q", p, v.filter.q, 0.1f, 30.0f);
  }
  return v;
}

SoundRecipe parseRecipe(const json& j, std::string name, const AudioJsonReader& r) {
  r.object(j, "");
  // The description is accepted as a note for people but not stored in the recipe.
  r.onlyKeys(j, "", {"description", "loudness", "room", "voices"});
  SoundRecipe recipe;
  recipe.name = std::move(name);
  r.number(j, "loudness", "", recipe.loudness, -40.0f, -6.0f);
  if (j.contains("room")) {
    const json& e = r.object(j["room"], "room");
    r.onlyKeys(e, "room", {"size", "damp", "level"});
    // The room is set only when the key is present, so an empty object still switches the reverb
    // on, with the ReverbDef defaults.
    ReverbDef room;
    r.number(e, "size", "room", room.size, 0.0f, 0.98f);
    r.number(e, "damp", "room", room.damp, 0.0f, 1.0f);
    r.number(e, "level", "room", room.level, 0.0f, 4.0f);
    recipe.room = room;
  }
  if (!j.contains("voices")) r.fail("voices", "missing");
  const json& voices = r.array(j["voices"], "voices");
  // Without a voice there would be nothing to render or to measure for loudness.
  if (voices.empty()) r.fail("voices", "needs at least one voice");
  for (size_t i = 0; i < voices.size(); ++i) {
    recipe.voices.push_back(parseVoice(voices[i], AudioJsonReader::index("voices", i), r));
  }
  return recipe;
}

// The reader gets the bare file name, so errors leave out the folder. The recipe keeps the clip
// name, not the file stem.
SoundRecipe loadRecipe(const std::string& dir, const std::string& clipName) {
  const std::string file = clipFileStem(clipName) + ".json";
  const json j = AudioJsonReader::parseFile(dir + "/" + file, file);
  return parseRecipe(j, clipName, AudioJsonReader(file));
}

}  // namespace ink
