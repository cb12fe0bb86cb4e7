/*
 * Turns clicks and key names into three flags (paused, double speed, leaving) and draws a progress
 * bar with buttons that light up for the first two. Clicking and drawing take the button centres
 * from the same helpers, so a button is hit where it is seen. The flags run nothing themselves:
 * stepsFor() and leaving() hand them to the owner.
 */
#include "engine/replay/ReplayViewer.h"

#include <algorithm>

#include "engine/render/Canvas.h"
#include "engine/scene/Camera.h"

namespace ink {

namespace {
bool hits(Vec2 p, Vec2 centre) { return (p - centre).length() <= ReplayViewer::kButtonRadius; }

void button(Canvas& canvas, Vec2 at, const std::string& label, bool lit) {
  canvas.circle(at, ReplayViewer::kButtonRadius, lit ? Color::hex(0xFFD166) : Color(0, 0, 0, 0.65f));
  canvas.ring(at, ReplayViewer::kButtonRadius, 3.0f, Color::white());
  TextStyle st;
  st.size = 15;
  st.color = lit ? Color::black() : Color::white();
  canvas.text(st, label, Affine::translate({at.x, at.y - 5.0f}));
}
}  // namespace

bool ReplayViewer::click(Vec2 p, Vec2 size) {
  // Centres lie at least 2.5 radii (65) apart and a circle spans 2 (52), so a point hits one
  // button at most and the order of these tests does not matter.
  if (hits(p, pauseAt(size)))
    paused_ = !paused_;
  else if (hits(p, fastAt(size)))
    fast_ = !fast_;
  else if (hits(p, leaveAt(size)))
    leave_ = true;
  else
    return false;
  return true;
}

bool ReplayViewer::key(const std::string& name) {
  if (name == "Space" || name == "P")
    paused_ = !paused_;
  else if (name == "2")
    fast_ = !fast_;
  else if (name == "Escape")
    leave_ = true;
  else
    return false;
  return true;
}

void ReplayViewer::draw(Canvas& canvas, const Camera& camera, float progress) const {
  const Vec2 size = camera.screenSize();
  canvas.setView(camera.screenToPixels());
  const float left = size.x * 0.5f - kBarHalf, right = size.x * 0.5f + kBarHalf;
  const float y = size.y - kFromTop, half = 6.0f;
  // On a screen 1280 wide the bar runs from 450 to 830, so progress 0.25 fills up to 545.
  const float done = left + (right - left) * std::clamp(progress, 0.0f, 1.0f);
  Vec2 track[4] = {{left, y - half}, {right, y - half}, {right, y + half}, {left, y + half}};
  canvas.polygon(track, Color(0, 0, 0, 0.6f));
  Vec2 played[4] = {{left, y - half}, {done, y - half}, {done, y + half}, {left, y + half}};
  canvas.polygon(played, Color::hex(0xFFD166));
  // The label names what the next press does, not the present state.
  button(canvas, pauseAt(size), paused_ ? labels.play : labels.pause, paused_);
  button(canvas, fastAt(size), labels.fast, fast_);
  button(canvas, leaveAt(size), labels.leave, false);
  canvas.endFrame();
}

}  // namespace ink
