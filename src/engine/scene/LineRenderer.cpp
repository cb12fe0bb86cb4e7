#include "engine/scene/LineRenderer.h"

#include <algorithm>
#include <vector>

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
  // One outline with a colour per point: segments drawn apart would darken at every joint.
  std::vector<Color> colors;
  colors.reserve(pts.size());
  for (size_t i = 0; i < pts.size(); ++i)
    colors.push_back(lerpColor(color, endColor, static_cast<float>(i) / static_cast<float>(pts.size() - 1)));
  const float widths[1] = {w};
  canvas.polylineVarying(pts, widths, colors);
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
  // One ribbon through the points, narrowing and fading with age (drawn as one outline so a
  // translucent trail does not darken where its segments meet).
  std::vector<Vec2> pts;
  std::vector<float> widths;
  std::vector<Color> colors;
  pts.reserve(points_.size());
  widths.reserve(points_.size());
  colors.reserve(points_.size());
  for (const Point& p : points_) {
    float age = static_cast<float>((now - p.born) / time);
    float f = 1.0f - std::min(1.0f, std::max(0.0f, age));
    pts.push_back(p.pos);
    widths.push_back(endWidth + (startWidth - endWidth) * f);
    colors.push_back(color.withAlpha(color.a * f));
  }
  canvas.polylineVarying(pts, widths, colors);
}

}  // namespace ink
