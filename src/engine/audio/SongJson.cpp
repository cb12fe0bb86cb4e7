/*
 * Builds a Song from a track's JSON and checks it on the way, so names used by tracks and sections
 * are known to exist and note strings fill their patterns. loadSong reads the file and hands the
 * text to parseSongText, which parses it and passes the tree to parseSong. That in turn uses
 * parseInstrument and parseNotes for the nested parts. Problems go to r.fail with the path of the
 * offending field, and the code after such a call relies on it not returning.
 */
#include "engine/audio/SongJson.h"

#include <cctype>
#include <cmath>
#include <sstream>
#include <utility>

#include "engine/audio/ClipNames.h"
#include "engine/audio/SynthJson.h"

namespace ink {

using nlohmann::json;

namespace {

// "C4" -> 60, "F#2" -> 42, "Bb3" -> 58; -1 when the token is no note name.
int parseNoteName(const std::string& s) {
  // Semitones above C, indexed by letter from A. A and B come out highest because an octave starts
  // at C.
  static constexpr int kOffsets[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (s.empty() || s[0] < 'A' || s[0] > 'G') return -1;
  int semis = kOffsets[s[0] - 'A'];
  size_t i = 1;
  // The increment inside the comparison steps past the accidental, so the digits are read from the
  // right place. In "Bb3" the first letter is the note and the second the flat.
  if (i < s.size() && (s[i] == '#' || s[i] == 'b')) semis += s[i++] == '#' ? 1 : -1;
  if (i >= s.size()) return -1;
  int octave = 0;
  for (; i < s.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) return -1;
    octave = octave * 10 + (s[i] - '0');
  }
  if (octave > 9) return -1;
  // "A4" gives (4 + 1) * 12 + 9 = 69. A minus sign is refused above, so the lowest result is 11
  // for "Cb0" and -1 can't be mistaken for a note.
  return (octave + 1) * 12 + semis;
}

// Walks the tokens with a step cursor that moves on by `res` for each one except "|". With res 2,
// "A1 - . x" gives A1 at step 0 with length 4, a rest at step 4 and a hit at step 6, covering 8
// steps.
std::vector<SongNote> parseNotes(const std::string& text, int res, float velocity, int steps, const std::string& field,
                                 const AudioJsonReader& r) {
  std::vector<SongNote> notes;
  std::istringstream in(text);
  std::string tok;
  int step = 0;
  bool holding = false;
  while (in >> tok) {
    if (tok == "|") continue;
    if (tok == "-") {
      // `holding` is set by a note and cleared by a rest, so a "-" at the start or after "." is
      // refused. This also guarantees that notes.back() exists on the next line.
      if (!holding) r.fail(field, "\"-\" at step " + std::to_string(step) + " holds no note");
      notes.back().length += res;
    } else if (tok == ".") {
      holding = false;
    } else {
      SongNote n;
      n.step = step;
      n.length = res;
      n.velocity = velocity;
      std::string name = tok;
      if (auto colon = tok.find(':'); colon != std::string::npos) {
        name = tok.substr(0, colon);
        try {
          size_t used = 0;
          n.velocity = std::stof(tok.substr(colon + 1), &used);
          // std::stof stops quietly at the first character it can't use, so the count of
          // characters used is compared with the text after the colon: "0.5x" uses 3 of 4 and is
          // refused. The throw joins stof's own exceptions in the one handler below.
          if (used != tok.size() - colon - 1 || n.velocity < 0.0f || n.velocity > 1.5f) throw 0;
        } catch (...) {
          r.fail(field, "bad velocity in \"" + tok + "\" (0..1.5)");
        }
      }
      if (name == "x") {
        // 69 is A4, the note at which an instrument's voices sound at their written pitch, so a
        // hit leaves them unshifted.
        n.midi = 69;
      } else if (name == "X") {
        n.midi = 69;
        // The accent applies only without an explicit velocity: "X" plays at 1.0, "X:0.6" at 0.6.
        if (tok.find(':') == std::string::npos) n.velocity = 1.0f;
      } else {
        n.midi = parseNoteName(name);
        if (n.midi < 0) r.fail(field, "\"" + tok + "\" at step " + std::to_string(step) + " is no note");
      }
      notes.push_back(n);
      holding = true;
    }
    step += res;
  }
  // The total must match exactly, which catches a forgotten or extra token and keeps held notes
  // inside the pattern. A `res` that doesn't divide the length can never pass: with res 3 and 16
  // steps the cursor reaches 15, then 18.
  if (step != steps) {
    r.fail(field, "covers " + std::to_string(step) + " steps, the pattern has " + std::to_string(steps));
  }
  return notes;
}

Instrument parseInstrument(const json& j, const std::string& path, const AudioJsonReader& r) {
  r.object(j, path);
  r.onlyKeys(j, path, {"voices", "fixedPitch", "gain", "gainDb", "gate", "echo", "reverb"});
  Instrument inst;
  r.boolean(j, "fixedPitch", path, inst.fixedPitch);
  r.number(j, "gain", path, inst.gain, 0.0f, 10.0f);
  if (j.contains("gainDb")) {
    float db = 0.0f;
    r.number(j, "gainDb", path, db, -60.0f, 20.0f);
    // Replaces any "gain" read above, so gainDb wins when both are given. -20 dB becomes 0.1, and
    // the upper limit of 20 dB becomes 10, the same as the limit for "gain".
    inst.gain = std::pow(10.0f, db / 20.0f);
  }
  r.number(j, "gate", path, inst.gate, 0.01f, 4.0f);
  r.number(j, "echo", path, inst.echo, 0.0f, 1.0f);
  r.number(j, "reverb", path, inst.reverb, 0.0f, 1.0f);
  const std::string vp = AudioJsonReader::join(path, "voices");
  // Has to come before the lookup, since operator[] on a const json must not be given a missing
  // key.
  if (!j.contains("voices")) r.fail(vp, "missing");
  const json& voices = r.array(j["voices"], vp);
  if (voices.empty()) r.fail(vp, "needs at least one voice");
  for (size_t i = 0; i < voices.size(); ++i)
    inst.voices.push_back(parseVoice(voices[i], AudioJsonReader::index(vp, i), r));
  return inst;
}

}  // namespace

// Reads instruments, then patterns, then the order, whatever their sequence in the file, because
// each stage looks up names stored by the one before.
Song parseSong(const json& j, std::string name, const AudioJsonReader& r) {
  r.object(j, "");
  r.onlyKeys(j, "",
             {"description", "tempo", "stepsPerBeat", "swing", "loudness", "echo", "reverb", "instruments", "patterns",
              "order"});
  Song song;
  song.name = std::move(name);
  r.number(j, "tempo", "", song.tempo, 30.0f, 300.0f);
  r.integer(j, "stepsPerBeat", "", song.stepsPerBeat, 1, 16);
  r.number(j, "swing", "", song.swing, 0.0f, 0.5f);
  r.number(j, "loudness", "", song.loudness, -40.0f, -6.0f);
  if (j.contains("echo")) {
    const json& e = r.object(j["echo"], "echo");
    r.onlyKeys(e, "echo", {"beats", "feedback", "lowpass", "level"});
    r.number(e, "beats", "echo", song.echo.beats, 0.01f, 8.0f);
    r.number(e, "feedback", "echo", song.echo.feedback, 0.0f, 0.9f);
    r.number(e, "lowpass", "echo", song.echo.lowpass, 100.0f, 20000.0f);
    r.number(e, "level", "echo", song.echo.level, 0.0f, 2.0f);
  }
  if (j.contains("reverb")) {
    const json& e = r.object(j["reverb"], "reverb");
    r.onlyKeys(e, "reverb", {"size", "damp", "level"});
    r.number(e, "size", "reverb", song.reverb.size, 0.0f, 0.98f);
    r.number(e, "damp", "reverb", song.reverb.damp, 0.0f, 1.0f);
    r.number(e, "level", "reverb", song.reverb.level, 0.0f, 4.0f);
  }
  // Checked together up front, as the const lookups below need these keys to be present.
  for (const char* key : {"instruments", "patterns", "order"}) {
    if (!j.contains(key)) r.fail(key, "missing");
  }
  for (const auto& [key, value] : r.object(j["instruments"], "instruments").items()) {
    song.instruments.emplace(key, parseInstrument(value, "instruments." + key, r));
  }
  for (const auto& [key, value] : r.object(j["patterns"], "patterns").items()) {
    const std::string path = "patterns." + key;
    r.object(value, path);
    r.onlyKeys(value, path, {"steps", "tracks"});
    Pattern pat;
    // Read before the tracks because parseNotes checks each note string against it. The minimum of
    // 1 also matters further down, where a pattern's length is used as a divisor.
    r.integer(value, "steps", path, pat.steps, 1, 4096);
    const std::string tp = path + ".tracks";
    if (!value.contains("tracks")) r.fail(tp, "missing");
    const json& tracks = r.array(value["tracks"], tp);
    for (size_t i = 0; i < tracks.size(); ++i) {
      const std::string p = AudioJsonReader::index(tp, i);
      r.object(tracks[i], p);
      r.onlyKeys(tracks[i], p, {"instrument", "notes", "res", "velocity"});
      PatternTrack track;
      r.string(tracks[i], "instrument", p, track.instrument);
      if (!song.instruments.count(track.instrument)) {
        r.fail(p + ".instrument", "no instrument \"" + track.instrument + "\"");
      }
      int res = 1;
      // Velocity for the track's notes that don't set their own with ":" and aren't a plain "X".
      float velocity = 0.8f;
      r.integer(tracks[i], "res", p, res, 1, 4096);
      r.number(tracks[i], "velocity", p, velocity, 0.0f, 1.5f);
      std::string text;
      r.string(tracks[i], "notes", p, text);
      track.notes = parseNotes(text, res, velocity, pat.steps, p + ".notes", r);
      pat.tracks.push_back(std::move(track));
    }
    song.patterns.emplace(key, std::move(pat));
  }
  const json& order = r.array(j["order"], "order");
  if (order.empty()) r.fail("order", "needs at least one section");
  for (size_t i = 0; i < order.size(); ++i) {
    const std::string p = AudioJsonReader::index("order", i);
    r.object(order[i], p);
    r.onlyKeys(order[i], p, {"patterns", "transpose", "repeat"});
    SongSection section;
    r.integer(order[i], "transpose", p, section.transpose, -48, 48);
    r.integer(order[i], "repeat", p, section.repeat, 1, 256);
    if (!order[i].contains("patterns")) r.fail(p + ".patterns", "missing");
    const json& pats = r.array(order[i]["patterns"], p + ".patterns");
    if (pats.empty()) r.fail(p + ".patterns", "needs at least one pattern");
    for (size_t k = 0; k < pats.size(); ++k) {
      const std::string pk = AudioJsonReader::index(p + ".patterns", k);
      if (!pats[k].is_string()) r.fail(pk, "expected a string");
      const std::string pname = pats[k].get<std::string>();
      // Once this has passed, the at() lookups below can't miss.
      if (!song.patterns.count(pname)) r.fail(pk, "no pattern \"" + pname + "\"");
      section.patterns.push_back(pname);
    }
    // Shorter patterns repeat under the longest one, so they have to fit it evenly.
    int longest = 0;
    for (const std::string& pn : section.patterns) longest = std::max(longest, song.patterns.at(pn).steps);
    for (size_t k = 0; k < section.patterns.size(); ++k) {
      // Patterns of 64 and 16 steps fit, as 16 goes into 64 four times; 64 and 24 leave 16 over
      // and are refused. Names were pushed in file order, so k still points at the right entry for
      // the message.
      if (longest % song.patterns.at(section.patterns[k]).steps != 0) {
        r.fail(AudioJsonReader::index(p + ".patterns", k),
               "pattern length does not divide the section's " + std::to_string(longest) + " steps");
      }
    }
    song.order.push_back(std::move(section));
  }
  return song;
}

std::string songFileName(const std::string& track) { return clipFileStem(track) + ".json"; }

// The full path opens the file, while the bare name goes along separately. The track name is
// passed on unchanged and becomes Song::name.
Song loadSong(const std::string& dir, const std::string& track) {
  const std::string file = songFileName(track);
  return parseSongText(AudioJsonReader::readFile(dir + "/" + file, file), track);
}

Song parseSongText(const std::string& text, const std::string& track) {
  const std::string file = songFileName(track);
  // The same file name goes to the JSON parser and to the reader, so syntax and content errors can
  // name the same file.
  return parseSong(AudioJsonReader::parseText(text, file), track, AudioJsonReader(file));
}

}  // namespace ink
