/*
 * Caches skeletons by name: a request is answered from the loaded map or the error map first, and
 * the file is read only when neither knows the name.
 */
#include "engine/anim/SkeletonLibrary.h"

#include "engine/anim/SkeletonLoader.h"
#include "engine/core/Log.h"

namespace ink::anim {

SkeletonLibrary::SkeletonLibrary(std::string root) : root_(std::move(root)) {}

SkeletonDataPtr SkeletonLibrary::get(const std::string& name) {
  if (auto it = loaded_.find(name); it != loaded_.end()) return it->second;
  if (errors_.count(name)) return nullptr;
  SkeletonLoadResult r = loadSkeletonFile(pathOf(name));
  if (!r) {
    logLine("skeleton: " + r.error);
    // Entries are not removed, so a file repaired during the run still gives nullptr.
    errors_[name] = r.error;
    return nullptr;
  }
  loaded_[name] = r.data;
  return r.data;
}

std::string SkeletonLibrary::error(const std::string& name) const {
  auto it = errors_.find(name);
  return it == errors_.end() ? std::string() : it->second;
}

}  // namespace ink::anim
