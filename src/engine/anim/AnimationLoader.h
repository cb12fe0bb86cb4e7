#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "engine/anim/SkeletonData.h"

namespace ink::anim {

// Reads the "animations" object into data.animations; bones, slots and skins must already be
// read. Throws json_read::LoadError with the element's path.
void readAnimations(const nlohmann::json& root, SkeletonData& data, const std::string& source);

}  // namespace ink::anim
