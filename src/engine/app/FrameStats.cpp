#include "engine/app/FrameStats.h"

#include <cstdio>
#include <string>

#include "engine/input/InputBindings.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Camera.h"

namespace ink {

void FrameStats::add(double frameSeconds, double l, double r, int calls) {
  frame[static_cast<size_t>(next)] = frameSeconds;
  logic[static_cast<size_t>(next)] = l;
  render[static_cast<size_t>(next)] = r;
  drawCalls = calls;
  next = (next + 1) % kWindow;
  if (count < kWindow) ++count;
}

namespace {
double mean(const std::array<double, FrameStats::kWindow>& a, int n) {
  double s = 0;
  for (int i = 0; i < n; ++i) s += a[static_cast<size_t>(i)];
  return n ? s / n : 0.0;
}
void panel(Canvas& canvas, float x, float y, float w, float h) {
  Vec2 box[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
  canvas.polygon(box, Color(0, 0, 0, 0.7f));
}
}  // namespace

double FrameStats::fps() const {
  double m = mean(frame, count);
  return m > 0 ? 1.0 / m : 0.0;
}
double FrameStats::logicMs() const { return mean(logic, count); }
double FrameStats::renderMs() const { return mean(render, count); }

void drawFrameStats(Canvas& canvas, const Camera& camera, const FrameStats& s, int objects) {
  Vec2 screen = camera.screenSize();
  char lines[5][64];
  std::snprintf(lines[0], sizeof lines[0], "%.0f fps", s.fps());
  std::snprintf(lines[1], sizeof lines[1], "logic %.2f ms", s.logicMs());
  std::snprintf(lines[2], sizeof lines[2], "render %.2f ms", s.renderMs());
  std::snprintf(lines[3], sizeof lines[3], "%d objects", objects);
  std::snprintf(lines[4], sizeof lines[4], "%d draw calls", s.drawCalls);
  float x = 16, top = screen.y - 16;
  panel(canvas, x - 8, top - 5 * 26 - 8, 230, 5 * 26 + 16);
  TextStyle st;
  st.font = "body";
  st.size = 20;
  st.align = TextAlign::Left;
  st.color = Color::hex(0x9CFF9C);
  for (int i = 0; i < 5; ++i) canvas.text(st, lines[i], Affine::translate({x, top - 20 - i * 26.0f}));
}

void drawHelpOverlay(Canvas& canvas, const Camera& camera) {
  Vec2 screen = camera.screenSize();
  const auto& table = defaultBindings();
  float h = 60 + 32.0f * static_cast<float>(table.size());
  float w = 560, x = screen.x * 0.5f - w * 0.5f, y = screen.y * 0.5f - h * 0.5f;
  panel(canvas, x, y, w, h);
  TextStyle title;
  title.size = 30;
  title.color = Color::hex(0xFFD166);
  canvas.text(title, "Controls (F1)", Affine::translate({screen.x * 0.5f, y + h - 40}));
  TextStyle st;
  st.font = "body";
  st.size = 22;
  st.align = TextAlign::Left;
  float row = y + h - 80;
  for (const KeyBinding& b : table) {
    std::string keys;
    for (auto& k : b.keys) keys += (keys.empty() ? "" : " / ") + k;
    std::string pads;
    for (auto& p : b.buttons) pads += (pads.empty() ? "" : " / ") + p;
    canvas.text(st, keys, Affine::translate({x + 24, row}));
    canvas.text(st, b.help, Affine::translate({x + 220, row}));
    st.color = Color(0.7f, 0.7f, 0.7f, 1);
    canvas.text(st, "pad " + pads, Affine::translate({x + 380, row}));
    st.color = Color::white();
    row -= 32;
  }
}

}  // namespace ink
