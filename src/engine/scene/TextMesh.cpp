#include "engine/scene/TextMesh.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"

namespace ink {

void TextMesh::draw(Canvas& canvas, const Affine& model) {
  if (text.empty() || style.color.a <= 0.0f || style.opacity <= 0.0f) return;
  const Vec2 own = gameObject().localScale();
  if (ownScaleInVertices && own.x == own.y && own.x > 0.0f && own.x != 1.0f) {
    // Drawn from the image of the unscaled text, stretched by the object's scale.
    TextStyle stretched = style;
    stretched.scale = style.scale * own.x;
    drawn_ = canvas.text(stretched, text, model * Affine::scale({1.0f / own.x, 1.0f / own.y})) / own.x;
    return;
  }
  if (box.x <= 0.0f && box.y <= 0.0f) {
    drawn_ = canvas.text(style, text, model);
    return;
  }
  TextStyle fitted = style;
  fitted.size = fittedSize(canvas, model.uniformScale());
  fitted.outlineWidth = style.outlineWidth * (style.size > 0 ? fitted.size / style.size : 1.0f);
  drawn_ = canvas.text(fitted, text, model);
}

float TextMesh::fittedSize(Canvas& canvas, float scale) {
  if (text == fitText_ && style.size == fitFor_ && box.x == fitBox_.x && box.y == fitBox_.y && scale == fitScale_)
    return fitSize_;
  if (scale <= 0.0f) return style.size;
  float size = style.size;
  // Glyphs are rasterised at whole pixel sizes, so one scaled guess can still be a hair wide:
  // a few tries, each a little smaller.
  for (int attempt = 0; attempt < 6 && size > 0.0f; ++attempt) {
    TextStyle probe = style;
    // Measured at the size it is drawn at: the canvas measures in the view's units, the box is
    // in the object's, and a scaled parent (a panel built in other units) sets them apart.
    probe.size = size * scale;
    probe.outlineWidth = style.outlineWidth * (style.size > 0 ? size / style.size : 1.0f) * scale;
    Vec2 m = canvas.measureText(probe, text) / scale;
    float shrink = 1.0f;
    if (box.x > 0.0f && m.x > box.x) shrink = std::min(shrink, box.x / m.x);
    if (box.y > 0.0f && m.y > box.y) shrink = std::min(shrink, box.y / m.y);
    if (shrink >= 1.0f) break;
    size *= shrink * 0.97f;
  }
  fitText_ = text;
  fitFor_ = style.size;
  fitBox_ = box;
  fitScale_ = scale;
  fitSize_ = size;
  return size;
}

namespace {
// Corner c sweeps from c * 90 degrees, so the centres must stay in quadrant order. The radius is
// capped at half the shorter side: a 4 by 2 rect with radius 3 gets radius 1.
void roundedRectPoints(Vec2 size, float r, std::vector<Vec2>& out) {
  float hx = size.x * 0.5f, hy = size.y * 0.5f;
  r = std::min(r, std::min(hx, hy));
  const int seg = 6;
  Vec2 centres[4] = {{hx - r, hy - r}, {-hx + r, hy - r}, {-hx + r, -hy + r}, {hx - r, -hy + r}};
  for (int c = 0; c < 4; ++c)
    for (int i = 0; i <= seg; ++i) {
      float a = (c * 90.0f + i * 90.0f / seg) * kDegToRad;
      out.push_back(centres[c] + Vec2{std::cos(a) * r, std::sin(a) * r});
    }
}
}  // namespace

void ShapeRenderer::draw(Canvas& canvas, const Affine& model) {
  if (color.a <= 0.0f && outline.a <= 0.0f) return;
  std::vector<Vec2> pts;
  if (kind == Kind::Circle) {
    // Transformed as a polygon so non-uniform scale gives ellipses.
    std::vector<Vec2> ring;
    const int seg = 32;
    for (int i = 0; i < seg; ++i) {
      float a = i * 2.0f * kPi / seg;
      ring.push_back(model.apply({std::cos(a) * size.x * 0.5f, std::sin(a) * size.y * 0.5f}));
    }
    if (color.a > 0) canvas.polygon(ring, color);
    // The points are already transformed, so the line width has to be scaled separately.
    if (outline.a > 0 && outlineWidth > 0) canvas.polyline(ring, outlineWidth * model.uniformScale(), outline, true);
    return;
  }
  if (kind == Kind::RoundedRect && cornerRadius > 0) {
    roundedRectPoints(size, cornerRadius, pts);
  } else {
    float hx = size.x * 0.5f, hy = size.y * 0.5f;
    pts = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
  }
  for (auto& p : pts) p = model.apply(p);
  if (color.a > 0) canvas.polygon(pts, color);
  if (outline.a > 0 && outlineWidth > 0) canvas.polyline(pts, outlineWidth * model.uniformScale(), outline, true);
}

}  // namespace ink
