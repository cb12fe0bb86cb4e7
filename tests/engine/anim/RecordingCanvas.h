/*
 * Stores each line, shape, sprite and text call as a DrawOp in call order, so a test can index the
 * list and compare kinds, points, sizes, colours and transforms. Sprites have to be registered by
 * name first; an id is a position in a separate order list, whose name leads to the info in the
 * map. The list keeps growing until beginFrame or the test itself empties it, so two draws in a
 * row leave both sets of operations behind.
 */
#pragma once
// A Canvas that records what is drawn, for checking the skeleton renderer without pixels.
#include <map>
#include <string>
#include <vector>

#include "engine/render/Canvas.h"

namespace ink::anim::testing {

struct DrawOp {
  enum Kind { Line, Polyline, Circle, Ring, Polygon, Sprite, Text } kind;
  // Text keeps its transformed origin here; sprites leave it empty and are placed by model alone.
  std::vector<Vec2> points;  // line ends, polygon points, circle centre
  float size = 0;            // width or radius
  Color color;
  SpriteId sprite = kNoSprite;
  Affine model;
  std::string text;
};

class RecordingCanvas : public Canvas {
 public:
  std::vector<DrawOp> ops;
  std::map<std::string, SpriteInfo> sprites;  // name -> info; ids are insertion order

  // The first sprite added gets id 0, the next 1. Adding a name again replaces its info, while
  // lookups go on returning the first id.
  void addSprite(const std::string& name, Vec2 size) {
    sprites[name] = SpriteInfo{name, size, {0.5f, 0.5f}};
    order_.push_back(name);
  }

  Vec2 pixelSize() const override { return {800, 600}; }
  void setView(const Affine& v) override { view_ = v; }
  const Affine& view() const override { return view_; }
  void clear(Color) override {}
  void polyline(std::span<const Vec2> pts, float width, Color color, bool) override {
    ops.push_back({DrawOp::Polyline, {pts.begin(), pts.end()}, width, color, kNoSprite, {}, {}});
  }
  void line(Vec2 a, Vec2 b, float width, Color color) override {
    ops.push_back({DrawOp::Line, {a, b}, width, color, kNoSprite, {}, {}});
  }
  void circle(Vec2 c, float r, Color color) override {
    ops.push_back({DrawOp::Circle, {c}, r, color, kNoSprite, {}, {}});
  }
  void ring(Vec2 c, float r, float, Color color) override {
    ops.push_back({DrawOp::Ring, {c}, r, color, kNoSprite, {}, {}});
  }
  void polygon(std::span<const Vec2> pts, Color color) override {
    ops.push_back({DrawOp::Polygon, {pts.begin(), pts.end()}, 0, color, kNoSprite, {}, {}});
  }
  // Only the first colour survives, or a default Color when none is given.
  void polygonGradient(std::span<const Vec2> pts, std::span<const Color> colors) override {
    ops.push_back(
        {DrawOp::Polygon, {pts.begin(), pts.end()}, 0, colors.empty() ? Color{} : colors[0], kNoSprite, {}, {}});
  }
  SpriteId findSprite(std::string_view name) override {
    for (size_t i = 0; i < order_.size(); ++i)
      if (order_[i] == name) return static_cast<SpriteId>(i);
    return kNoSprite;
  }
  const SpriteInfo* spriteInfo(SpriteId id) const override {
    if (id < 0 || id >= static_cast<SpriteId>(order_.size())) return nullptr;
    // Map nodes do not move, so the pointer stays good when more sprites are added.
    return &sprites.at(order_[id]);
  }
  void sprite(SpriteId id, const Affine& model, Color tint, const Rect&) override {
    if (id == kNoSprite) return;
    ops.push_back({DrawOp::Sprite, {}, 0, tint, id, model, {}});
  }
  Vec2 text(const TextStyle& style, std::string_view s, const Affine& model) override {
    ops.push_back({DrawOp::Text, {model.apply({0, 0})}, style.size, style.color, kNoSprite, model, std::string(s)});
    return measureText(style, s);
  }
  Vec2 measureText(const TextStyle& style, std::string_view s) override {
    // A fixed advance of 0.6 per byte needs no font: 5 bytes at size 10 measure 30 x 10.
    return {style.size * 0.6f * static_cast<float>(s.size()), style.size};
  }
  void beginFrame() override { ops.clear(); }
  void endFrame() override {}
  int drawCalls() const override { return static_cast<int>(ops.size()); }

 private:
  Affine view_;
  std::vector<std::string> order_;
};

}  // namespace ink::anim::testing
