#pragma once
// The save store's contents: integers and integer arrays by case-sensitive string key.
// A key holds one value; saving either kind under a key replaces what it held.
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace ink {

using SaveValue = std::variant<int, std::vector<int>>;
using SaveData = std::map<std::string, SaveValue>;

}  // namespace ink
