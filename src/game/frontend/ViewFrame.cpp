/*
 * Fits a LineRenderer's rounded loop to the camera's view, or to a 12.8 by 7.2 view when there is
 * no camera, and leaves the old points alone when the inset leaves no room.
 */
#include "game/frontend/ViewFrame.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/Camera.h"
#include "engine/scene/LineRenderer.h"

namespace game {

void ViewFrame::apply() {
  auto* line = gameObject().GetComponent<ink::LineRenderer>();
  if (!line) return;
  const ink::Camera* cam = world().service<ink::Camera>();
  const float viewH = cam ? cam->halfHeight * 2.0f : 7.2f;
  const float viewW = cam ? cam->worldWidth() : viewH * 16.0f / 9.0f;
  const float hx = viewW * 0.5f - inset, hy = viewH * 0.5f - inset;
  if (hx <= 0 || hy <= 0) return;
  // The cap stops neighbouring arcs from crossing: with hx 6.3 and hy 3.5, a radius of 5 becomes
  // 3.5.
  const float r = std::clamp(radius, 0.0f, std::min(hx, hy));
  ink::Vec3 p = gameObject().position();
  if (cam) gameObject().setPosition({cam->position.x, cam->position.y, p.z});
  // Corner centres counter-clockwise from the top right, each arc a quarter turn.
  const ink::Vec2 centres[4] = {{hx - r, hy - r}, {-hx + r, hy - r}, {-hx + r, -hy + r}, {hx - r, -hy + r}};
  constexpr int kSteps = 8;  // segments a corner: smooth at the map's radius on any phone
  line->points.clear();
  for (int c = 0; c < 4; ++c) {
    for (int s = 0; s <= kSteps; ++s) {
      const float a = (static_cast<float>(c) + static_cast<float>(s) / kSteps) * 1.5707963f;
      line->points.push_back({centres[c].x + r * std::cos(a), centres[c].y + r * std::sin(a)});
    }
  }
  // Four corners of nine points make 36; this 37th, a copy of the first, draws the right-hand
  // side.
  line->points.push_back(line->points.front());
}

}  // namespace game
