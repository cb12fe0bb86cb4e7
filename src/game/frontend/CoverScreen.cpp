/*
 * Resizes a backdrop from its fixed artSize on each call, so repeated calls do not add up.
 */
#include "game/frontend/CoverScreen.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SpriteRenderer.h"

namespace game {

void CoverScreen::apply() {
  const ink::Camera* cam = world().service<ink::Camera>();
  auto* sr = gameObject().GetComponent<ink::SpriteRenderer>();
  if (!sr || artSize.x <= 0 || artSize.y <= 0) return;
  float viewH = cam ? cam->halfHeight * 2.0f : 10.0f;
  float viewW = cam ? cam->worldWidth() : viewH * 16.0f / 9.0f;
  // The larger ratio wins: a 12 by 9 view takes 1.25, giving 16 by 9 with the sides cropped.
  float k = std::max(viewW / artSize.x, viewH / artSize.y);
  sr->size = {artSize.x * k, artSize.y * k};
}

}  // namespace game
