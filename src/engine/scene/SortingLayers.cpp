#include "engine/scene/SortingLayers.h"

namespace ink {

// A game names its own layers between these (set()); these are what any scene can count on.
SortingLayers::SortingLayers() : names_{"Background", "Default", "Foreground", "UI", "Overlay"} {}

int SortingLayers::index(const std::string& name) const {
  for (size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == name) return static_cast<int>(i);
  for (size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == "Default") return static_cast<int>(i);
  // Without a "Default" layer, unknown names go to the back.
  return 0;
}

}  // namespace ink
