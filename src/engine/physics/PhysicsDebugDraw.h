#pragma once
#include "engine/math/Color.h"

namespace ink {

class Canvas;
class PhysicsWorld;

// Colours and widths of the physics overlay.
struct PhysicsDebugStyle {
  float lineWidth = 0.04f;                      // world units; default 0.04
  Color staticColor = Color::hex(0x9aa0a6);     // grey
  Color dynamicColor = Color::hex(0x34c759);    // green
  Color kinematicColor = Color::hex(0x3d8bff);  // blue
  Color sensorColor = Color::hex(0xffcc00);     // yellow, any body type
  Color contactColor = Color::hex(0xff3b30);    // red dots where solids touch
  float contactRadius = 0.06f;                  // world units; default 0.06
  bool drawContacts = true;                     // default on
};

// Draws every enabled Box2D body's shapes (ragdoll bones in their own world included) in world units onto a
// canvas whose view is already the camera's: outlines by body type, triggers in their own
// colour, a radius line on circles to show their turn, and the touching contact points.
class PhysicsDebugDraw {
 public:
  static void draw(const PhysicsWorld& physics, Canvas& canvas, const PhysicsDebugStyle& style = {});
};

}  // namespace ink
