#pragma once
#include <string>
#include <string_view>

#include "engine/anim/SkeletonData.h"

namespace ink::anim {

// Either the loaded data or a message naming the file and the element at fault, e.g.
// `enemy/3.json: bones[4] "leg": parent "hipp" is not an earlier bone`.
struct SkeletonLoadResult {
  SkeletonDataPtr data;
  std::string error;
  explicit operator bool() const { return data != nullptr; }
};

SkeletonLoadResult loadSkeletonFile(const std::string& path);
// `source` names the text in messages (usually its file path).
SkeletonLoadResult parseSkeleton(std::string_view jsonText, std::string_view source);

}  // namespace ink::anim
