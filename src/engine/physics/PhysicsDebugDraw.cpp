/*
 * Draws the shapes of both Box2D worlds, the main one and the ragdolls', as lines on a canvas,
 * followed by optional contact dots. Shapes are stored in body space, so each point goes through
 * its body's transform before it reaches the canvas. The code only reads the worlds and keeps
 * nothing between calls, and both worlds' contacts are drawn after all the outlines.
 */
#include "engine/physics/PhysicsDebugDraw.h"

#include <box2d/box2d.h>

#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Canvas.h"

namespace ink {

namespace {

Vec2 toVec(b2Vec2 v) { return {v.x, v.y}; }

// The sensor test comes before the body type, so a trigger on a dynamic body gets the sensor
// colour, not the dynamic one.
Color colourOf(const b2Fixture* f, const PhysicsDebugStyle& s) {
  if (f->IsSensor()) return s.sensorColor;
  switch (f->GetBody()->GetType()) {
    case b2_dynamicBody:
      return s.dynamicColor;
    case b2_kinematicBody:
      return s.kinematicColor;
    default:
      return s.staticColor;
  }
}

void drawWorldBodies(const b2World& world, Canvas& canvas, const PhysicsDebugStyle& style, bool skipStatic) {
  std::vector<Vec2> points;
  for (const b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
    if (!body->IsEnabled() || (skipStatic && body->GetType() == b2_staticBody)) continue;
    const b2Transform& xf = body->GetTransform();
    for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
      Color c = colourOf(f, style);
      const b2Shape* shape = f->GetShape();
      if (shape->GetType() == b2Shape::e_circle) {
        auto* circle = static_cast<const b2CircleShape*>(shape);
        Vec2 centre = toVec(b2Mul(xf, circle->m_p));
        canvas.ring(centre, circle->m_radius, style.lineWidth, c);
        // The rim point is offset along the body's own x axis and then transformed, so the spoke
        // turns with the body: radius 0.5 centred on a body at (2, 1) turned 90 degrees ends at
        // (2, 1.5).
        Vec2 rim = toVec(b2Mul(xf, circle->m_p + b2Vec2(circle->m_radius, 0.0f)));
        canvas.line(centre, rim, style.lineWidth, c);
      } else if (shape->GetType() == b2Shape::e_polygon) {
        auto* poly = static_cast<const b2PolygonShape*>(shape);
        points.clear();
        for (int i = 0; i < poly->m_count; ++i) points.push_back(toVec(b2Mul(xf, poly->m_vertices[i])));
        canvas.polyline(points, style.lineWidth, c, true);
      } else if (shape->GetType() == b2Shape::e_edge) {
        auto* edge = static_cast<const b2EdgeShape*>(shape);
        canvas.line(toVec(b2Mul(xf, edge->m_vertex1)), toVec(b2Mul(xf, edge->m_vertex2)), style.lineWidth, c);
      }
    }
  }
}

void drawWorldContacts(const b2World& world, Canvas& canvas, const PhysicsDebugStyle& style) {
  for (const b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
    if (!contact->IsTouching() || contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()) continue;
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    // GetWorldManifold fills in only the first pointCount entries of wm.points, so the loop must
    // stop there.
    for (int i = 0; i < contact->GetManifold()->pointCount; ++i)
      canvas.circle(toVec(wm.points[i]), style.contactRadius, style.contactColor);
  }
}

}  // namespace

void PhysicsDebugDraw::draw(const PhysicsWorld& physics, Canvas& canvas, const PhysicsDebugStyle& style) {
  drawWorldBodies(physics.box2d(), canvas, style, false);
  drawWorldBodies(physics.ragdollWorld(), canvas, style, true);  // its static bodies copy the ones above
  if (!style.drawContacts) return;
  drawWorldContacts(physics.box2d(), canvas, style);
  drawWorldContacts(physics.ragdollWorld(), canvas, style);
}

}  // namespace ink
