// Feeds arbitrary bytes to the preferences.json reader: whatever it reads, every preference ends
// in its range; a file it refuses is kept whole beside the defaults; a switch or level stored as
// an integer in range is taken as it is; what it loaded survives a save and a reload.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "engine/save/MemoryFileSystem.h"
#include "engine/save/SaveFileCodec.h"
#include "game/prefs/Preferences.h"
#include "game/prefs/PreferencesStore.h"

namespace {

using game::Preferences;

struct Snapshot {
  int language, screenShake, hitFlash, damageNumbers, hudOpacity;
  bool operator==(const Snapshot&) const = default;
};

Snapshot Take() {
  return {static_cast<int>(Preferences::language), Preferences::screenShake, Preferences::hitFlash,
          Preferences::damageNumbers, Preferences::hudOpacity};
}

bool InRange(const Snapshot& s) {
  auto isSwitch = [](int v) { return v == 0 || v == 1; };
  return isSwitch(s.language) && isSwitch(s.screenShake) && isSwitch(s.hitFlash) && isSwitch(s.damageNumbers) &&
         s.hudOpacity >= Preferences::kMinHudOpacity && s.hudOpacity <= 100;
}

// The value a key holds when it is an integer, else `fallback`.
int Stored(const ink::SaveData& d, const char* key, int fallback) {
  auto it = d.find(key);
  const int* i = it == d.end() ? nullptr : std::get_if<int>(&it->second);
  return i ? *i : fallback;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quietLog();
  std::string bytes(reinterpret_cast<const char*>(data), size);
  auto fs = std::make_shared<ink::MemoryFileSystem>();
  fs->putFile("/d/preferences.json", bytes);
  game::PreferencesStore store("/d", fs);
  store.load();
  const Snapshot loaded = Take();
  fuzz::check(InRange(loaded));

  ink::SaveFileParse parsed = ink::SaveFileCodec::parse(bytes, ink::SaveFileLimits{});
  Preferences::reset();
  const Snapshot defaults = Take();
  if (!parsed.ok) {
    fuzz::check(loaded == defaults);
    bool keptWhole = false;
    for (const std::string& f : fs->listFiles())
      keptWhole = keptWhole || (f != "/d/preferences.json" && fs->readFile(f, size + 1) == bytes);
    fuzz::check(keptWhole);
  } else if (Stored(parsed.data, "version", 0) > Preferences::kVersion) {
    fuzz::check(loaded == defaults);  // a newer game's file: its meaning may differ
  } else {
    struct Key {
      const char* name;
      int Snapshot::*field;
      int low, high;
    };
    const Key keys[] = {{"language", &Snapshot::language, 0, 1},
                        {"screenShake", &Snapshot::screenShake, 0, 1},
                        {"hitFlash", &Snapshot::hitFlash, 0, 1},
                        {"damageNumbers", &Snapshot::damageNumbers, 0, 1},
                        {"hudOpacity", &Snapshot::hudOpacity, Preferences::kMinHudOpacity, 100}};
    for (const Key& k : keys) {
      int stored = Stored(parsed.data, k.name, -1000);
      if (stored >= k.low && stored <= k.high) fuzz::check(loaded.*k.field == stored);
      if (!parsed.data.count(k.name)) fuzz::check(loaded.*k.field == defaults.*k.field);
    }
  }

  // Back to what was loaded, saved, and read again by a fresh store.
  Preferences::language = static_cast<game::Language>(loaded.language);
  Preferences::screenShake = loaded.screenShake;
  Preferences::hitFlash = loaded.hitFlash;
  Preferences::damageNumbers = loaded.damageNumbers;
  Preferences::hudOpacity = loaded.hudOpacity;
  fuzz::check(store.save());
  game::PreferencesStore("/d", fs).load();
  fuzz::check(Take() == loaded);
  return 0;
}
