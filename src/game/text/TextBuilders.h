#pragma once
// Shown texts tied to their string keys: a label built from a key, or a key given to a text
// any builder made. Either way the text follows the language and, with a box, shrinks to fit.
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "game/ui/FrontendUi.h"

namespace ink {
class GameObject;
class TextMesh;
class World;
}  // namespace ink

namespace game {

class LocalizedText;

// Ties `mesh` to `key` (values fill "{0}", "{1}"...) and bounds it by `box` (units of its
// space; {0,0} keeps the box it has).
LocalizedText& Localize(ink::TextMesh& mesh, std::string key, ink::Vec2 box = {}, std::vector<std::string> values = {});

// A front-end label (ui::Label's look) showing the key's text inside `box`.
ink::TextMesh& KeyedLabel(ink::World& w, const std::string& name, ink::GameObject* parent, const std::string& key,
                          ink::Vec3 pos, float height, ink::Color color, ui::Look look, ink::Vec2 box,
                          const char* font = "display");

}  // namespace game
