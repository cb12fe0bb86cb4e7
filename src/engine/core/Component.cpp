/*
 * Reaches the World through the owning object and tells it when the enabled flag changes.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace ink {

World& Component::world() const { return owner_->world(); }
ObjectId Component::objectId() const { return owner_->id(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && owner_ && !owner_->destroyed() && owner_->activeInHierarchy();
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before Awake or under an inactive object only the flag changes, and no hook is requested.
  if (!owner_ || !owner_->activeInHierarchy() || !awoken_) return;
  if (enabled)
    owner_->world().notifyEnable(*this);
  else
    owner_->world().notifyDisable(*this);
}

}  // namespace ink
