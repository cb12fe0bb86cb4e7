#pragma once
// The controls over a replay played in a window: a progress bar, pause, x2 and leave, drawn in
// screen space (design pixels, y up) in one row across the top middle, under the stage's title
// and clear of the HUD's buttons. They take the viewer's clicks and
// keys; the game underneath gets none of the window's input while a replay plays.
#include <string>

#include "engine/math/Vec2.h"

namespace ink {

class Camera;
class Canvas;

class ReplayViewer {
 public:
  static constexpr float kButtonRadius = 26.0f;  // design pixels
  static constexpr float kFromTop = 185.0f;      // design pixels from the top to the controls' centre line
  static constexpr float kBarHalf = 190.0f;      // design pixels: half the progress bar's length

  // The controls' words in the player's language (the game sets them; these are the fallback).
  struct Labels {
    std::string play = "Play";
    std::string pause = "Pause";
    std::string fast = "x2";
    std::string leave = "Leave";
  };
  Labels labels;

  bool paused() const { return paused_; }
  bool fast() const { return fast_; }      // x2: two steps for each one of real time
  bool leaving() const { return leave_; }  // the viewer asked to leave

  // A click at a point of the screen (design pixels); true when it hit a control.
  bool click(Vec2 screen, Vec2 screenSize);
  // A key by its name ("Space", "P", "2", "Escape"); true when it is one of the controls'.
  bool key(const std::string& name);
  // Steps to run for `realSteps` steps of real time.
  int stepsFor(int realSteps) const { return paused_ ? 0 : (fast_ ? realSteps * 2 : realSteps); }

  // Where each control sits for a screen of that size.
  static Vec2 pauseAt(Vec2 s) { return {s.x * 0.5f - kBarHalf - 5.0f * kButtonRadius, s.y - kFromTop}; }
  static Vec2 fastAt(Vec2 s) { return {s.x * 0.5f - kBarHalf - 2.5f * kButtonRadius, s.y - kFromTop}; }
  static Vec2 leaveAt(Vec2 s) { return {s.x * 0.5f + kBarHalf + 2.5f * kButtonRadius, s.y - kFromTop}; }

  // `progress` 0..1 of the recording played.
  void draw(Canvas& canvas, const Camera& camera, float progress) const;

 private:
  bool paused_ = false;
  bool fast_ = false;
  bool leave_ = false;
};

}  // namespace ink
