/*
 * Keeps one builder per template name and turns a name into a finished object. The root is created
 * inside a build bracket, the builder fills it and the transform is set, so components already see
 * their place when closing the outermost bracket wakes them. The try variants put a name check in
 * front, which remembers the unknown names it has logged.
 */
#include "engine/core/Templates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace ink {

void Templates::add(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }

std::vector<std::string> Templates::names() const {
  std::vector<std::string> out;
  for (auto& [n, b] : builders_) out.push_back(n);
  return out;
}

GameObject* Templates::instantiate(const std::string& name, Vec3 position, float rotation, GameObject* parent) {
  auto it = builders_.find(name);
  if (it == builders_.end()) {
    logLine("Template '" + name + "' is not known");
    return nullptr;
  }
  world_.beginBuild();
  GameObject& root = world_.create(name, parent);
  root.setTemplateName(name);
  it->second(root);
  root.setPosition(position);
  root.setRotation(rotation);
  // The id is taken before endBuild because Awake code run there may remove the object; the lookup
  // then gives nullptr, not a dangling reference.
  ObjectId id = root.id();
  world_.endBuild();
  return world_.get(id);
}

bool Templates::knows(const std::string& name) {
  if (name.empty()) return false;
  if (has(name)) return true;
  if (reported_.insert(name).second) logLine("Template '" + name + "' is not known");
  return false;
}

GameObject* Templates::tryInstantiate(const std::string& name, Vec3 position, float rotation, GameObject* parent) {
  return knows(name) ? instantiate(name, position, rotation, parent) : nullptr;
}

GameObject* tryInstantiate(World& world, const std::string& name, Vec3 position, float rotation, GameObject* parent) {
  Templates* templates = world.service<Templates>();
  return templates ? templates->tryInstantiate(name, position, rotation, parent) : nullptr;
}

}  // namespace ink
