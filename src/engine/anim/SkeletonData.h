#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Attachment.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace ink::anim {

struct BoneData {
  std::string name;
  int parent = -1;  // index of an earlier bone; -1 only for the root (index 0)
  float x = 0.0f;   // units, setup position in the parent's space
  float y = 0.0f;
  float rotation = 0.0f;  // degrees, relative to the parent
  float scaleX = 1.0f;
  float scaleY = 1.0f;
  float length = 0.0f;      // units, along the bone's local x
  float width = 0.12f;      // units, thickness of the ragdoll box
  float limitMin = -45.0f;  // degrees, ragdoll joint range relative to the parent
  float limitMax = 45.0f;
};

struct SlotData {
  std::string name;
  int bone = 0;
  Color color = Color::white();
  std::string attachment;  // setup attachment name; empty = nothing
};

struct PointData {
  std::string name;
  int bone = 0;
  Vec2 offset{};          // units, in the bone's space
  float rotation = 0.0f;  // degrees
};

struct Skin {
  std::string name;
  // Per slot index: attachment name -> attachment.
  std::vector<std::unordered_map<std::string, AttachmentPtr>> slots;
  const Attachment* find(int slot, std::string_view name) const;
  AttachmentPtr findShared(int slot, std::string_view name) const;
};

// Everything a skeleton file describes. Built once by the loader and shared, read-only, by every
// instance that shows it.
class SkeletonData {
 public:
  std::string name;
  std::string source;       // file it came from, for messages
  float scale = 1.0f;       // file scale applied at load; sizes region attachments made later
  float defaultMix = 0.1f;  // seconds of cross-fade between animations
  std::string defaultSkin = "default";
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;
  std::vector<PointData> points;
  std::vector<Skin> skins;  // skins[0] is "default"
  std::vector<Animation> animations;

  int findBone(std::string_view n) const;
  int findSlot(std::string_view n) const;
  int findPoint(std::string_view n) const;
  const Skin* findSkin(std::string_view n) const;
  const Animation* findAnimation(std::string_view n) const;
  const Skin& defaultSkinData() const { return skins.front(); }
};

using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;

}  // namespace ink::anim
