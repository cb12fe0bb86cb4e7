/*
 * Lays out a translucent box of five text rows and, when frame times are given, a bar graph below
 * them, all in multiples of one line height. Vertical positions are distances down from the top
 * edge multiplied by a sign read from the view, so one layout serves both y directions. The fps
 * row and the bars share one colour rule.
 */
#include "engine/render/FrameTimePanel.h"

#include <algorithm>
#include <cstdio>

namespace ink {

namespace {

constexpr float kBudgetMs = 1000.0f / 60.0f;

// The limits come to 17.5 ms for green and 33.3 ms for yellow; a longer frame is red.
Color rateColor(float ms) {
  if (ms <= kBudgetMs * 1.05f) return Color::hex(0x7CE08A);  // on time
  if (ms <= kBudgetMs * 2.0f) return Color::hex(0xF2C14E);   // dropping to 30
  return Color::hex(0xF25C54);
}

void box(Canvas& c, float x0, float y0, float x1, float y1, Color color) {
  const Vec2 q[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  c.polygon(q, color);
}

}  // namespace

Vec2 drawFrameTimePanel(Canvas& canvas, const FrameTimeFigures& f, Vec2 topLeft, float line) {
  const float pad = line * 0.4f, width = line * 11.0f;
  const int rows = 5;
  const bool graph = !f.recentFrameMs.empty();
  const float graphH = graph ? line * 2.5f : 0.0f;
  // For a line of 22 the panel is 127.6 high without the graph and 191.4 with it.
  const float height = pad * 2 + rows * line + (graph ? graphH + pad : 0.0f);
  // The view may point y either way; the panel grows away from the top edge in both.
  const float down = canvas.view().determinant() < 0.0f ? -1.0f : 1.0f;
  const float x0 = topLeft.x, top = topLeft.y, bottom = top + down * height;
  box(canvas, x0, std::min(top, bottom), x0 + width, std::max(top, bottom), Color{0, 0, 0, 0.7f});

  char text[rows][48];
  std::snprintf(text[0], sizeof text[0], "%.0f fps", static_cast<double>(f.fps));
  std::snprintf(text[1], sizeof text[1], "logic %.2f ms", static_cast<double>(f.logicMs));
  std::snprintf(text[2], sizeof text[2], "render %.2f ms", static_cast<double>(f.renderMs));
  std::snprintf(text[3], sizeof text[3], "%d objects", f.objects);
  std::snprintf(text[4], sizeof text[4], "%d draw calls", f.drawCalls);
  TextStyle style;
  style.font = "body";
  style.size = line * 0.8f;
  style.align = TextAlign::Left;
  for (int i = 0; i < rows; ++i) {
    // An fps of zero or less cannot be divided by, so it counts as a huge frame time and shows
    // red.
    style.color = i == 0 ? rateColor(f.fps > 0 ? 1000.0f / f.fps : 1e9f) : Color::hex(0xE6E6E6);
    float baseline = top + down * (pad + (static_cast<float>(i) + 0.8f) * line);
    canvas.text(style, text[i], Affine::translate({x0 + pad, baseline}));
  }

  if (graph) {
    // Bars scaled so twice the budget fills the graph; the white line marks 60 Hz.
    const float gx0 = x0 + pad, gx1 = x0 + width - pad;
    const float gBase = top + down * (height - pad), full = kBudgetMs * 2.0f;
    const size_t n = f.recentFrameMs.size();
    const float step = (gx1 - gx0) / static_cast<float>(n);
    for (size_t i = 0; i < n; ++i) {
      float ms = f.recentFrameMs[i];
      // The 2% floor keeps a very short frame visible; 16.7 ms reaches half the height, level with
      // the budget line, and 33.3 ms or more fills it.
      float h = graphH * std::clamp(ms / full, 0.02f, 1.0f);
      float bx = gx0 + step * static_cast<float>(i);
      float y1 = gBase - down * h;
      box(canvas, bx, std::min(gBase, y1), bx + step, std::max(gBase, y1), rateColor(ms));
    }
    float budgetY = gBase - down * graphH * 0.5f;
    canvas.line({gx0, budgetY}, {gx1, budgetY}, line * 0.06f, Color{1, 1, 1, 0.8f});
  }
  return {width, height};
}

}  // namespace ink
