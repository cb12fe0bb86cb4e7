#pragma once
// `SaveGameController`: ties the saved fields of `GameManager` to the save store. One instance
// lives for the whole run; at creation it loads every saved field (seeding missing keys with
// the field's current value), and `SaveGame()` writes them all back. Saves on application
// pause (outside "LoadingSpash" and "Menu") and on quit.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/save/SaveData.h"

namespace ink {
class SaveStore;
}

namespace game {

class SaveGameController : public ink::Behaviour {
 public:
  static inline SaveGameController* instance = nullptr;
  std::vector<int> listLevelUpgrade;  // working list for lengthening an old "levelUpgrade"

  ~SaveGameController() override;  // a world torn down without OnDestroy still frees the slot
  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  const char* typeName() const override { return "SaveGameController"; }

  // Writes every saved field; does nothing without a live instance and a store.
  static void SaveGame();

  // Every saved field of the record, as it is now; Restore puts them back (the training room
  // keeps the progress as it found it).
  struct Snapshot {
    std::vector<int> ints;
    std::vector<std::vector<int>> arrays;
    bool operator==(const Snapshot&) const = default;
  };
  static Snapshot TakeSnapshot();
  // Every saved field under its save key, as SaveGame() would write it now (a recording's
  // start: the record may be ahead of the file).
  static ink::SaveData SavedValues();
  static void Restore(const Snapshot& snapshot);

 private:
  void LoadAll(ink::SaveStore& store);
};

}  // namespace game
