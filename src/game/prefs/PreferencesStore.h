#pragma once
// Reads and writes the `Preferences` record as preferences.json in the data folder, with the
// save store's file handling: written atomically (temporary file, sync, rename), a damaged or
// hostile file moved aside with one log line and the defaults used, values out of range
// brought back into range (logged once).
#include <memory>
#include <string>

#include "engine/save/SaveStore.h"

namespace ink {
class Engine;
}

namespace game {

class PreferencesStore {
 public:
  static constexpr const char* kFileName = "preferences.json";

  // `dataDir` "" keeps the file in memory (headless runs without a data folder).
  explicit PreferencesStore(const std::string& dataDir);
  PreferencesStore(std::string dataDir, std::shared_ptr<ink::FileSystem> fs);

  void load();  // into `Preferences`; defaults for what is missing or bad
  bool save();  // `Preferences` to the file; false (logged) when the disk refused
  const std::string& path() const { return store_.path(); }

 private:
  ink::SaveStore store_;
};

// Creates the store for the engine's data folder, loads the preferences, applies `--lang`
// for this run, and exposes both to the game (world service) and to scripts ("Preferences").
void installPreferences(ink::Engine& engine);

}  // namespace game
