#pragma once
// `SettingsPanel`: the menu's panel of comfort and language choices, opened by the round
// button at the foot of the settings column. Every change takes effect at once and is written
// to preferences.json straight away (a choice must survive the game being killed).
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "game/prefs/Preferences.h"

namespace ink {
class TextMesh;
}

namespace game {

class SettingsPanel : public ink::Behaviour {
 public:
  static constexpr int kOpacityStep = 10;  // percent per touch of − or +

  ink::ObjectRef Panel;                           // the panel and its dimmed backdrop; hidden when closed
  std::array<ink::ObjectRef, 2> btnLanguage;      // 0 English, 1 Vietnamese; the picked one is lit
  ink::ObjectRef btnShake, btnFlash, btnNumbers;  // on/off switches
  ink::CompRef<ink::TextMesh> texhMeshOpacity;    // "80%"

  void Start() override;
  const char* typeName() const override { return "SettingsPanel"; }

  bool isOpen() const;
  void Open();
  void OnclickClose();
  void OnclickLanguage(int index);  // 0 English, 1 Vietnamese
  void OnclickShake();
  void OnclickFlash();
  void OnclickNumbers();
  void OnclickOpacityDown();
  void OnclickOpacityUp();
  void OnclickControls();  // opens the scene "Controls", which comes back to the menu
  void Refresh();          // shows the current choices

 private:
  void changed();  // shows and keeps a change
  void buttonSound() const;
};

}  // namespace game
