#pragma once
// How a clip or track name maps to its asset file. Recipe files are assets/sounds/<stem>.json
// and tracks assets/music/<stem>.json, where the stem is the name with every character outside
// [A-Za-z0-9_-] written as %XX (hex of the byte), so the mapping is reversible. The names
// themselves are the game's (AudioCatalogue.h).
#include <optional>
#include <string>
#include <string_view>

namespace ink {

std::string clipFileStem(std::string_view name);
// Inverse of clipFileStem; empty when the stem is not a valid encoding.
std::optional<std::string> clipNameFromStem(std::string_view stem);

}  // namespace ink
