#pragma once
// Turns filled shapes given in output pixels into triangles with a one-pixel feathered edge:
// the solid part is inset by half a pixel and an outer ring fades to alpha 0 over one pixel.
// That gives smooth edges on any backend, including the software renderer that has no MSAA.
#include <span>
#include <vector>

#include "engine/render/GeometryBuffer.h"
#include "engine/render/PolygonTriangulator.h"

namespace ink {

class ShapeTessellator {
 public:
  // Largest gap in pixels allowed between a true arc and its polygon.
  static constexpr float kTolerancePx = 0.3f;
  static int circleSegments(float radiusPx);
  static int arcSegments(float radiusPx, float radians);

  void circle(GeometryBuffer& out, Vec2 center, float radius, Rgba8 color);
  // Band of the given width centred on the circle of the given radius.
  void ring(GeometryBuffer& out, Vec2 center, float radius, float width, Rgba8 color);
  // Thick line with round caps (open) and round joins.
  void stroke(GeometryBuffer& out, std::span<const Vec2> points, float width, Rgba8 color, bool closed);
  // The same with a width and colour per point (one entry: the same for all), blended along
  // the segments; no caps at inner points, so translucent trails show no beads there.
  void stroke(GeometryBuffer& out, std::span<const Vec2> points, std::span<const float> widths,
              std::span<const Rgba8> colors, bool closed);
  // colors has one entry (flat) or one per point (gradient).
  void polygon(GeometryBuffer& out, std::span<const Vec2> points, std::span<const Rgba8> colors);

 private:
  struct Feather {
    float in, out, alpha;  // solid half-extent, faded half-extent (pixels), coverage scale
  };
  static Feather feather(float halfExtent);
  struct Section {
    int outerL, innerL, innerR, outerR;
  };
  Section section(GeometryBuffer& out, Vec2 p, Vec2 n, const Feather& f, Rgba8 c) const;
  void connect(GeometryBuffer& out, const Section& a, const Section& b) const;
  // Half-disc cap from the section's left side round to its right side (or the reverse).
  void cap(GeometryBuffer& out, Vec2 p, Vec2 fromNormal, int fromInner, int fromOuter, int toInner, int toOuter,
           const Feather& f, Rgba8 c);
  // Sections turning from normal a to normal b around p; returns the last one (and the first
  // through firstOut).
  Section join(GeometryBuffer& out, Vec2 p, Vec2 a, Vec2 b, const Feather& f, Rgba8 c, const Section* previous,
               Section* firstOut = nullptr);

  std::vector<Vec2> points_;
  std::vector<Rgba8> colors_;
  std::vector<Feather> feathers_;
  std::vector<int> triangles_;
  PolygonTriangulator triangulator_;
};

}  // namespace ink
