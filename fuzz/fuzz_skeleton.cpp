// Feeds arbitrary bytes to the skeleton-file reader. A document it accepts must then pose
// safely: every animation played through, mixed into the next, skins and points read, so a
// damaged figure that loads never reaches a null or out-of-range part at play time.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "SkeletonPlay.h"
#include "engine/anim/SkeletonLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  ink::anim::SkeletonLoadResult r = ink::anim::parseSkeleton(text, "fuzz.json");
  fuzz::check(static_cast<bool>(r.data) == r.error.empty());
  if (r.data) fuzz::playEveryAnimation(r.data);
  return 0;
}
