#pragma once
// The touch layout's part of controls.json: "layout" maps a button's name to its place,
// {"anchor": [1, 0], "offset": [-136, 132], "size": 196} (the corner, design pixels from it to
// the centre, the side of its touch square). Entries are read one by one: an unknown name is
// dropped, and an entry of the wrong shape or with numbers no screen has (huge, negative, not
// numbers) is refused and the button keeps its default place. Fitting the screen (on it, apart,
// at least the size floor) is the layout's own repair, against the screen it is shown on.
#include <nlohmann/json.hpp>
#include <string>

#include "game/controls/TouchLayout.h"

namespace game {

constexpr float kLayoutMaxOffset = 4000.0f;  // design px: the widest screen is 1680
constexpr float kLayoutMaxSize = 1000.0f;    // design px: larger is refused, not clamped

// Into `layout` (starting from the defaults): what `member` holds that is good; the names it
// dropped or refused are added to `repaired`, comma separated.
void readTouchLayout(const nlohmann::json& member, TouchLayout& layout, std::string& repaired);
nlohmann::json touchLayoutJson(const TouchLayout& layout);

}  // namespace game
