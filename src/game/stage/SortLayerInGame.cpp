/*
 * Copies one layer name and order at Start to whichever line and trail renderers the object has; a
 * missing one is skipped.
 */
#include "game/stage/SortLayerInGame.h"

#include "engine/core/GameObject.h"
#include "engine/scene/LineRenderer.h"

namespace game {

void SortLayerInGame::Start() {
  if (auto* line = gameObject().GetComponent<ink::LineRenderer>()) {
    line->sortingLayer = _name;
    line->orderInLayer = index;
  }
  if (auto* trail = gameObject().GetComponent<ink::TrailRenderer>()) {
    trail->sortingLayer = _name;
    trail->orderInLayer = index;
  }
}

}  // namespace game
