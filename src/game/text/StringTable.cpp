#include "game/text/StringTable.h"

#include <map>
#include <set>
#include <string>

#include "engine/core/Log.h"

namespace game {
namespace {

using Index = std::map<std::string, std::string, std::less<>>;

const Index& IndexOf(Language lang) {
  auto build = [](std::span<const TextEntry> entries) {
    Index index;
    for (const TextEntry& e : entries)
      if (!index.emplace(e.key, e.text).second) ink::logLine(std::string("texts: key listed twice: ") + e.key);
    return index;
  };
  static const Index english = build(EnglishTexts());
  static const Index vietnamese = build(VietnameseTexts());
  return lang == Language::Vietnamese ? vietnamese : english;
}

// Each gap is logged once per run, not once per frame.
void LogMissingOnce(std::string_view key, Language lang) {
  static std::set<std::string, std::less<>> logged;
  std::string id = std::string(LanguageCode(lang)) + ":" + std::string(key);
  if (!logged.insert(id).second) return;
  ink::logLine("texts: no " + std::string(LanguageCode(lang)) + " text for \"" + std::string(key) + "\"" +
               (lang == Language::English ? "; the key is shown" : "; English shown"));
}

const std::string& Shown(std::string_view key, Language lang) {
  const Index& index = IndexOf(lang);
  if (auto it = index.find(key); it != index.end()) return it->second;
  LogMissingOnce(key, lang);
  if (lang != Language::English) return Shown(key, Language::English);
  // Kept so the reference stays valid; the set only grows by keys nobody listed.
  static std::set<std::string, std::less<>> bare;
  return *bare.emplace(key).first;
}

}  // namespace

std::span<const TextEntry> StringTable::table(Language lang) {
  return lang == Language::Vietnamese ? VietnameseTexts() : EnglishTexts();
}

const std::string& StringTable::text(std::string_view key) { return Shown(key, Preferences::activeLanguage()); }

const std::string& StringTable::text(std::string_view key, Language lang) { return Shown(key, lang); }

bool StringTable::has(std::string_view key, Language lang) { return IndexOf(lang).contains(key); }

std::string StringTable::format(std::string_view key, std::initializer_list<std::string_view> values) {
  return format(key, Preferences::activeLanguage(), values);
}

std::string StringTable::format(std::string_view key, Language lang, std::initializer_list<std::string_view> values) {
  const std::string& pattern = Shown(key, lang);
  std::string out;
  out.reserve(pattern.size() + 16);
  for (size_t i = 0; i < pattern.size(); ++i) {
    size_t close = pattern.find('}', i);
    if (pattern[i] == '{' && close != std::string::npos && close == i + 2 && pattern[i + 1] >= '0' &&
        pattern[i + 1] <= '9') {
      size_t n = static_cast<size_t>(pattern[i + 1] - '0');
      if (n < values.size()) out += *(values.begin() + n);
      i = close;
      continue;
    }
    out += pattern[i];
  }
  return out;
}

}  // namespace game
