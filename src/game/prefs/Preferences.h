#pragma once
// The player's comfort and language choices: a record beside the game's, kept in
// preferences.json in the data folder (not in the save, so a lost save keeps them and a
// replayed save never carries them). Read where they take effect; changed by the settings panel.
#include <string>

namespace game {

enum class Language { English = 0, Vietnamese = 1 };

struct Preferences {
  static constexpr int kVersion = 1;                       // preferences.json layout
  static constexpr int kMinHudOpacity = 20;                // percent; the buttons never vanish entirely
  static constexpr const char* kHudOpacityFactor = "hud";  // the HUD buttons' opacity factor

  static inline Language language = Language::English;  // interface language; saved
  static inline int screenShake = 1;                    // 1 the view shakes on heavy blows, 0 never; saved
  static inline int hitFlash = 1;                       // 1 struck figures flash, 0 never; saved
  static inline int damageNumbers = 1;                  // 1 damage rises as numbers, 0 none; saved
  static inline int hudOpacity = 100;                   // HUD buttons' opacity, percent 20..100; saved
  // `--lang` for one run: the interface language until the player picks one; never saved.
  static inline bool languageForRun = false;
  static inline Language runLanguage = Language::English;
  // Bumped on every language change, so shown texts know to take the new one.
  static inline int languageGeneration = 0;

  static Language activeLanguage() { return languageForRun ? runLanguage : language; }
  // The player's pick: shown at once and kept (it also ends a `--lang` choice for the run).
  static void pickLanguage(Language lang);
  static float hudOpacityFactor() { return static_cast<float>(hudOpacity) / 100.0f; }
  static void reset();  // defaults, as on a first start
};

const char* LanguageCode(Language lang);  // "en", "vi"
// "en" or "vi" (any case); false for anything else.
bool ParseLanguage(const std::string& code, Language& out);

}  // namespace game
