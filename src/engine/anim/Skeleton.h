#pragma once
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/math/Affine.h"

namespace ink::anim {

// A bone of one instance. The local pose is written by the animator and may be written by game
// code (a bone drift writes x and y); world is recomputed by Skeleton::updateWorldTransform.
struct Bone {
  const BoneData* data = nullptr;
  int parent = -1;
  float x = 0.0f, y = 0.0f;  // units, in the parent's space
  float rotation = 0.0f;     // degrees
  float scaleX = 1.0f, scaleY = 1.0f;
  Affine world;  // bone space -> world space (includes the skeleton's placement)
  // The last rotation's cosine and sine (most bones keep theirs from frame to frame).
  float trigRadians = std::numeric_limits<float>::quiet_NaN();
  float trigCos = 1.0f, trigSin = 0.0f;
};

struct Slot {
  const SlotData* data = nullptr;
  int bone = 0;
  Color color = Color::white();  // setup colour or the animated one
  Color tint = Color::white();   // set by game code (enemy colours); animations never touch it
  AttachmentPtr attachment;      // nullptr = draws nothing
};

// One posed instance of shared SkeletonData: bones, slots, skin and where it stands in the world.
class Skeleton {
 public:
  explicit Skeleton(SkeletonDataPtr data);

  const SkeletonData& data() const { return *data_; }
  const SkeletonDataPtr& dataPtr() const { return data_; }

  std::vector<Bone>& bones() { return bones_; }
  const std::vector<Bone>& bones() const { return bones_; }
  std::vector<Slot>& slots() { return slots_; }
  const std::vector<Slot>& slots() const { return slots_; }
  Bone* findBone(std::string_view name);
  Slot* findSlot(std::string_view name);
  const Slot* findSlot(std::string_view name) const;

  void setToSetupPose();
  void setBonesToSetupPose();
  void setSlotsToSetupPose();

  // Active skin; attachments are looked up in it first, then in "default". Returns false (and
  // keeps the current skin) for an unknown name. Slots showing a setup attachment re-resolve.
  bool setSkin(std::string_view name);
  const Skin& skin() const { return *skin_; }
  AttachmentPtr resolveAttachment(int slot, std::string_view name) const;
  // By attachment name through the skins; an empty name clears the slot.
  bool setAttachment(std::string_view slot, std::string_view attachmentName);
  // An attachment made at run time (for example makeRegionAttachment).
  bool setSlotAttachment(std::string_view slot, AttachmentPtr attachment);
  bool setSlotTint(std::string_view slot, Color tint);

  // Placement in the world. Flip mirrors about the root's vertical axis.
  Vec2 position{};
  float scale = 1.0f;
  bool flipX = false;
  Color color = Color::white();  // multiplies everything; color.a is the skeleton alpha
  void setAlpha(float a) { color.a = a; }
  float alpha() const { return color.a; }
  Affine rootTransform() const;

  void updateWorldTransform();
  // World position / direction (radians) of a named point; nullopt when the name is unknown.
  std::optional<Vec2> pointPosition(std::string_view name) const;
  std::optional<float> pointRotation(std::string_view name) const;

  // While a ragdoll drives the bones, updateWorldTransform leaves world transforms alone.
  bool physicsDriven = false;

 private:
  SkeletonDataPtr data_;
  const Skin* skin_ = nullptr;
  std::vector<Bone> bones_;
  std::vector<Slot> slots_;
};

}  // namespace ink::anim
