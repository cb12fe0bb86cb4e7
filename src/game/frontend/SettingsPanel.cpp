/*
 * Edits the shared Preferences values and shows them on the panel's buttons. Each choice handler
 * takes the same path: click sound, one value changed, then changed(), which redraws everything
 * through Refresh and saves. Refresh only reads Preferences and keeps no copy, so it can be called
 * at any moment.
 */
#include "game/frontend/SettingsPanel.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TextMesh.h"
#include "game/audio/AudioController.h"
#include "game/controls/ControlsScreen.h"
#include "game/prefs/PreferencesStore.h"
#include "game/text/LocalizedText.h"

namespace game {
namespace {

constexpr const char* kLit = "ui/button_small_green";
constexpr const char* kUnlit = "ui/button_small_blue";
constexpr const char* kOff = "ui/button_small_red";

void SetSprite(ink::GameObject* button, const char* sprite) {
  if (!button) return;
  if (auto* sr = button->GetComponent<ink::SpriteRenderer>()) sr->setSprite(sprite);
}

// An on/off switch: green "ON" or red "OFF"; its label child follows the language.
void ShowSwitch(ink::GameObject* button, bool on) {
  // Missing buttons are tolerated here and in SetSprite, so Refresh can run on a panel that is
  // only partly wired.
  if (!button) return;
  SetSprite(button, on ? kLit : kOff);
  if (ink::GameObject* label = button->findChild("label"))
    if (auto* text = label->GetComponent<LocalizedText>()) {
      // The caption is stored as a key, not as finished text, so that a later change of language
      // can turn it too.
      text->key = on ? "settings.on" : "settings.off";
      text->refresh();
    }
}

}  // namespace

void SettingsPanel::Start() { Refresh(); }

bool SettingsPanel::isOpen() const {
  const ink::GameObject* p = Panel.get();
  return p && p->activeSelf();
}

void SettingsPanel::Open() {
  buttonSound();
  // Redrawn before it is shown, so the panel never appears with old values.
  Refresh();
  if (ink::GameObject* p = Panel.get()) p->SetActive(true);
}

void SettingsPanel::OnclickClose() {
  buttonSound();
  if (ink::GameObject* p = Panel.get()) p->SetActive(false);
}

void SettingsPanel::OnclickLanguage(int index) {
  buttonSound();
  // Index 1 picks Vietnamese; any other index falls to English.
  Preferences::pickLanguage(index == 1 ? Language::Vietnamese : Language::English);
  // Every text of the screen turns at once, not one frame later.
  for (LocalizedText* text : world().findObjectsOfType<LocalizedText>(true)) text->refresh();
  changed();
}

void SettingsPanel::OnclickShake() {
  buttonSound();
  // Flips between 0 and 1; any nonzero value goes to 0. Refresh shows "ON" only for exactly 1.
  Preferences::screenShake = Preferences::screenShake ? 0 : 1;
  changed();
}

void SettingsPanel::OnclickFlash() {
  buttonSound();
  Preferences::hitFlash = Preferences::hitFlash ? 0 : 1;
  changed();
}

void SettingsPanel::OnclickNumbers() {
  buttonSound();
  Preferences::damageNumbers = Preferences::damageNumbers ? 0 : 1;
  changed();
}

void SettingsPanel::OnclickOpacityDown() {
  buttonSound();
  // A step that would pass the lower limit lands on it, so the HUD cannot be faded below
  // kMinHudOpacity from here.
  Preferences::hudOpacity = std::max(Preferences::kMinHudOpacity, Preferences::hudOpacity - kOpacityStep);
  changed();
}

void SettingsPanel::OnclickOpacityUp() {
  buttonSound();
  // The top is capped in the same way: 95 + 10 gives 105, which becomes 100.
  Preferences::hudOpacity = std::min(100, Preferences::hudOpacity + kOpacityStep);
  changed();
}

void SettingsPanel::OnclickControls() {
  buttonSound();
  // The route has to be set before the load, since it tells the next scene where the player came
  // from.
  if (auto* route = world().service<ControlsRoute>()) route->from = "Menu";
  world().loadScene("Controls");
}

void SettingsPanel::Refresh() {
  const bool vietnamese = Preferences::activeLanguage() == Language::Vietnamese;
  SetSprite(btnLanguage[0].get(), vietnamese ? kUnlit : kLit);
  SetSprite(btnLanguage[1].get(), vietnamese ? kLit : kUnlit);
  ShowSwitch(btnShake.get(), Preferences::screenShake == 1);
  ShowSwitch(btnFlash.get(), Preferences::hitFlash == 1);
  ShowSwitch(btnNumbers.get(), Preferences::damageNumbers == 1);
  if (ink::TextMesh* t = texhMeshOpacity.get()) t->text = std::to_string(Preferences::hudOpacity) + "%";
}

void SettingsPanel::changed() {
  Refresh();
  // Without a store the change still holds in memory, but this call writes nothing.
  if (auto* store = world().service<PreferencesStore>()) store->save();
}

void SettingsPanel::buttonSound() const {
  if (AudioController::Instance) AudioController::Instance->SoundButtonAllGame();
}

}  // namespace game
