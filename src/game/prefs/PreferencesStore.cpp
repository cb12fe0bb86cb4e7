/*
 * Carries the preferences between their static fields and a JSON file, with one key table driving
 * both directions. At startup the store is created and loaded first, then a language given in the
 * configuration is laid over the loaded one for this run. That order matters because loading
 * begins with a reset, which would clear the run's language. The store is then published as a
 * world service, and the fields become script globals.
 */
#include "game/prefs/PreferencesStore.h"

#include <algorithm>
#include <string>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/save/MemoryFileSystem.h"
#include "engine/script/ScriptRegistry.h"
#include "game/prefs/Preferences.h"

namespace game {
namespace {

// One switch or level of preferences.json: its key, its field and the values it may hold.
struct PrefKey {
  const char* key;
  int* field;
  int low, high;
};

// The rows point straight at the static fields, so load and save cannot disagree on keys. The
// language is kept out because it is an enum with its own check.
const PrefKey* Keys(size_t& count) {
  static const PrefKey keys[] = {
      {"screenShake", &Preferences::screenShake, 0, 1},
      {"hitFlash", &Preferences::hitFlash, 0, 1},
      {"damageNumbers", &Preferences::damageNumbers, 0, 1},
      {"hudOpacity", &Preferences::hudOpacity, Preferences::kMinHudOpacity, 100},
  };
  count = std::size(keys);
  return keys;
}

constexpr const char* kLanguageKey = "language";  // 0 English, 1 Vietnamese

std::shared_ptr<ink::FileSystem> FileSystemFor(const std::string& dataDir) {
  if (dataDir.empty()) return std::make_shared<ink::MemoryFileSystem>();
  return ink::MakePosixFileSystem();
}

}  // namespace

// An empty folder selects the memory file system and gives it "/memory" as a stand-alone root
// path.
PreferencesStore::PreferencesStore(const std::string& dataDir)
    : PreferencesStore(dataDir.empty() ? "/memory" : dataDir, FileSystemFor(dataDir)) {}

PreferencesStore::PreferencesStore(std::string dataDir, std::shared_ptr<ink::FileSystem> fs)
    : store_(std::move(dataDir), std::move(fs), kFileName) {}

// Resets first, so a key missing from the file leaves its default in place. The reset also bumps
// the language generation, which covers the early returns below.
void PreferencesStore::load() {
  Preferences::reset();
  store_.load();  // a file it cannot use is moved aside and logged there
  if (store_.data().empty()) return;
  if (store_.HasKey("version") && store_.GetInt("version") > Preferences::kVersion) {
    // Written by a newer game: its meaning may differ, so the defaults serve.
    ink::logLine("preferences: " + store_.path() + " is version " + std::to_string(store_.GetInt("version")) +
                 ", newer than " + std::to_string(Preferences::kVersion) + "; defaults used");
    return;
  }
  std::string repaired;
  if (store_.HasKey(kLanguageKey)) {
    // A language code is not clamped, since the nearest language is no meaningful repair: a stored
    // 2 leaves English from the reset and names the key in the log.
    int code = store_.GetInt(kLanguageKey, -1);
    if (store_.HoldsInt(kLanguageKey) && (code == 0 || code == 1))
      Preferences::language = static_cast<Language>(code);
    else
      repaired = kLanguageKey;
  }
  size_t count = 0;
  const PrefKey* keys = Keys(count);
  for (size_t i = 0; i < count; ++i) {
    const PrefKey& k = keys[i];
    if (!store_.HasKey(k.key)) continue;
    // The field still holds its default here. A hudOpacity of 5 becomes 20 and is logged, while a
    // value that is no integer leaves 100.
    int stored = store_.GetInt(k.key, *k.field);
    int value = store_.HoldsInt(k.key) ? std::clamp(stored, k.low, k.high) : *k.field;
    if (!store_.HoldsInt(k.key) || value != stored) repaired += std::string(repaired.empty() ? "" : ", ") + k.key;
    *k.field = value;
  }
  ++Preferences::languageGeneration;
  if (!repaired.empty())
    ink::logLine("preferences: " + store_.path() + ": out of range, defaults kept for " + repaired);
}

bool PreferencesStore::save() {
  store_.SetInt("version", Preferences::kVersion);
  // Writes the player's own choice, not activeLanguage(), so a `--lang` run never reaches the
  // file.
  store_.SetInt(kLanguageKey, static_cast<int>(Preferences::language));
  size_t count = 0;
  const PrefKey* keys = Keys(count);
  for (size_t i = 0; i < count; ++i) store_.SetInt(keys[i].key, *keys[i].field);
  return store_.Save();
}

void installPreferences(ink::Engine& engine) {
  auto& store = engine.own(std::make_unique<PreferencesStore>(engine.platform.dataDir()));
  store.load();
  Language forced;
  // A code that does not parse is ignored, and `forced` is read only after ParseLanguage has set
  // it.
  if (!engine.config().language.empty() && ParseLanguage(engine.config().language, forced)) {
    Preferences::languageForRun = true;
    Preferences::runLanguage = forced;
    ++Preferences::languageGeneration;
  }
  engine.world.setService<PreferencesStore>(&store);

  ink::ScriptRegistry& reg = engine.registry;
  reg.global("Preferences.language", {[] { return std::string(LanguageCode(Preferences::activeLanguage())); },
                                      [](const std::string& code) {
                                        Language lang;
                                        // An unknown code is refused before anything changes. A
                                        // known one goes through pickLanguage, so a script's
                                        // choice ends the `--lang` override just as the player's
                                        // does.
                                        if (!ParseLanguage(code, lang)) return false;
                                        Preferences::pickLanguage(lang);
                                        return true;
                                      }});
  reg.global("Preferences.screenShake", ink::valueField(Preferences::screenShake));
  reg.global("Preferences.hitFlash", ink::valueField(Preferences::hitFlash));
  reg.global("Preferences.damageNumbers", ink::valueField(Preferences::damageNumbers));
  reg.global("Preferences.hudOpacity", ink::valueField(Preferences::hudOpacity));
  // The reference stays usable because the engine was given ownership of the store above.
  reg.globalOp("Preferences.save", [&store](const ink::ScriptArgs&) { store.save(); });
}

}  // namespace game
