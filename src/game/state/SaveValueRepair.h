#pragma once
// Mends stored values that would crash the game (an index past a table, an array too short
// for the loops that walk it) to the nearest safe value, one key at a time. Values that are
// merely unusual (a large coin count, an odd tutorial step) are left as they are.
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct RepairedInt {
  int value;
  bool changed;
};

struct RepairedArray {
  std::vector<int> values;
  bool changed;
};

// The stored "levelUpgrade" from before the last three weapons: an array of at most nine
// entries gets three more, all -1 (not owned). Longer arrays are returned as they are.
std::vector<int> LengthenLevelUpgrade(std::vector<int> stored);

// `key` is the save key ("LevelPlayer", "indexVukhi", ...). Unknown keys pass through.
RepairedInt RepairSavedInt(std::string_view key, int value);
// Cuts or pads an array to its game length (padding with the field's initial entries) and
// clamps entries. The binding lengthens an old "levelUpgrade" (see above) before this.
RepairedArray RepairSavedArray(std::string_view key, std::vector<int> values);

}  // namespace game
