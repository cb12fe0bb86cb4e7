/*
 * Looks up parts of loaded skeleton data by name. Most lists are scanned from the front for an
 * exact match, and an unknown name gives -1 or a null pointer. The loader calls these lookups
 * while it is still filling the lists, so an answer then covers only the elements read so far.
 */
#include "engine/anim/SkeletonData.h"

namespace ink::anim {
namespace {

template <class T>
int indexByName(const std::vector<T>& items, std::string_view n) {
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].name == n) return static_cast<int>(i);
  return -1;
}

}  // namespace

AttachmentPtr Skin::findShared(int slot, std::string_view n) const {
  // An unknown slot name arrives here as findSlot's -1 and gives null instead of indexing the
  // vector.
  if (slot < 0 || slot >= static_cast<int>(slots.size())) return nullptr;
  const auto& map = slots[slot];
  auto it = map.find(std::string(n));
  return it == map.end() ? nullptr : it->second;
}

const Attachment* Skin::find(int slot, std::string_view n) const { return findShared(slot, n).get(); }

int SkeletonData::findBone(std::string_view n) const { return indexByName(bones, n); }
int SkeletonData::findSlot(std::string_view n) const { return indexByName(slots, n); }
int SkeletonData::findPoint(std::string_view n) const { return indexByName(points, n); }

const Skin* SkeletonData::findSkin(std::string_view n) const {
  int i = indexByName(skins, n);
  return i < 0 ? nullptr : &skins[i];
}

const Animation* SkeletonData::findAnimation(std::string_view n) const {
  int i = indexByName(animations, n);
  return i < 0 ? nullptr : &animations[i];
}

}  // namespace ink::anim
