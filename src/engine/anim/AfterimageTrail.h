#pragma once
#include <vector>

#include "engine/anim/Skeleton.h"

namespace ink {
class Canvas;
}

namespace ink::anim {

struct AfterimageDef {
  int count = 6;                          // snapshots kept at most
  float interval = 0.035f;                // seconds of game time between snapshots
  float lifetime = 0.21f;                 // seconds a snapshot stays before it has faded out
  float startAlpha = 0.45f;               // alpha of a fresh snapshot (times the skeleton alpha)
  Color color{0.45f, 0.5f, 0.65f, 1.0f};  // multiplies the snapshot's colours
};

// Recent poses of a skeleton drawn behind it, fading with age (the slide's ghost trail).
// Snapshots are kept in world space, so a moving figure leaves them behind.
class AfterimageTrail {
 public:
  explicit AfterimageTrail(AfterimageDef def = {}) : def_(def) {}

  // Switching off drops every snapshot at once.
  void setEnabled(bool on);
  bool enabled() const { return enabled_; }

  // Ages snapshots and takes a new one every `interval`. skeletonToWorld places the skeleton's
  // bone transforms in the world (identity when they already are).
  void update(float dt, const Skeleton& skeleton, const Affine& skeletonToWorld = {});
  // Oldest first; worldToCanvas maps world space to the canvas' current space.
  void draw(Canvas& canvas, const Skeleton& skeleton, const Affine& worldToCanvas = {}) const;

  int size() const { return static_cast<int>(live_); }
  const AfterimageDef& def() const { return def_; }
  // Alpha a snapshot of this age is drawn with (before the skeleton alpha).
  float alphaAt(float age) const;

 private:
  struct Snapshot {
    float age = 0.0f;
    std::vector<Affine> bones;
    std::vector<AttachmentPtr> attachments;
    std::vector<Color> colors;
  };
  void capture(const Skeleton& skeleton, const Affine& toWorld);

  AfterimageDef def_;
  bool enabled_ = false;
  float sinceCapture_ = 0.0f;
  std::vector<Snapshot> ring_;  // ring buffer, newest at head_
  size_t head_ = 0, live_ = 0;
};

}  // namespace ink::anim
