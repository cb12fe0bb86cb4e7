#include "game/text/LocalizedText.h"

#include "engine/core/GameObject.h"
#include "engine/scene/TextMesh.h"
#include "game/prefs/Preferences.h"
#include "game/text/StringTable.h"

namespace game {

void LocalizedText::refresh() {
  shownGeneration_ = Preferences::languageGeneration;
  if (key.empty()) return;  // not given its key yet
  auto* mesh = gameObject().GetComponent<ink::TextMesh>();
  if (!mesh) return;
  const Language lang = Preferences::activeLanguage();
  if (values.empty()) {
    mesh->text = StringTable::text(key, lang);
    return;
  }
  std::vector<std::string_view> views(values.begin(), values.end());
  // format takes a fixed list; up to four values cover every text.
  views.resize(4);
  mesh->text = StringTable::format(key, lang, {views[0], views[1], views[2], views[3]});
}

void LocalizedText::Update() {
  if (shownGeneration_ != Preferences::languageGeneration) refresh();
}

}  // namespace game
