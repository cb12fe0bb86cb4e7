#pragma once
// Reading synth definitions from JSON. A sound recipe file looks like
//   { "description": "...", "loudness": -16, "room": { "size": 0.8, "damp": 0.35, "level": 0.6 },
//     "voices": [ { "wave": "saw", "freq": 220, ... } ] }
// with every voice field optional (see VoiceDef for names, units and defaults); "env" and
// "filter" are nested objects, "gainDb" may stand in for "gain"; "room" (optional) puts the
// whole sound in a reverberant space and lengthens the clip by its tail.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/audio/AudioJsonReader.h"
#include "engine/audio/SynthTypes.h"

namespace ink {

VoiceDef parseVoice(const nlohmann::json& j, const std::string& path, const AudioJsonReader& r);
SoundRecipe parseRecipe(const nlohmann::json& j, std::string name, const AudioJsonReader& r);
// Loads <dir>/<file stem of clipName>.json; throws AudioAssetError.
SoundRecipe loadRecipe(const std::string& dir, const std::string& clipName);

}  // namespace ink
