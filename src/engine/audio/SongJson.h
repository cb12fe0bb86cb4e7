#pragma once
// Reading music tracks from JSON:
//   { "tempo": 150, "stepsPerBeat": 4, "swing": 0, "loudness": -18,
//     "echo": { "beats": 0.75, "feedback": 0.35, "lowpass": 3500, "level": 0.6 },
//     "reverb": { "size": 0.8, "damp": 0.35, "level": 0.6 },
//     "instruments": { "bass": { "gain": 1, "gate": 0.9, "echo": 0, "reverb": 0, "fixedPitch": false,
//                                "voices": [ <synth voice> ] } },
//     "patterns": { "verse": { "steps": 64, "tracks": [ { "instrument": "bass", "res": 1,
//                   "velocity": 0.8, "notes": "A1 . A2 - | ..." } ] } },
//     "order": [ { "patterns": ["verse", "beat"], "transpose": 0, "repeat": 2 } ] }
// Note strings have one token per `res` steps: a note name ("C4", "F#2", "Bb3", A4 = 440 Hz),
// "x" (a hit at the track velocity) or "X" (accented hit, for drums), "-" to hold the previous
// note, "." for rest; ":0.5" after a note sets its velocity; "|" is only for the eye.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/audio/AudioJsonReader.h"
#include "engine/audio/SongTypes.h"

namespace ink {

Song parseSong(const nlohmann::json& j, std::string name, const AudioJsonReader& r);
// Loads <dir>/<file stem of track>.json; throws AudioAssetError.
Song loadSong(const std::string& dir, const std::string& track);
// "<file stem of track>.json", the file name under the music folder.
std::string songFileName(const std::string& track);
// Parses the bytes of a track file already read; throws AudioAssetError.
Song parseSongText(const std::string& text, const std::string& track);

}  // namespace ink
