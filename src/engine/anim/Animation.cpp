/*
 * Samples keyframe timelines: the samplers find the key in force at a time and blend from it to
 * the next key, eased by the earlier key's curve. Lookups rely on keys being sorted by ascending
 * time, and among equal times the last key wins. An empty value timeline leaves the caller's
 * output untouched, while an empty colour timeline gives white.
 */
#include "engine/anim/Animation.h"

#include <algorithm>

namespace ink::anim {
namespace {

// Index of the last key with key.time <= time, or -1.
template <class K>
int keyBefore(const std::vector<K>& keys, float time) {
  auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const K& k) { return t < k.time; });
  return static_cast<int>(it - keys.begin()) - 1;
}

// keyBefore, resumed from the last answer: the same index, found by stepping forward.
template <class K>
int keyBeforeFrom(const std::vector<K>& keys, float time, int& hint) {
  const int n = static_cast<int>(keys.size());
  int i = hint;
  // A hint past the end, or on a key later than the time, can't be stepped forward from, so it
  // triggers a full search. With keys at 0, 1 and 2, hint 0 and time 1.5 takes one step to 1.
  if (i < -1 || i >= n || (i >= 0 && keys[i].time > time)) {
    i = keyBefore(keys, time);
  } else {
    while (i + 1 < n && keys[i + 1].time <= time) ++i;
  }
  hint = i;
  return i;
}

template <class K>
float segmentFraction(const K& a, const K& b, float time) {
  float span = b.time - a.time;
  if (span <= 0.0f) return 1.0f;
  return a.curve.apply(std::clamp((time - a.time) / span, 0.0f, 1.0f));
}

void sampleAt(const std::vector<ValueKey>& keys, int i, float time, float out[2]) {
  if (i < 0) i = 0;
  const ValueKey& a = keys[i];
  // A time before the first key arrives as index -1, becomes 0 and stops here, as does the last
  // key, which has no next.
  if (i + 1 >= static_cast<int>(keys.size()) || time <= a.time) {
    out[0] = a.v[0];
    out[1] = a.v[1];
    return;
  }
  const ValueKey& b = keys[i + 1];
  float f = segmentFraction(a, b, time);
  out[0] = a.v[0] + (b.v[0] - a.v[0]) * f;
  out[1] = a.v[1] + (b.v[1] - a.v[1]) * f;
}

}  // namespace

void sampleValue(const std::vector<ValueKey>& keys, float time, float out[2]) {
  if (keys.empty()) return;
  sampleAt(keys, keyBefore(keys, time), time, out);
}

void sampleValue(const std::vector<ValueKey>& keys, float time, float out[2], int& hint) {
  if (keys.empty()) return;
  sampleAt(keys, keyBeforeFrom(keys, time, hint), time, out);
}

Color sampleColor(const std::vector<ColorKey>& keys, float time) {
  if (keys.empty()) return Color::white();
  int i = std::max(keyBefore(keys, time), 0);
  const ColorKey& a = keys[i];
  if (i + 1 >= static_cast<int>(keys.size()) || time <= a.time) return a.color;
  return lerpColor(a.color, keys[i + 1].color, segmentFraction(a, keys[i + 1], time));
}

int attachmentKeyAt(const std::vector<AttachmentKey>& keys, float time) { return keyBefore(keys, time); }

}  // namespace ink::anim
