#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Renderer.h"

namespace ink {

// A thick line through points (beams, aim lines). Points are local to the object unless
// useWorldSpace.
class LineRenderer : public Renderer {
 public:
  std::vector<Vec2> points;
  float width = 0.1f;
  Color color = Color::white();
  Color endColor = Color::clear();  // alpha 0 = same as color
  bool useWorldSpace = false;
  void draw(Canvas& canvas, const Affine& model) override;
  const char* typeName() const override { return "LineRenderer"; }
};

// Leaves a fading ribbon behind its object (swing trails, thrown blades, fast dashes).
class TrailRenderer : public Renderer {
 public:
  float time = 0.25f;       // seconds a point lives
  float startWidth = 0.2f;  // world units at the head
  float endWidth = 0.0f;
  Color color = Color::white();
  float minDistance = 0.03f;  // world units between recorded points
  bool emitting = true;

  void LateUpdate() override;
  void OnEnable() override { clear(); }
  void clear() { points_.clear(); }
  size_t pointCount() const { return points_.size(); }
  void draw(Canvas& canvas, const Affine& model) override;
  const char* typeName() const override { return "TrailRenderer"; }

 private:
  struct Point {
    Vec2 pos;
    double born;
  };
  std::vector<Point> points_;
};

}  // namespace ink
