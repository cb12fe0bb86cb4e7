/*
 * Keeps one cache of loaded skeletons and another of load errors, so a name is read from disk once
 * whether that succeeds or fails. Failed names are answered with one shared, empty skeleton.
 */
#include "engine/anim/SkeletonLibrary.h"

#include "engine/anim/SkeletonLoader.h"
#include "engine/core/Log.h"

namespace ink::anim {

SkeletonLibrary::SkeletonLibrary(std::string root) : root_(std::move(root)) {}

SkeletonDataPtr SkeletonLibrary::get(const std::string& name) {
  if (auto it = loaded_.find(name); it != loaded_.end()) return it->second;
  if (auto it = errors_.find(name); it != errors_.end()) {
    // A name may be required after it has already failed, so the cached error is checked too; the
    // first fatal error stays.
    if (required_.count(name) && fatal_.empty()) fatal_ = it->second;
    return standIn();
  }
  SkeletonLoadResult r = loadSkeletonFile(pathOf(name));
  if (!r) {
    logLine("skeleton: " + r.error + "; drawn as nothing");
    errors_[name] = r.error;
    if (required_.count(name) && fatal_.empty()) fatal_ = r.error;
    return standIn();
  }
  loaded_[name] = r.data;
  return r.data;
}

SkeletonDataPtr SkeletonLibrary::standIn() {
  static const SkeletonDataPtr data = [] {
    auto d = std::make_shared<SkeletonData>();
    d->name = "(stand-in)";
    d->source = "(stand-in)";
    d->bones.push_back(BoneData{});
    d->bones.back().name = "root";
    // SkeletonData::defaultSkinData takes skins.front(), so even this skeleton needs one skin.
    d->skins.emplace_back();
    d->skins.back().name = "default";
    return SkeletonDataPtr(std::move(d));
  }();
  return data;
}

std::string SkeletonLibrary::error(const std::string& name) const {
  auto it = errors_.find(name);
  return it == errors_.end() ? std::string() : it->second;
}

}  // namespace ink::anim
