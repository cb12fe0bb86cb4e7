#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/math/Vec2.h"

namespace ink {

class GameObject;
class World;

// Object templates by resource name ("Enemy/12", "Player/4", "BG/3", "systemLose"). The game
// registers a builder per name; the builder fills in a fresh root object.
class Templates {
 public:
  using Builder = std::function<void(GameObject& root)>;

  explicit Templates(World& world) : world_(world) {}

  void add(const std::string& name, Builder builder);
  bool has(const std::string& name) const { return builders_.count(name) != 0; }
  std::vector<std::string> names() const;

  // Builds the template at a world position and z rotation (degrees), under parent if given.
  // Every component is awake only once the whole object exists. Unknown names are logged
  // and give nullptr.
  GameObject* instantiate(const std::string& name, Vec3 position = {}, float rotation = 0.0f,
                          GameObject* parent = nullptr);
  // For a template name wired on a behaviour: "" (none wired) gives nullptr quietly; an unknown
  // name gives nullptr and is logged the first time it is asked for, so a misspelled template
  // says so once instead of every frame, or never.
  bool knows(const std::string& name);
  GameObject* tryInstantiate(const std::string& name, Vec3 position = {}, float rotation = 0.0f,
                             GameObject* parent = nullptr);

 private:
  World& world_;
  std::map<std::string, Builder> builders_;
  std::set<std::string> reported_;  // unknown names already logged
};

// tryInstantiate through the world's templates; nullptr when the world has none.
GameObject* tryInstantiate(World& world, const std::string& name, Vec3 position = {}, float rotation = 0.0f,
                           GameObject* parent = nullptr);

}  // namespace ink
