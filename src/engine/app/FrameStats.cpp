/*
 * Collects per-frame timings in ring buffers and draws two overlays, the timing panel and the
 * table of controls. Averages are worked out anew each time they are asked for. The timing panel
 * gets them together with the single frame times, oldest first; the controls overlay depends only
 * on the camera's screen size and the bindings it is handed.
 */
#include "engine/app/FrameStats.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/InputBindings.h"
#include "engine/render/Canvas.h"
#include "engine/render/FrameTimePanel.h"
#include "engine/scene/Camera.h"

namespace ink {

// The three arrays share one write position, so the same index in each belongs to the same frame.
// count stops at 60 while next keeps wrapping: the 61st sample overwrites slot 0, the oldest, and
// leaves next at 1.
void FrameStats::add(double frameSeconds, double l, double r, int calls) {
  frame[static_cast<size_t>(next)] = frameSeconds;
  logic[static_cast<size_t>(next)] = l;
  render[static_cast<size_t>(next)] = r;
  drawCalls = calls;
  next = (next + 1) % kWindow;
  if (count < kWindow) ++count;
}

namespace {
// Reads only the first n slots, so the zeros of a ring not yet full do not pull the average down;
// 0 without samples.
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

// The rate of the mean frame time, not the mean of the rates: frames of 0.01 s and 0.03 s average
// 0.02 s and give 50.
double FrameStats::fps() const {
  double m = mean(frame, count);
  return m > 0 ? 1.0 / m : 0.0;
}
double FrameStats::logicMs() const { return mean(logic, count); }
double FrameStats::renderMs() const { return mean(render, count); }

void drawFrameStats(Canvas& canvas, const Camera& camera, const FrameStats& s, int objects) {
  std::vector<float> recent;
  recent.reserve(static_cast<size_t>(s.count));
  // Oldest first: the ring starts at `next` once it is full.
  int first = s.count < FrameStats::kWindow ? 0 : s.next;
  // With a full ring and next at 5 this reads slots 5 to 59, then 0 to 4.
  for (int i = 0; i < s.count; ++i)
    recent.push_back(static_cast<float>(s.frame[static_cast<size_t>((first + i) % FrameStats::kWindow)] * 1000.0));
  FrameTimeFigures f;
  f.fps = static_cast<float>(s.fps());
  f.logicMs = static_cast<float>(s.logicMs());
  f.renderMs = static_cast<float>(s.renderMs());
  f.objects = objects;
  f.drawCalls = s.drawCalls;
  f.recentFrameMs = recent;
  drawFrameTimePanel(canvas, f, {16.0f, camera.screenSize().y - 16.0f});
}

namespace {
// What the player sees printed on a pad for SDL's button names.
std::string padLabel(const std::string& sdlName) {
  static const std::pair<const char*, const char*> kLabels[] = {{"a", "A"},
                                                                {"b", "B"},
                                                                {"x", "X"},
                                                                {"y", "Y"},
                                                                {"dpleft", "D-pad left"},
                                                                {"dpright", "D-pad right"},
                                                                {"leftshoulder", "LB"},
                                                                {"rightshoulder", "RB"},
                                                                {"start", "Start"},
                                                                {"back", "Back"}};
  for (auto& [name, label] : kLabels)
    if (sdlName == name) return label;
  return sdlName;
}
}  // namespace

void drawHelpOverlay(Canvas& canvas, const Camera& camera, const std::vector<KeyBinding>& table) {
  Vec2 screen = camera.screenSize();
  // Leaves the last row 12 above the lower edge for a table of any length: 10 rows make h 380, and
  // 380 - 80 - 9 * 32 = 12.
  float h = 60 + 32.0f * static_cast<float>(table.size());
  float w = 640, x = screen.x * 0.5f - w * 0.5f, y = screen.y * 0.5f - h * 0.5f;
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
    for (auto& p : b.buttons) pads += (pads.empty() ? "" : " / ") + padLabel(p);
    if (b.stick != 0) pads += " / stick";
    canvas.text(st, keys, Affine::translate({x + 24, row}));
    canvas.text(st, b.help, Affine::translate({x + 220, row}));
    st.color = Color(0.7f, 0.7f, 0.7f, 1);
    canvas.text(st, pads, Affine::translate({x + 380, row}));
    // All rows share this style; without the reset the next row's keys and help would come out in
    // the pad column's grey.
    st.color = Color::white();
    row -= 32;
  }
}

}  // namespace ink
