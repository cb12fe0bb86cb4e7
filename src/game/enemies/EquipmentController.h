#pragma once
// Weapon looks: `EquipmentController` on the fighter's weapon art shows the
// equipped weapon as it looks at its upgrade level (0..5); `EquipmentEnemyController`
// (EquipmentEnemyController.h) gives the enemies' weapons the look of the map
// region. Both put the level's picture in their slots again every frame, so a
// change of level shows at the next frame.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace ink::anim {
class SkeletonData;
class SkeletonAnimation;
}  // namespace ink::anim

namespace game {

// One slot of a skeleton and the picture it shows at each level.
struct SlotRegionPair {
  std::string slot1;                // the skeleton's slot
  std::vector<std::string> region;  // its atlas region by level
};
// In scripts a pair reads as "slot1:region0/region1/...".
std::string formatValue(const SlotRegionPair& pair);
inline bool parseValue(const std::string&, SlotRegionPair&) { return false; }

// The weapon slots of a skeleton's default skin whose pictures are named
// `<prefix><weapon>_<look>`, with the names of looks first..last.
std::vector<SlotRegionPair> weaponSlots(const ink::anim::SkeletonData& data, const std::string& prefix, int first,
                                        int last);
// Shows `region[id]` of every pair (the last one past the end).
void showLooks(ink::anim::SkeletonAnimation& anim, const std::vector<SlotRegionPair>& attachments, int id);

class EquipmentController : public ink::Behaviour {
 public:
  int typeOfWeapon = 0;                     // weapon index whose upgrade level picks the look
  std::vector<SlotRegionPair> attachments;  // slots and their six looks
  int id = 0;                               // the level in use

  void Update() override { changeWeapon(); }
  void changeWeapon();
  const char* typeName() const override { return "EquipmentController"; }
};

// Gives a weapon art its looks by upgrade level (the fighter's "Player/n").
void AddWeaponLooks(ink::GameObject& art, int weapon);

}  // namespace game
