/*
 * Shows a weapon's art as it looks at its upgrade level. AddWeaponLooks has weaponSlots build,
 * once, a list of picture names for each weapon slot. From then on changeWeapon reads the level
 * from GameManager on every update and showLooks puts the matching picture in each slot.
 */
#include "game/enemies/EquipmentController.h"

#include <algorithm>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "game/state/GameManager.h"

namespace game {

std::string formatValue(const SlotRegionPair& pair) {
  std::string out = pair.slot1 + ":";
  for (size_t i = 0; i < pair.region.size(); ++i) out += (i ? "/" : "") + pair.region[i];
  return out;
}

std::vector<SlotRegionPair> weaponSlots(const ink::anim::SkeletonData& data, const std::string& prefix, int first,
                                        int last) {
  std::vector<SlotRegionPair> out;
  const ink::anim::Skin& skin = data.defaultSkinData();
  // A skin's slots and the skeleton's slots share their index, so the loop stops at the shorter
  // list.
  for (size_t slot = 0; slot < skin.slots.size() && slot < data.slots.size(); ++slot)
    for (const auto& [name, att] : skin.slots[slot]) {
      if (!att || att->type != ink::anim::AttachmentType::Region) continue;
      const std::string& s = att->sprite;
      // The look number follows the last underscore: a sprite "weapons/player/a_2" with looks 0..5
      // yields "weapons/player/a_0" to "weapons/player/a_5". Sprites without the prefix or an
      // underscore are skipped.
      const size_t cut = s.rfind('_');
      if (s.rfind(prefix, 0) != 0 || cut == std::string::npos) continue;
      SlotRegionPair pair{data.slots[slot].name, {}};
      for (int look = first; look <= last; ++look) pair.region.push_back(s.substr(0, cut + 1) + std::to_string(look));
      out.push_back(std::move(pair));
    }
  return out;
}

void showLooks(ink::anim::SkeletonAnimation& anim, const std::vector<SlotRegionPair>& attachments, int id) {
  // With six looks, id 9 shows region 5. Empty lists are skipped because size() - 1 would wrap
  // round.
  for (const SlotRegionPair& pair : attachments)
    if (!pair.region.empty())
      anim.setRegion(pair.slot1, pair.region[std::clamp<size_t>(id, 0, pair.region.size() - 1)]);
}

void EquipmentController::changeWeapon() {
  const auto& levels = GameManager::levelUpgrade;
  // A weapon index outside the table, or a negative level, gives look 0.
  id = typeOfWeapon >= 0 && typeOfWeapon < static_cast<int>(levels.size()) ? std::max(levels[typeOfWeapon], 0) : 0;
  if (auto* anim = gameObject().GetComponent<ink::anim::SkeletonAnimation>()) showLooks(*anim, attachments, id);
}

void AddWeaponLooks(ink::GameObject& art, int weapon) {
  auto* anim = art.GetComponent<ink::anim::SkeletonAnimation>();
  if (!anim) return;
  auto& eq = art.AddComponent<EquipmentController>();
  eq.typeOfWeapon = weapon;
  eq.attachments = weaponSlots(anim->skeleton().data(), "weapons/player/", 0, 5);
}

}  // namespace game
