/*
 * Changes the shared preferences record and converts languages to and from two-letter codes. A
 * real language change or a reset bumps the generation counter.
 */
#include "game/prefs/Preferences.h"

#include <algorithm>
#include <cctype>

namespace game {

// Compares with the language in effect before touching either field, so picking the saved language
// still counts as a change while a different `--lang` choice is active.
void Preferences::pickLanguage(Language lang) {
  bool changed = lang != activeLanguage();
  language = lang;
  languageForRun = false;
  if (changed) ++languageGeneration;
}

void Preferences::reset() {
  language = Language::English;
  screenShake = 1;
  hitFlash = 1;
  damageNumbers = 1;
  hudOpacity = 100;
  languageForRun = false;
  runLanguage = Language::English;
  ++languageGeneration;
}

const char* LanguageCode(Language lang) { return lang == Language::Vietnamese ? "vi" : "en"; }

bool ParseLanguage(const std::string& code, Language& out) {
  std::string c = code.substr(0, 2);
  std::transform(c.begin(), c.end(), c.begin(), [](unsigned char ch) { return std::tolower(ch); });
  // Accepts locale forms: "en_US" passes by its first two letters, "eng" fails.
  if (code.size() > 2 && code[2] != '_' && code[2] != '-' && code[2] != '.') return false;
  if (c == "en")
    out = Language::English;
  else if (c == "vi")
    out = Language::Vietnamese;
  else
    return false;
  return true;
}

}  // namespace game
