#pragma once
#include <string>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/math/Color.h"

namespace ink::anim {

// One key of a rotate (v[0] degrees), translate (units) or scale timeline.
struct ValueKey {
  float time = 0.0f;  // seconds
  float v[2] = {0, 0};
  Curve curve;  // from this key to the next
};

struct ColorKey {
  float time = 0.0f;  // seconds
  Color color;
  Curve curve;
};

struct AttachmentKey {
  float time = 0.0f;  // seconds
  std::string name;   // empty together with `none`
  bool none = false;  // true: the slot shows nothing from this key on
};

struct EventKey {
  float time = 0.0f;  // seconds from the animation's start
  std::string name;
};

struct BoneTimeline {
  int bone = -1;
  std::vector<ValueKey> rotate, translate, scale;
};

struct SlotTimeline {
  int slot = -1;
  std::vector<ColorKey> color;
  std::vector<AttachmentKey> attachment;
};

struct Animation {
  std::string name;
  float duration = 0.0f;  // seconds
  std::vector<BoneTimeline> bones;
  std::vector<SlotTimeline> slots;
  std::vector<EventKey> events;  // sorted by time (stable for equal times)
};

// Sampling. Before the first key the first value holds, after the last key the last value.
void sampleValue(const std::vector<ValueKey>& keys, float time, float out[2]);
// The same, with the key search resumed from `hint` (the key found last time, -1 at first) and
// the found key written back: forward play moves on a key at most per sample instead of
// searching the whole timeline; a time before the hint (a loop's wrap) searches afresh.
void sampleValue(const std::vector<ValueKey>& keys, float time, float out[2], int& hint);
Color sampleColor(const std::vector<ColorKey>& keys, float time);
// Index of the attachment key in force at `time`, or -1 before the first key.
int attachmentKeyAt(const std::vector<AttachmentKey>& keys, float time);

}  // namespace ink::anim
