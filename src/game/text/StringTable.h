#pragma once
// Every text the interface shows, by key, in each language the game speaks. The tables are
// StringsEnglish.cpp and StringsVietnamese.cpp; docs/texts.md says how to add one.
// A key missing from the active language falls back to English (logged once per key); a key
// missing everywhere shows the key itself, so the gap is visible on screen and in the log.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "game/prefs/Preferences.h"

namespace game {

struct TextEntry {
  const char* key;
  const char* text;  // UTF-8; "{0}", "{1}" stand for values filled in at run time
};

std::span<const TextEntry> EnglishTexts();
std::span<const TextEntry> VietnameseTexts();

class StringTable {
 public:
  static std::span<const TextEntry> table(Language lang);
  // The text in the active language (see the fallbacks above).
  static const std::string& text(std::string_view key);
  static const std::string& text(std::string_view key, Language lang);
  static bool has(std::string_view key, Language lang);
  // The text with "{0}", "{1}", ... replaced by the values, in that order.
  static std::string format(std::string_view key, std::initializer_list<std::string_view> values);
  static std::string format(std::string_view key, Language lang, std::initializer_list<std::string_view> values);
};

// Shorthands for the builders and controllers.
inline const std::string& Tr(std::string_view key) { return StringTable::text(key); }
inline std::string TrFormat(std::string_view key, std::initializer_list<std::string_view> values) {
  return StringTable::format(key, values);
}

}  // namespace game
