#pragma once
// `EquipmentEnemyController`: an enemy's weapons in the look of the map region,
// five looks, regions 5 and 6 alike.
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/enemies/EquipmentController.h"

namespace game {

class EquipmentEnemyController : public ink::Behaviour {
 public:
  std::vector<SlotRegionPair> attachments;  // slots and their five looks
  int id = 0;                               // the look in use, from the region on the first frame

  // Region 1..4 -> look 0..3; any other region the last look.
  static int lookOfRegion(int map) { return map >= 1 && map <= 4 ? map - 1 : 4; }

  void Start() override;
  void Update() override;
  const char* typeName() const override { return "EquipmentEnemyController"; }
};

// Gives an enemy skeleton its weapons' region looks.
void AddEnemyWeaponLooks(ink::GameObject& enemy);

}  // namespace game
