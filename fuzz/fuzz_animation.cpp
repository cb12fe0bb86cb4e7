// Feeds arbitrary bytes as the "animations" section of a small valid skeleton, so the fuzzer
// spends its time on timelines, curves, events and attachment keys rather than on the bones.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "SkeletonPlay.h"
#include "engine/anim/SkeletonLoader.h"

namespace {

constexpr const char* kBody = R"({
  "skeleton": {"name": "fuzz", "scale": 1},
  "bones": [{"name": "root"}, {"name": "hip", "parent": "root", "length": 0.5},
            {"name": "arm", "parent": "hip", "length": 0.4, "rotation": 30}],
  "slots": [{"name": "body", "bone": "hip", "attachment": "torso"},
            {"name": "hand", "bone": "arm", "attachment": "fist"}],
  "skins": {"default": {"body": {"torso": {"type": "limb"}, "alt": {"type": "circle", "radius": 0.2}},
                        "hand": {"fist": {"type": "circle", "radius": 0.1}}}},
  "points": [{"name": "attack", "bone": "arm", "x": 0.4}],
  "animations": )";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text = kBody;
  text.append(reinterpret_cast<const char*>(data), size);
  text += "}";
  ink::anim::SkeletonLoadResult r = ink::anim::parseSkeleton(text, "fuzz.json");
  fuzz::check(static_cast<bool>(r.data) == r.error.empty());
  if (r.data) fuzz::playEveryAnimation(r.data);
  return 0;
}
