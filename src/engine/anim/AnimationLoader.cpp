/*
 * Builds Animation records from the JSON root and appends them to the skeleton data. For each
 * entry the bone, slot and event readers run in turn, resolve bone and slot names to indexes and
 * raise a shared lastTime, which then sets or checks the duration. The readers extend the path
 * text they are given, so an error names the element it came from. An animation is appended only
 * once it has been read in full, so a failure leaves just the ones before it.
 */
#include "engine/anim/AnimationLoader.h"

#include <algorithm>

#include "engine/anim/JsonReader.h"

namespace ink::anim {
namespace {

using namespace json_read;

std::string keyWhere(const std::string& where, const char* timeline, size_t i) {
  return where + " " + timeline + "[" + std::to_string(i) + "]";
}

// Reads the key's time and checks the order; returns the time.
float keyTime(const Json& k, float previous, bool first, const std::string& where) {
  requireObject(k, where);
  if (!member(k, "time")) fail(where, "missing \"time\"");
  float t = number(k, "time", 0, where);
  if (t < 0) fail(where, "time must not be negative");
  // Equal times pass: 0, 0.5, 0.5 is accepted and makes a jump at 0.5, while 0.5, 0.4 fails. The
  // samplers search by time and need this order.
  if (!first && t < previous)
    fail(where, "time " + std::to_string(t) + " is before the previous key (" + std::to_string(previous) + ")");
  return t;
}

// Rotate: v[0] = angle. Translate: x, y (scaled). Scale: x, y (default 1).
std::vector<ValueKey> readValueKeys(const Json& arr, const char* timeline, const std::string& where, float fileScale,
                                    float& lastTime) {
  requireArray(arr, where + " " + timeline);
  std::vector<ValueKey> keys;
  std::string tl = timeline;
  for (size_t i = 0; i < arr.size(); ++i) {
    std::string kw = keyWhere(where, timeline, i);
    ValueKey k;
    k.time = keyTime(arr[i], keys.empty() ? 0 : keys.back().time, keys.empty(), kw);
    // Values are relative to the setup pose, so a missing field means no change: 0 for angle and
    // offset, 1 for scale. Only offsets are lengths and take the file's scale, so x 50 at scale
    // 0.01 becomes 0.5.
    if (tl == "rotate") {
      k.v[0] = number(arr[i], "angle", 0, kw);
    } else if (tl == "translate") {
      k.v[0] = number(arr[i], "x", 0, kw) * fileScale;
      k.v[1] = number(arr[i], "y", 0, kw) * fileScale;
    } else {
      k.v[0] = number(arr[i], "x", 1, kw);
      k.v[1] = number(arr[i], "y", 1, kw);
    }
    k.curve = curve(arr[i], kw);
    lastTime = std::max(lastTime, k.time);
    keys.push_back(k);
  }
  return keys;
}

void readBoneTimelines(const Json& anim, Animation& a, const SkeletonData& d, const std::string& where,
                       float& lastTime) {
  const Json* bones = member(anim, "bones");
  if (!bones) return;
  requireObject(*bones, where + " bones");
  for (const auto& [boneName, tl] : bones->items()) {
    std::string bw = where + " bones " + inQuotes(boneName);
    BoneTimeline bt;
    bt.bone = d.findBone(boneName);
    if (bt.bone < 0) fail(bw, "bone does not exist");
    requireObject(tl, bw);
    // Kind names are matched exactly and an unknown one fails, so a misspelt timeline can't be
    // dropped silently.
    for (const auto& [kind, keys] : tl.items()) {
      if (kind == "rotate")
        bt.rotate = readValueKeys(keys, "rotate", bw, d.scale, lastTime);
      else if (kind == "translate")
        bt.translate = readValueKeys(keys, "translate", bw, d.scale, lastTime);
      else if (kind == "scale")
        bt.scale = readValueKeys(keys, "scale", bw, d.scale, lastTime);
      else
        fail(bw, "unknown timeline " + inQuotes(kind) + " (rotate, translate or scale)");
    }
    // An empty bone object still adds an entry; its three empty timelines count as not keyed when
    // posing.
    a.bones.push_back(std::move(bt));
  }
}

void readSlotTimelines(const Json& anim, Animation& a, const SkeletonData& d, const std::string& where,
                       float& lastTime) {
  const Json* slots = member(anim, "slots");
  if (!slots) return;
  requireObject(*slots, where + " slots");
  for (const auto& [slotName, tl] : slots->items()) {
    std::string sw = where + " slots " + inQuotes(slotName);
    SlotTimeline st;
    st.slot = d.findSlot(slotName);
    if (st.slot < 0) fail(sw, "slot does not exist");
    requireObject(tl, sw);
    for (const auto& [kind, keys] : tl.items()) {
      requireArray(keys, sw + " " + kind);
      if (kind == "color") {
        for (size_t i = 0; i < keys.size(); ++i) {
          std::string kw = keyWhere(sw, "color", i);
          ColorKey k;
          k.time = keyTime(keys[i], st.color.empty() ? 0 : st.color.back().time, st.color.empty(), kw);
          if (!member(keys[i], "color")) fail(kw, "missing \"color\"");
          k.color = color(keys[i], "color", Color::white(), kw);
          k.curve = curve(keys[i], kw);
          lastTime = std::max(lastTime, k.time);
          st.color.push_back(k);
        }
      } else if (kind == "attachment") {
        for (size_t i = 0; i < keys.size(); ++i) {
          std::string kw = keyWhere(sw, "attachment", i);
          AttachmentKey k;
          k.time = keyTime(keys[i], st.attachment.empty() ? 0 : st.attachment.back().time, st.attachment.empty(), kw);
          // The name has to be present even to show nothing, which is written as null, so a
          // forgotten name isn't taken for an empty slot.
          const Json* n = member(keys[i], "name");
          if (!n) fail(kw, "missing \"name\" (an attachment name or null)");
          if (n->is_null()) {
            k.none = true;
          } else {
            k.name = text(keys[i], "name", "", kw);
            // One skin having this attachment for the slot is enough; the others may lack it. Once
            // it is found, the remaining skins are not searched.
            bool found = false;
            for (const Skin& s : d.skins) found = found || s.find(st.slot, k.name);
            if (!found) fail(kw, "attachment " + inQuotes(k.name) + " is in no skin for this slot");
          }
          lastTime = std::max(lastTime, k.time);
          st.attachment.push_back(std::move(k));
        }
      } else {
        fail(sw, "unknown timeline " + inQuotes(kind) + " (color or attachment)");
      }
    }
    a.slots.push_back(std::move(st));
  }
}

void readEvents(const Json& anim, Animation& a, const std::string& where, float& lastTime) {
  const Json* events = member(anim, "events");
  if (!events) return;
  requireArray(*events, where + " events");
  for (size_t i = 0; i < events->size(); ++i) {
    std::string ew = keyWhere(where, "events", i);
    const Json& e = (*events)[i];
    requireObject(e, ew);
    EventKey k;
    k.name = requiredText(e, "name", ew);
    if (!member(e, "time")) fail(ew, "missing \"time\"");
    k.time = number(e, "time", 0, ew);
    if (k.time < 0) fail(ew, "time must not be negative");
    lastTime = std::max(lastTime, k.time);
    a.events.push_back(std::move(k));
  }
  // Unlike keys, events may stand in any order in the file. The animator walks them front to back
  // and reports as it goes, so they have to be ascending by then; events at the same time keep
  // their file order.
  std::stable_sort(a.events.begin(), a.events.end(),
                   [](const EventKey& x, const EventKey& y) { return x.time < y.time; });
}

}  // namespace

void readAnimations(const Json& root, SkeletonData& d, const std::string& src) {
  const Json* anims = member(root, "animations");
  if (!anims) return;
  requireObject(*anims, src + ": animations");
  for (const auto& [name, anim] : anims->items()) {
    std::string where = src + ": animations " + inQuotes(name);
    requireObject(anim, where);
    Animation a;
    a.name = name;
    float lastTime = 0;
    readBoneTimelines(anim, a, d, where, lastTime);
    readSlotTimelines(anim, a, d, where, lastTime);
    readEvents(anim, a, where, lastTime);
    // A declared duration may exceed the last key, which holds the final pose: a last key at 0.8
    // and duration 1 give 0.2 seconds of hold. A shorter one is refused, since play wraps or stops
    // at the duration and would not reach the later keys. Without it the last key or event sets
    // the end, and an animation with neither gets 0.
    if (member(anim, "duration")) {
      a.duration = number(anim, "duration", 0, where);
      if (a.duration < lastTime)
        fail(where, "duration " + std::to_string(a.duration) + " is shorter than its last key or event (" +
                        std::to_string(lastTime) + ")");
    } else {
      a.duration = lastTime;
    }
    d.animations.push_back(std::move(a));
  }
}

}  // namespace ink::anim
