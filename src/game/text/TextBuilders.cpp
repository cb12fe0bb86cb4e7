#include "game/text/TextBuilders.h"

#include "engine/core/GameObject.h"
#include "engine/scene/TextMesh.h"
#include "game/text/LocalizedText.h"
#include "game/text/StringTable.h"

namespace game {

LocalizedText& Localize(ink::TextMesh& mesh, std::string key, ink::Vec2 box, std::vector<std::string> values) {
  if (box.x > 0 || box.y > 0) mesh.box = box;
  ink::GameObject& obj = mesh.gameObject();
  LocalizedText* text = obj.GetComponent<LocalizedText>();
  if (!text) text = &obj.AddComponent<LocalizedText>();
  text->key = std::move(key);
  text->values = std::move(values);
  text->refresh();
  return *text;
}

ink::TextMesh& KeyedLabel(ink::World& w, const std::string& name, ink::GameObject* parent, const std::string& key,
                          ink::Vec3 pos, float height, ink::Color color, ui::Look look, ink::Vec2 box,
                          const char* font) {
  ink::TextMesh& mesh = ui::Label(w, name, parent, StringTable::text(key), pos, height, color, look, font);
  Localize(mesh, key, box);
  return mesh;
}

}  // namespace game
