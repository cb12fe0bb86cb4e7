#include "engine/scene/LineRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Canvas.h"

namespace ink {

void LineRenderer::draw(Canvas& canvas, const Affine& model) {
  if (points.size() < 2 || color.a <= 0) return;
  std::vector<Vec2> pts;
  pts.reserve(points.size());
  const Affine m = useWorldSpace ? Affine::identity() : model;
  for (Vec2 p : points) pts.push_back(m.apply(p));
  float w = width * m.uniformScale();
  if (endColor.a <= 0 || endColor == color) {
    canvas.polyline(pts, w, color);
    return;
  }
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    float t = static_cast<float>(i) / static_cast<float>(pts.size() - 1);
    canvas.line(pts[i], pts[i + 1], w, lerpColor(color, endColor, t));
  }
}

void TrailRenderer::LateUpdate() {
  double now = world().time().time;
  std::erase_if(points_, [&](const Point& p) { return now - p.born > time; });
  if (!emitting) return;
  Vec2 here = gameObject().position().xy();
  if (points_.empty() || distance(points_.back().pos, here) >= minDistance) points_.push_back({here, now});
}

void TrailRenderer::draw(Canvas& canvas, const Affine&) {
  if (points_.size() < 2) return;
  double now = world().time().time;
  // Quads between consecutive points, narrowing and fading with age.
  for (size_t i = 0; i + 1 < points_.size(); ++i) {
    float age = static_cast<float>((now - points_[i].born) / time);
    float f = 1.0f - std::min(1.0f, std::max(0.0f, age));
    float w = endWidth + (startWidth - endWidth) * f;
    if (w <= 0.001f) continue;
    Color c = color.withAlpha(color.a * f);
    canvas.line(points_[i].pos, points_[i + 1].pos, w, c);
  }
}

}  // namespace ink
