/*
 * Holds one posed instance of shared skeleton data: bones with local and world transforms, and
 * slots with their current attachments. Setup pose and callers write the local values, and
 * updateWorldTransform then turns them into world transforms, from which the point queries read.
 * Attachment names are resolved through the current skin first and the default skin second. A
 * change to a bone, position, scale or flip therefore shows in the queries only after the next
 * update.
 */
#include "engine/anim/Skeleton.h"

#include <cmath>

namespace ink::anim {

Skeleton::Skeleton(SkeletonDataPtr data) : data_(std::move(data)) {
  skin_ = data_->findSkin(data_->defaultSkin);
  if (!skin_) skin_ = &data_->defaultSkinData();
  bones_.resize(data_->bones.size());
  for (size_t i = 0; i < bones_.size(); ++i) {
    // Bones and slots point straight into data_, whose lists must not be resized while this
    // skeleton lives.
    bones_[i].data = &data_->bones[i];
    bones_[i].parent = data_->bones[i].parent;
  }
  slots_.resize(data_->slots.size());
  for (size_t i = 0; i < slots_.size(); ++i) {
    slots_[i].data = &data_->slots[i];
    slots_[i].bone = data_->slots[i].bone;
  }
  // Must follow the skin choice and the data links above, since resolving the setup attachments
  // uses both.
  setToSetupPose();
  updateWorldTransform();
}

Bone* Skeleton::findBone(std::string_view name) {
  int i = data_->findBone(name);
  return i < 0 ? nullptr : &bones_[i];
}

Slot* Skeleton::findSlot(std::string_view name) {
  int i = data_->findSlot(name);
  return i < 0 ? nullptr : &slots_[i];
}

const Slot* Skeleton::findSlot(std::string_view name) const {
  int i = data_->findSlot(name);
  return i < 0 ? nullptr : &slots_[i];
}

void Skeleton::setToSetupPose() {
  setBonesToSetupPose();
  setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose() {
  for (Bone& b : bones_) {
    b.x = b.data->x;
    b.y = b.data->y;
    b.rotation = b.data->rotation;
    b.scaleX = b.data->scaleX;
    b.scaleY = b.data->scaleY;
  }
}

// Restores colour and attachment but leaves a slot's tint alone. A setup name found in neither
// skin leaves the slot empty.
void Skeleton::setSlotsToSetupPose() {
  for (size_t i = 0; i < slots_.size(); ++i) {
    Slot& s = slots_[i];
    s.color = s.data->color;
    s.attachment = s.data->attachment.empty() ? nullptr : resolveAttachment(static_cast<int>(i), s.data->attachment);
  }
}

AttachmentPtr Skeleton::resolveAttachment(int slot, std::string_view name) const {
  if (AttachmentPtr a = skin_->findShared(slot, name)) return a;
  return data_->defaultSkinData().findShared(slot, name);
}

// An unknown name changes nothing. Otherwise filled slots look up their attachment's name again
// under the new skin; one that neither skin knows stays as it was, and empty slots stay empty.
bool Skeleton::setSkin(std::string_view name) {
  const Skin* s = data_->findSkin(name);
  if (!s) return false;
  skin_ = s;
  for (size_t i = 0; i < slots_.size(); ++i) {
    Slot& slot = slots_[i];
    if (!slot.attachment) continue;
    if (AttachmentPtr a = resolveAttachment(static_cast<int>(i), slot.attachment->name)) slot.attachment = a;
  }
  return true;
}

// An empty name clears the slot and counts as success. An unknown slot or attachment returns false
// and leaves what was shown.
bool Skeleton::setAttachment(std::string_view slot, std::string_view attachmentName) {
  int i = data_->findSlot(slot);
  if (i < 0) return false;
  if (attachmentName.empty()) {
    slots_[i].attachment = nullptr;
    return true;
  }
  AttachmentPtr a = resolveAttachment(i, attachmentName);
  if (!a) return false;
  slots_[i].attachment = std::move(a);
  return true;
}

// Skips the skin lookup, so the attachment need not belong to a skin; null empties the slot. A
// later setSkin may still replace it if its name resolves there.
bool Skeleton::setSlotAttachment(std::string_view slot, AttachmentPtr attachment) {
  Slot* s = findSlot(slot);
  if (!s) return false;
  s->attachment = std::move(attachment);
  return true;
}

bool Skeleton::setSlotTint(std::string_view slot, Color tint) {
  Slot* s = findSlot(slot);
  if (!s) return false;
  s->tint = tint;
  return true;
}

Affine Skeleton::rootTransform() const { return Affine::trs(position, 0.0f, {flipX ? -scale : scale, scale}); }

void Skeleton::updateWorldTransform() {
  // While a ragdoll drives the figure, its sync writes the world transforms, and recomputing them
  // here would overwrite the physics pose.
  if (physicsDriven) return;
  const Affine root = rootTransform();
  for (Bone& b : bones_) {
    // Affine::trs, with the cosine and sine of an unchanged rotation kept from before.
    const float radians = b.rotation * kDegToRad;
    // Exact comparison is enough: the kept cosine and sine belong to precisely this angle, and any
    // change recomputes them.
    if (radians != b.trigRadians) {
      b.trigRadians = radians;
      b.trigCos = std::cos(radians);
      b.trigSin = std::sin(radians);
    }
    // For example, 90 degrees with scaleX 2 and scaleY 1 gives about (0, 2) for the x axis and
    // (-1, 0) for the y axis.
    const Affine local{
        b.trigCos * b.scaleX, b.trigSin * b.scaleX, -b.trigSin * b.scaleY, b.trigCos * b.scaleY, b.x, b.y};
    // A parent must come before its children in the list, or they would be placed by its transform
    // from the previous pass.
    b.world = (b.parent < 0 ? root : bones_[b.parent].world) * local;
  }
}

std::optional<Vec2> Skeleton::pointPosition(std::string_view name) const {
  int i = data_->findPoint(name);
  if (i < 0) return std::nullopt;
  const PointData& p = data_->points[i];
  return bones_[p.bone].world.apply(p.offset);
}

std::optional<float> Skeleton::pointRotation(std::string_view name) const {
  int i = data_->findPoint(name);
  if (i < 0) return std::nullopt;
  const PointData& p = data_->points[i];
  // Turning a direction rather than adding angles lets mirroring count: under flipX, a point at 0
  // degrees on an unrotated bone comes out facing half a turn round. The data is in degrees, the
  // result in radians.
  Vec2 dir = bones_[p.bone].world.applyVector({std::cos(p.rotation * kDegToRad), std::sin(p.rotation * kDegToRad)});
  return std::atan2(dir.y, dir.x);
}

}  // namespace ink::anim
